#pragma once

namespace kestrava {

class World;

// The main menu ("Menu"): play with its mode prompt, achievements, the leaderboard, the info
// screen, the sound switch, the studio's logo, quit with its exit prompt, the version.
void BuildMenuScene(World& world);
// The music of the screens outside a match: the menu's loop, kept across scene loads, so the info
// screen that builds it too goes on with the same music.
void BuildMenuMusic(World& world);

}  // namespace kestrava
