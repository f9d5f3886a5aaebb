/*
 * Assembles the sharing part of the endless game-over screen and wires its pieces together by
 * pointers and message names. The build runs from the best-run label to the name panel, then the
 * share controls, and last the score panel. The name and score panels start hidden under the HUD,
 * while the controls hang on the game-over panel. A tap on a control sends a message to its target
 * object, so each target has to carry the component that receives it.
 */
#include "scenes/EndlessSharePanel.h"

#include <string>

#include "arena/Arena.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "frontend/EndlessBestRun.h"
#include "frontend/EndlessShare.h"
#include "frontend/FrontendShareNames.h"
#include "scenes/EndlessShareOpener.h"
#include "scenes/EndlessShareValues.h"
#include "scenes/pictures/PictureNames.h"
#include "services/PanelKit.h"

namespace kestrava {

namespace V = EndlessShareValues;

namespace {

constexpr Color Cream{1.0f, 0.95f, 0.85f, 1.0f};

GameObject& Off(GameObject& object) {
    object.SetActive(false);
    return object;
}

// The name panel: a dim backdrop over the whole screen that takes every tap beside the panel's
// own controls, the box with the panel's words, and the name field with its button.
GameObject& NamePanel(World& world, GameObject& hud) {
    GameObject& backdrop = Off(world.CreateObject("EndlessShare", &hud));
    backdrop.AddComponent<RectTransform>().FillParent();
    backdrop.AddComponent<Image>().color = PanelKit::Backdrop;
    backdrop.AddComponent<Backdrop>();
    GameObject& box =
        PanelKit::Box(world, "EndlessShareBox", backdrop, {}, V::NamePanelSize, PictureNames::Panel);
    box.GetComponent<Image>()->raycastTarget = false;  // the backdrop takes every tap beside the controls

    EndlessShare& share = backdrop.AddComponent<EndlessShare>();
    share.ShareText =
        &PanelKit::Label(world, "EndlessShareText", box, V::ShareTextPosition, V::ShareTextSize,
                         V::NamePanelText, V::ShareTextFontSize, TextAlignment::MiddleCenter, PanelKit::Gold);
    // Hidden separately from the backdrop, so opening the name panel shows the words alone until
    // the container is activated too. It has the box's size and centre, so positions inside it
    // read as positions in the box.
    GameObject& container = Off(PanelKit::Element(world, "EndlessShareNameInput", box, {}, V::NamePanelSize));
    share.NameInputContainer = &container;
    PanelKit::Label(world, "EndlessShareNamePrompt", container, V::NamePromptPosition, V::ShareTextSize,
                    V::NamePrompt, 40, TextAlignment::MiddleCenter, Cream);
    GameObject& field =
        PanelKit::Element(world, "EndlessShareNameField", container, V::NameFieldPosition, V::NameFieldSize);
    field.AddComponent<Image>().color = V::FieldColor;
    // One Text serves three users: the input writes into it, the player sees it, and EndlessShare
    // reads it through NameInputText.
    Text& typed = field.AddComponent<Text>();
    typed.fontSize = V::NameFontSize;
    TextInput& input = field.AddComponent<TextInput>();
    // The limit comes from EndlessShare, so the field and the component that takes the name can't
    // disagree on its length.
    input.characterLimit = EndlessShare::NameLimit;
    input.label = &typed;
    input.placeholder = std::string(V::NamePlaceholder);
    input.submitOperation = std::string(FrontendShareNames::SubmitName);
    // EndlessShare sits on the backdrop, so Enter has to be sent there. The button below sends the
    // same message to the same object, which gives both ways of submitting one handler.
    input.target = &backdrop;
    share.NameInputText = &typed;
    share.NameInput = &input;
    PanelKit::Action(world, "EndlessShareSubmit", container, V::SubmitPosition, V::SubmitSize,
                     PictureNames::Button, V::Submit, backdrop, std::string(FrontendShareNames::SubmitName));
    return backdrop;
}

// The score panel the quick share's picture shows, and nothing else does.
GameObject& ScorePanel(World& world, GameObject& hud, Text*& scoreText) {
    // Hangs from the HUD rather than the game-over panel, so it can be shown whether or not that
    // panel is.
    GameObject& panel =
        Off(PanelKit::Box(world, "ShareScorePanel", hud, {}, V::ScorePanelSize, PictureNames::Panel));
    PanelKit::Label(world, "ShareScorePanelTitle", panel, V::ScorePanelTitlePosition, V::ShareTextSize,
                    V::ScorePanelTitle, V::ScorePanelTitleFontSize, TextAlignment::MiddleCenter,
                    PanelKit::Gold);
    // Hands the score's label back through the reference parameter, because the return value is
    // already taken by the panel.
    scoreText =
        &PanelKit::Label(world, "ShareScorePanelScore", panel, V::ScorePanelScorePosition, V::ShareTextSize,
                         "0", V::ScorePanelScoreFontSize, TextAlignment::MiddleCenter, PanelKit::Gold);
    PanelKit::Label(world, "ShareScorePanelWord", panel, V::ScorePanelWordPosition, V::ShareTextSize,
                    V::ScorePanelWord, 52, TextAlignment::MiddleCenter, Cream);
    return panel;
}

}  // namespace

GameObject& BuildEndlessSharing(World& world, GameObject& hud, GameObject& gameOverPanel, Arena& arena) {
    // The best run, under the panel's title.
    Text& best = PanelKit::Label(world, "EndlessGameOverBestRun", gameOverPanel, V::BestRunPosition,
                                 V::BestRunSize, "", V::BestRunFontSize, TextAlignment::MiddleCenter, Cream);
    EndlessBestRun& bestRun = best.GetGameObject().AddComponent<EndlessBestRun>();
    bestRun.Label = &best;
    bestRun.Prefix = std::string(V::BestRun);

    GameObject& namePanel = NamePanel(world, hud);
    // The arena keeps a plain pointer to the panel, which the HUD's object tree holds.
    arena.EndlessShareObject = &namePanel;

    // The share controls: the share with a name, and the quick share above it.
    GameObject& controls = PanelKit::Action(
        world, "EndlessGameOverShare", gameOverPanel, V::ShareControlsPosition, V::ShareControlsSize,
        PictureNames::Button, V::ShareWithName, namePanel, std::string(EndlessShareOpener::OpenMessage));
    EndlessShareOpener& opener = controls.AddComponent<EndlessShareOpener>();
    opener.SharePanel = &namePanel;
    // Action needs a target before the new control exists, so the name panel stood in for it. The
    // opener that receives OpenMessage is on the control itself, and the button is pointed there
    // now.
    controls.GetComponent<Button>()->target = &controls;
    // A child of the share control, so it is shown and hidden with it. Its offset counts from that
    // control's centre: -220 + 125 puts it at -95 on the game-over panel, 22 units clear of the
    // button below.
    GameObject& quick = PanelKit::Action(world, "EndlessGameOverQuickShare", controls, V::QuickShareOffset,
                                         V::QuickShareSize, PictureNames::Button, V::QuickShare, controls,
                                         std::string(FrontendShareNames::ShareScore));
    quick.GetComponent<Text>()->fontSize = V::QuickShareFontSize;
    ShareEndlessButton& quickShare = quick.AddComponent<ShareEndlessButton>();
    // Same retargeting as above: ShareEndlessButton is on the quick share's own object.
    quick.GetComponent<Button>()->target = &quick;
    // One call fills both fields: the panel is returned, and its score label is written straight
    // into ShareContainerScoreText.
    quickShare.ShareContainer = &ScorePanel(world, hud, quickShare.ShareContainerScoreText);
    return controls;
}

}  // namespace kestrava
