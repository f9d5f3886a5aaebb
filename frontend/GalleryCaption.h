#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace kestrava {

class FullImageSlider;
class Text;

// The words under a gallery's pictures: the caption of the picture in the middle and where it
// stands in the gallery ("3 / 6"), kept up to date as the pages turn.
class GalleryCaption : public Component {
public:
    KESTRAVA_COMPONENT(GalleryCaption)

    FullImageSlider* Slider = nullptr;
    // One caption per picture of the slider, in its order; a picture without one reads "".
    std::vector<std::string> Captions;
    Text* CaptionText = nullptr;
    Text* PageText = nullptr;

    void Update() override;
};

}  // namespace kestrava
