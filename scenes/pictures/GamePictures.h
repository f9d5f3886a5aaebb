#pragma once

#include <memory>

namespace kestrava {

class PictureLibrary;

// Every picture of the game: the one place where each screen's painters are called. A screen
// with pictures of its own adds its Add…Pictures call to AddGamePictures.
void AddGamePictures(PictureLibrary& library);
// The game's pictures, shared by every world of the run (the worlds hold them as
// World::Pictures()): their painters, each picture painted when a screen first wants it.
std::shared_ptr<const PictureLibrary> GamePictures();

}  // namespace kestrava
