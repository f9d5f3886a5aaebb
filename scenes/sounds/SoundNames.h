#pragma once

#include <string_view>

// The names of the game's sounds, declared once: the scene builders name them on their sources
// and sound players, GameSounds.cpp makes a clip under each. Where a player picks at random
// between two clips, the two are two takes of one sound (_1, _2).
namespace kestrava::SoundNames {

inline constexpr std::string_view MatchMusic = "match_music";
inline constexpr std::string_view EndlessMusic = "endless_music";
inline constexpr std::string_view SpearSwish1 = "spear_swish_1";
inline constexpr std::string_view SpearSwish2 = "spear_swish_2";
inline constexpr std::string_view HeroDodge = "hero_dodge";
inline constexpr std::string_view HeroHurt1 = "hero_hurt_1";
inline constexpr std::string_view HeroHurt2 = "hero_hurt_2";
inline constexpr std::string_view Slowmo = "slowmo";
inline constexpr std::string_view Multislash = "multislash";
inline constexpr std::string_view Win = "win";
inline constexpr std::string_view TigerHit1 = "tiger_hit_1";
inline constexpr std::string_view TigerHit2 = "tiger_hit_2";
inline constexpr std::string_view TigerHurt1 = "tiger_hurt_1";
inline constexpr std::string_view TigerHurt2 = "tiger_hurt_2";
inline constexpr std::string_view TigerGrowl = "tiger_growl";
inline constexpr std::string_view TigerAttack1 = "tiger_attack_1";
inline constexpr std::string_view TigerAttack2 = "tiger_attack_2";
inline constexpr std::string_view TigerRoar = "tiger_roar";
inline constexpr std::string_view TigerMultiHit = "tiger_multi_hit";
inline constexpr std::string_view TigerMultiAttack = "tiger_multi_attack";
inline constexpr std::string_view StalemateTap = "stalemate_tap";
inline constexpr std::string_view StalemateLoop = "stalemate_loop";
inline constexpr std::string_view StalemateAfter = "stalemate_after";

// The achievements screen's.
inline constexpr std::string_view XpBarFill = "xp_bar_fill";
inline constexpr std::string_view AchievementUnlock = "achievement_unlock";
inline constexpr std::string_view BoxUnlock = "box_unlock";
inline constexpr std::string_view EndlessUnlock = "endless_unlock";

// The menu's and the buttons' of the screens outside a match.
inline constexpr std::string_view MenuMusic = "menu_music";
inline constexpr std::string_view ButtonClick = "button_click";

}  // namespace kestrava::SoundNames
