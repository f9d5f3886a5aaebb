#pragma once

namespace kestrava {

class PictureLibrary;

// Paints the match's pictures (the HUD's bars and meters, the overlays, the panels, buttons,
// icons and arrows) and adds them to `library` under the names of PictureNames.h.
void AddMatchPictures(PictureLibrary& library);

}  // namespace kestrava
