#pragma once

namespace kestrava {

class World;

// The first scene of the game: the studio's logo and the game's, one after the other over a dark
// background that fades into the menu.
void BuildSplashScene(World& world);

}  // namespace kestrava
