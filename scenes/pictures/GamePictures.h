#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

class PictureLibrary;

// Every picture of the game: the one place where each screen's painters are called. A screen
// with pictures of its own adds its Add…Pictures call to AddGamePictures.
void AddGamePictures(PictureLibrary& library);
// The game's pictures, shared by every world of the run (the worlds hold them as
// World::Pictures()): their painters, each picture painted when a screen first wants it.
std::shared_ptr<const PictureLibrary> GamePictures();
// The pictures the scene `scene` shows on its first frame, where they are known ahead (the
// splash's): a program paints them while its window opens, so that its first frame does not wait
// for them. Any other is painted when the scene first draws it.
std::vector<std::string> OpeningPictures(std::string_view scene);

}  // namespace kestrava
