/*
 * Builds the opening screen: a canvas with a full-size background and two logos, and beside it an
 * object that drives them. IntroLogoShow gets the logos' groups in list order, and its completion
 * callback is aimed at the object it shares with Splash, which holds the pointer to the fading
 * background. The canvas objects come first or inline, because both components keep raw addresses
 * of them.
 */
#include "scenes/SplashScene.h"

#include <string>

#include "effects/ImageFadeToBlack.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frontend/FrontendNames.h"
#include "frontend/IntroLogoShow.h"
#include "frontend/Splash.h"
#include "scenes/FrontendSceneValues.h"
#include "scenes/FrontendTexts.h"
#include "scenes/HudLayout.h"
#include "scenes/pictures/FrontendPictures.h"

namespace kestrava {

namespace V = FrontendSceneValues;
namespace Say = FrontendTexts;

namespace {

// A logo: hidden by its group until the show fades it in; its picture and its words.
CanvasGroup& Logo(World& world, const std::string& name, GameObject& canvas, std::string_view picture,
                  std::string_view words, std::string_view line) {
    // The mark and the labels hang under this object, so the one alpha of its group covers them
    // together.
    GameObject& logo = Stretch(world.CreateObject(name, &canvas), V::WholeParent);
    auto& group = logo.AddComponent<CanvasGroup>();
    group.alpha = 0.0f;
    PictureOf(world, name + "Mark", logo, V::UiPicture{V::LogoRect, picture});
    LabelOf(world, name + "Name", logo, V::LogoNameLabel, words);
    // The game's logo passes {} here, so it gets no second label at all rather than an empty one.
    if (!line.empty()) {
        LabelOf(world, name + "Line", logo, V::LogoLineLabel, line);
    }
    return group;
}

}  // namespace

void BuildSplashScene(World& world) {
    // Lives to the end of the function, so the fields set below are in place before it closes.
    World::BuildScope scope(world);

    GameObject& canvas = world.CreateObject("SplashCanvas");
    canvas.AddComponent<Canvas>();
    GameObject& background = Stretch(world.CreateObject("Bg", &canvas), V::WholeParent);
    Show(background, FrontendPictures::SplashBackground);
    background.AddComponent<ImageFadeToBlack>().FadeTime = V::BackgroundFadeTime;

    GameObject& splashObject = world.CreateObject("Splash");
    auto& splash = splashObject.AddComponent<Splash>();
    splash.Bg = &background;
    splash.DeleteSaves = V::DeleteSaves;
    auto& show = splashObject.AddComponent<IntroLogoShow>();
    show.Logos = {&Logo(world, "StudioLogo", canvas, FrontendPictures::StudioLogo, Say::StudioName,
                        Say::StudioPresents),
                  &Logo(world, "GameLogo", canvas, FrontendPictures::GameLogo, Say::GameName, {})};
    show.StillTime = V::LogoStillTime;
    show.CompleteCallback = std::string(FrontendNames::FadeBg);
    show.CallbackTarget = &splashObject;
}

}  // namespace kestrava
