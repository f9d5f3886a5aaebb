#pragma once

namespace kestrava {

class World;

// The info screen ("Info"): a full-screen gallery of pages that teach the game, turned by drags
// and taps, with the words under each page and a way back to the menu.
void BuildInfoScene(World& world);

}  // namespace kestrava
