/*
 * Reads the slider's index afresh on every update and keeps no page state, so the labels need no
 * message when a page turns.
 */
#include "frontend/GalleryCaption.h"

#include "engine/ui/Text.h"
#include "frontend/FullImageSlider.h"

namespace kestrava {

void GalleryCaption::Update() {
    if (!Slider || Slider->Images.empty()) {
        return;
    }
    const int index = Slider->CurrentIndex;
    if (CaptionText) {
        // With 6 pictures and 4 captions, index 5 gives an empty caption and "6 / 6".
        const bool known = index >= 0 && index < static_cast<int>(Captions.size());
        CaptionText->text = known ? Captions[static_cast<std::size_t>(index)] : std::string();
    }
    if (PageText) {
        PageText->text = std::to_string(index + 1) + " / " + std::to_string(Slider->Images.size());
    }
}

}  // namespace kestrava
