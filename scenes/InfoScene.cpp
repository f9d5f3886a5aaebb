#include "scenes/InfoScene.h"

#include <string>

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "frontend/FrontendNames.h"
#include "frontend/FullImageSlider.h"
#include "frontend/GalleryCaption.h"
#include "frontend/Info.h"
#include "scenes/FrontendControls.h"
#include "scenes/FrontendSceneValues.h"
#include "scenes/FrontendTexts.h"
#include "scenes/HudLayout.h"
#include "scenes/MenuScene.h"
#include "scenes/pictures/FrontendPictures.h"
#include "scenes/pictures/InfoPictures.h"

namespace kestrava {

namespace V = FrontendSceneValues;
namespace Say = FrontendTexts;
namespace Names = FrontendNames;

namespace {

// A page holder: a reference-screen-sized picture in the middle of the gallery with its own
// opacity; it lets the pointer through to the gallery beneath.
Image& Holder(World& world, const std::string& name, GameObject& gallery) {
    GameObject& object =
        Place(world.CreateObject(name, &gallery), V::UiRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, V::PageSize});
    object.AddComponent<CanvasGroup>();
    return Show(object, InfoPictures::Pages[0]);
}

}  // namespace

void BuildInfoScene(World& world) {
    World::BuildScope scope(world);

    world.CreateObject("EventSystem").AddComponent<UiEvents>();
    BuildMenuMusic(world);
    GameObject& infoObject = world.CreateObject("Info");
    infoObject.AddComponent<Info>();

    GameObject& canvas = world.CreateObject("InfoCanvas");
    canvas.AddComponent<Canvas>();
    Show(Stretch(world.CreateObject("InfoBackground", &canvas), V::WholeParent),
         FrontendPictures::SplashBackground);

    // The gallery takes the taps and drags anywhere on the screen; its pictures lie on it, the
    // next one behind, the previous one on top (it comes in from the left over the current one).
    GameObject& gallery = Stretch(world.CreateObject("Gallery", &canvas), V::WholeParent);
    gallery.AddComponent<Image>().color = Color::Clear();
    auto& slider = gallery.AddComponent<FullImageSlider>();
    slider.KeysTurnPages = true;
    for (std::string_view page : InfoPictures::Pages) {
        slider.Images.emplace_back(page);
    }
    slider.BackSlide = &Holder(world, "BackSlide", gallery);
    slider.MiddleSlide = &Holder(world, "MiddleSlide", gallery);
    slider.FrontSlide = &Holder(world, "FrontSlide", gallery);
    auto& pointer = gallery.AddComponent<PointerTrigger>();
    pointer.onTap = std::string(Names::OnTap);
    pointer.onBeginDrag = std::string(Names::OnBeginDrag);
    pointer.onDrag = std::string(Names::OnDragging);
    pointer.onEndDrag = std::string(Names::OnEndDrag);
    slider.NextArrow = &PictureOf(world, "NextArrow", canvas, V::NextArrowPicture);
    slider.PrevArrow = &PictureOf(world, "PrevArrow", canvas, V::PrevArrowPicture);

    // The words under the page and where it stands in the gallery.
    GameObject& band = Place(world.CreateObject("CaptionBand", &canvas), V::CaptionBandRect);
    Image& bandPicture = Show(band, "");
    bandPicture.color = V::CaptionBandColor;
    auto& caption = band.AddComponent<GalleryCaption>();
    caption.Slider = &slider;
    for (std::string_view words : Say::PageCaptions) {
        caption.Captions.emplace_back(words);
    }
    caption.CaptionText =
        LabelOf(world, "Caption", band, V::CaptionLabel, Say::PageCaptions[0]).GetComponent<Text>();
    LabelOf(world, "SwipeHint", band, V::SwipeHintLabel, Say::SwipeHint);
    caption.PageText = LabelOf(world, "PageNumber", band, V::PageLabel, "").GetComponent<Text>();

    LabelOf(world, "InfoTitle", canvas, V::InfoTitleLabel, Say::InfoTitle);
    FrontendButton(world, "BackButton", canvas, &infoObject, Names::BackToMenu, V::InfoBackRect,
                   FrontendPictures::MenuButton, Say::Back);
}

}  // namespace kestrava
