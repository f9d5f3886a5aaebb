/*
 * Builds the main menu as a tree of objects and wires it together. One object carries the Menu
 * component and is the target named by most buttons, each of which also carries the name of the
 * action it asks for. The canvas holds the pictures, labels and buttons, and two prompts hang
 * under it with their own panels. Menu gets pointers to the parts it must change later, and the
 * keyboard lists come last because they need the finished buttons and prompts.
 */
#include "scenes/MenuScene.h"

#include <string>

#include "effects/MuteProxy.h"
#include "engine/AudioSource.h"
#include "engine/MusicManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "frontend/FrontendNames.h"
#include "frontend/LogoButton.h"
#include "frontend/Menu.h"
#include "frontend/SoundToggleButton.h"
#include "scenes/FrontendControls.h"
#include "scenes/FrontendSceneValues.h"
#include "scenes/FrontendTexts.h"
#include "scenes/GameServicesObject.h"
#include "scenes/HudLayout.h"
#include "scenes/pictures/FrontendPictures.h"
#include "scenes/sounds/GameSounds.h"
#include "scenes/sounds/SoundNames.h"

namespace kestrava {

namespace V = FrontendSceneValues;
namespace Say = FrontendTexts;
namespace Names = FrontendNames;
namespace Pic = FrontendPictures;

// The menu's music, kept across the screens outside a match so it plays on without a seam; the
// sound-mute switch reaches it through the proxy beside it.
void BuildMenuMusic(World& world) {
    // The object is named by the constant that MusicManager itself declares, so the name has one
    // source. The proxy has to sit on this same object, since that is how the mute switch gets to
    // the music.
    GameObject& music = world.CreateObject(std::string(MusicManager::ObjectName));
    music.AddComponent<MusicManager>().music = std::string(SoundNames::MenuMusic);
    music.AddComponent<MuteProxy>();
}

void BuildMenuScene(World& world) {
    // Lives until the function returns, so everything below, the music included, is built while
    // the scope is open.
    World::BuildScope scope(world);

    // The buttons act on taps before anything else reads the pointer.
    world.CreateObject("EventSystem").AddComponent<UiEvents>();
    // The game services: the leaderboard button opens theirs, the share button their share panel.
    EnsureGameServicesObject(world);
    BuildMenuMusic(world);

    GameObject& menuObject = world.CreateObject("Menu");
    // This reference, like the one to Menu below, is used again after more components have been
    // added, and the sound switch stores its address. Components must therefore stay where they
    // are in memory once added.
    auto& click = menuObject.AddComponent<AudioSource>();
    click.clip = std::string(SoundNames::ButtonClick);
    click.playOnAwake = false;
    click.volume = V::ClickVolume;
    auto& menu = menuObject.AddComponent<Menu>();

    GameObject& canvas = world.CreateObject("MenuCanvas");
    canvas.AddComponent<Canvas>();
    Show(Stretch(world.CreateObject("MenuBackground", &canvas), V::WholeParent), Pic::MenuBackground);
    LabelOf(world, "Title", canvas, V::TitleLabel, Say::Title);
    LabelOf(world, "Tagline", canvas, V::TaglineLabel, Say::Tagline);

    // The pointer to the menu object says who answers the press, and the name after it says what
    // is asked. Play passes its own font size; the two buttons after it leave that argument out
    // and take the default.
    GameObject& play = FrontendButton(world, "PlayButton", canvas, &menuObject, Names::PlayButtonClicked,
                                      V::PlayButtonRect, Pic::MenuButton, Say::Play, V::PlayFontSize);
    GameObject& achievements =
        FrontendButton(world, "AchievementsButton", canvas, &menuObject, Names::AchievementsClicked,
                       V::AchievementsButtonRect, Pic::MenuButton, Say::Achievements);
    GameObject& leaderboard =
        FrontendButton(world, "LeaderboardButton", canvas, &menuObject, Names::ShowLeaderboardUI,
                       V::LeaderboardButtonRect, Pic::MenuButton, Say::Leaderboard);
    // Has no label argument, so the icon alone must tell the player what the button is.
    GameObject& info = FrontendButton(world, "InfoButton", canvas, &menuObject, Names::MovieInfoClicked,
                                      V::InfoButtonRect, Pic::InfoIcon);
    // Uses the quit button's font size, so changing that constant resizes both labels.
    GameObject& share = FrontendButton(world, "ShareButton", canvas, &menuObject, Names::ShareClicked,
                                       V::ShareButtonRect, Pic::MenuButton, Say::Share, V::QuitFontSize);
    GameObject& quit = FrontendButton(world, "QuitButton", canvas, &menuObject, Names::ShowExitPrompt,
                                      V::QuitButtonRect, Pic::MenuButton, Say::Quit, V::QuitFontSize);

    // The sound switch and the studio's logo answer their own buttons.
    GameObject& sound = FrontendButton(world, "SoundButton", canvas, nullptr, Names::Clicked,
                                       V::SoundButtonRect, Pic::SoundOn);
    auto& toggle = sound.AddComponent<SoundToggleButton>();
    toggle.SoundOnTexture = std::string(Pic::SoundOn);
    toggle.SoundOffTexture = std::string(Pic::SoundOff);
    // The switch borrows the click source that sits on the menu object instead of owning one.
    toggle.ClickSource = &click;
    GameObject& logo = FrontendButton(world, "LogoButton", canvas, nullptr, Names::OnClick, V::LogoButtonRect,
                                      Pic::StudioLogo);
    logo.AddComponent<LogoButton>().Url = std::string(V::StudioUrl);

    // Menu keeps the Text component, not the label's object, because the text is the part it works
    // with.
    menu.BuildVersionText = LabelOf(world, "Version", canvas, V::VersionLabel, "").GetComponent<Text>();

    // The mode prompt: the duel, endless mode (with the hint that says what opens it), back.
    GameObject& modePrompt = FrontendPrompt(world, "PlayModePrompt", canvas, V::ModePanelRect);
    // Contents go on the inner panel, while Menu and the keyboard hold the outer prompt. A new
    // button for this prompt belongs under the panel too.
    GameObject& modePanel = PanelOf(modePrompt);
    LabelOf(world, "ModeTitle", modePanel, V::ModeTitleLabel, Say::ChooseMode);
    GameObject& normal =
        FrontendButton(world, "NormalModeButton", modePanel, &menuObject, Names::StartNormalMode,
                       V::NormalModeRect, Pic::MenuButton, Say::NormalMode);
    GameObject& endless =
        FrontendButton(world, "EndlessModeButton", modePanel, &menuObject, Names::StartEndlessMode,
                       V::EndlessModeRect, Pic::MenuButton, Say::EndlessMode);
    GameObject& hint = LabelOf(world, "EndlessModeHint", modePanel, V::EndlessHintLabel, Say::EndlessHint);
    // Hidden from the start; Menu receives the pointer below and can bring it up.
    hint.SetActive(false);
    GameObject& modeBack = FrontendButton(world, "ModeBackButton", modePanel, &menuObject,
                                          Names::HideModePrompt, V::ModeBackRect, Pic::MenuButton, Say::Back);
    menu.PlayModePromptObject = &modePrompt;
    menu.EndlessModeHint = &hint;

    // The exit prompt: yes ends the game, no closes the prompt.
    GameObject& exitPrompt = FrontendPrompt(world, "ExitPrompt", canvas, V::ExitPanelRect);
    GameObject& exitPanel = PanelOf(exitPrompt);
    LabelOf(world, "ExitQuestion", exitPanel, V::ExitQuestionLabel, Say::ExitQuestion);
    GameObject& yes = FrontendButton(world, "ExitYesButton", exitPanel, &menuObject, Names::QuitApplication,
                                     V::ExitYesRect, Pic::MenuButton, Say::Yes);
    GameObject& no = FrontendButton(world, "ExitNoButton", exitPanel, &menuObject, Names::HideExitPrompt,
                                    V::ExitNoRect, Pic::MenuButton, Say::No);
    menu.ExitPromptObject = &exitPrompt;

    // The keyboard: the arrows choose a button, Enter presses it; a prompt takes the keys while open,
    // its harmless answer first.
    auto& keys = menuObject.AddComponent<KeyboardFocus>();
    // The order here is the keyboard's own and differs from the order of creation: quit is made
    // sixth but stands fourth. A new menu button needs an entry here as well, or the keys will not
    // reach it.
    keys.Buttons = {ButtonOf(play),  ButtonOf(achievements), ButtonOf(leaderboard), ButtonOf(quit),
                    ButtonOf(sound), ButtonOf(info),         ButtonOf(share),       ButtonOf(logo)};
    keys.YieldTo = {&modePrompt, &exitPrompt};
    modePrompt.AddComponent<KeyboardFocus>().Buttons = {ButtonOf(normal), ButtonOf(endless),
                                                        ButtonOf(modeBack)};
    // No leads although yes was created first; swapping them to match would put quitting first.
    exitPrompt.AddComponent<KeyboardFocus>().Buttons = {ButtonOf(no), ButtonOf(yes)};
}

}  // namespace kestrava
