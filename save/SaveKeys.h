#pragma once

#include <array>
#include <string_view>

// The keys of the save table: the complete set, in the order their defaults are added.
namespace kestrava::SaveKeys {

inline constexpr std::string_view HeroLevel = "HeroLevel";
inline constexpr std::string_view HeroXP = "HeroXP";
inline constexpr std::string_view Score = "Score";
inline constexpr std::string_view ScoreShareIndex = "ScoreShareIndex";
inline constexpr std::string_view Poster1 = "poster1";
inline constexpr std::string_view Knife = "knife";
inline constexpr std::string_view Spear = "spear";
inline constexpr std::string_view Tiger = "tiger";
inline constexpr std::string_view Hero = "hero";
inline constexpr std::string_view Lorry = "lorry";

inline constexpr std::array<std::string_view, 10> All = {
    HeroLevel, HeroXP, Score, ScoreShareIndex, Poster1, Knife, Spear, Tiger, Hero, Lorry};

// Every key starts at 0.
inline constexpr int Default = 0;

}  // namespace kestrava::SaveKeys
