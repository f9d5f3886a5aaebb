/*
 * Builds the achievements screen as a tree of game objects and wires it to one Achievements
 * component. The component sits on a root of its own, while the pictures hang under a canvas with
 * two views, the grid and the full-size one, and two dialogs. The builder fills the component's
 * settings, pointers and per-achievement lists as it creates each piece. Taps travel by name: a
 * control stores an operation's name and the screen object as its target, and a tile stores one
 * name for an open achievement and one for a locked one. The full-size view, the notice, the
 * dialogs and the bursts start switched off and wait to be activated.
 */
#include "scenes/AchievementsScene.h"

#include <string>
#include <utility>

#include "achievements/AchievementBox.h"
#include "achievements/AchievementItem.h"
#include "achievements/AchievementLockedObject.h"
#include "achievements/AchievementNames.h"
#include "achievements/Achievements.h"
#include "effects/AutoDisable.h"
#include "effects/ScaleIn.h"
#include "engine/AudioSource.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "scenes/AchievementsSceneValues.h"
#include "scenes/AchievementsTexts.h"
#include "scenes/GameServicesObject.h"
#include "scenes/HudLayout.h"
#include "scenes/pictures/AchievementPictures.h"

namespace kestrava {

namespace V = AchievementsSceneValues;
namespace Say = AchievementsTexts;
namespace Pictures = AchievementPictureNames;
namespace Names = AchievementNames;

namespace {

// The object is inactive before the caller adds a picture or a sound to it, so nothing built on it
// shows or plays until it is switched on.
GameObject& Off(World& world, const std::string& name, GameObject* parent) {
    GameObject& object = world.CreateObject(name, parent);
    object.SetActive(false);
    return object;
}

// A control: the button's picture catches the tap, its label reads `words`, and the tap calls
// `operation` on the screen.
GameObject& Control(World& world, const std::string& name, GameObject& parent, GameObject& screen,
                    std::string_view operation, const V::UiRect& place, std::string_view words) {
    GameObject& object = world.CreateObject(name, &parent);
    Place(object, place);
    object.AddComponent<Image>().picture = std::string(Pictures::Button);
    Text& label = object.AddComponent<Text>();
    label.text = std::string(words);
    label.fontSize = V::ButtonFontSize;
    Button& button = object.AddComponent<Button>();
    // The operation is plain text, so the compiler won't catch a name that the screen doesn't
    // answer to; take it from the shared names.
    button.operation = std::string(operation);
    button.target = &screen;
    return object;
}

// A burst of light that grows in, plays its sound once and goes by itself after `seconds`.
GameObject& Sparkle(World& world, const std::string& name, GameObject& parent, const V::UiPicture& look,
                    float seconds, std::string_view sound) {
    GameObject& object = Off(world, name, &parent);
    Paint(object, look);
    object.AddComponent<ScaleIn>();
    // Zero seconds means no timer: the burst then stays until something else switches it off, as
    // the endless dialog's does.
    if (seconds > 0.0f) {
        object.AddComponent<AutoDisable>().Timeout = seconds;
    }
    // An empty name leaves out the audio source altogether; the level and bar sparkles are silent
    // this way.
    if (!sound.empty()) {
        AudioSource& source = object.AddComponent<AudioSource>();
        source.clip = std::string(sound);
        source.playOnAwake = true;
    }
    return object;
}

// A dimmed layer over the whole screen that keeps taps from what lies beneath, with a panel.
GameObject& Dialog(World& world, const std::string& name, GameObject& ui) {
    GameObject& dialog = Stretch(Off(world, name, &ui), V::WholeParent);
    Image& dim = dialog.AddComponent<Image>();
    dim.color = V::Dim;
    dim.raycastTarget = true;
    return dialog;
}

// Unlike the dialog layer, the panel is left active, so switching its parent is enough to show or
// hide it.
GameObject& PanelOf(World& world, const std::string& name, GameObject& parent, const V::UiRect& place) {
    GameObject& panel = Place(world.CreateObject(name, &parent), place);
    Show(panel, Pictures::Panel);
    return panel;
}

// A square centred in its parent with the same margin on each side: a 230 tile with an inset of 12
// gives 230 - 24 = 206.
V::UiRect Inset(float size, float inset) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {size - 2.0f * inset, size - 2.0f * inset}};
}

}  // namespace

void BuildAchievementsScene(World& world) {
    // The named variable lives until the function returns, so the whole screen is built within the
    // scope; an unnamed temporary would end on this line.
    World::BuildScope scope(world);

    // The controls act on taps before anything else reads the pointer.
    world.CreateObject("EventSystem").AddComponent<UiEvents>();
    // The game services: unlocks and the score go to them, their achievements panel opens here.
    EnsureGameServicesObject(world);
    GameObject& screen = world.CreateObject("Achievements");
    // This reference, and the raw pointers stored through it, are used while more objects are
    // created, so the code relies on the world keeping objects and components at fixed addresses.
    Achievements& a = screen.AddComponent<Achievements>();
    a.XPMarkers.assign(V::XPMarkers.begin(), V::XPMarkers.end());
    a.EndlessThreshold = V::EndlessThreshold;
    a.BarTweenTime = V::BarTweenTime;

    GameObject& ui = world.CreateObject("AchievementsUI");
    ui.AddComponent<Canvas>();
    // The backdrop belongs to the canvas and not to a view, so it stays when the grid gives way to
    // the full-size view.
    Show(Stretch(world.CreateObject("Backdrop", &ui), V::WholeParent), Pictures::Backdrop);

    // --- The grid view: the level, the score, the bar, the tiles and the buttons ---

    GameObject& main = Stretch(world.CreateObject("AchievementMain", &ui), V::WholeParent);
    a.AchievementMain = &main;
    LabelOf(world, "Title", main, V::TitleLabel, Say::Title);
    LabelOf(world, "LevelCaption", main, V::LevelCaption, Say::Level);
    a.LevelText = LabelOf(world, "LevelText", main, V::LevelLabel, "0").GetComponent<Text>();
    a.LevelTextParticle =
        &Sparkle(world, "LevelTextParticle", main, V::LevelSparkle, V::LevelUpSparkleSeconds, "");
    LabelOf(world, "TotalScoreCaption", main, V::TotalScoreCaption, Say::TotalScore);
    a.TotalScoreText = LabelOf(world, "TotalScoreText", main, V::TotalScoreLabel, "0").GetComponent<Text>();

    GameObject& experienceCaption =
        LabelOf(world, "ExperienceCaption", main, V::ExperienceCaption, Say::Experience);
    GameObject& bar = Place(world.CreateObject("XpBar", &main), V::BarRect);
    Show(bar, Pictures::BarFrame);
    // The fill and its sparkle are children of the bar, so hiding the bar takes them along; that
    // is why the overflow list below doesn't name them.
    GameObject& fill = Place(world.CreateObject("XpBarFill", &bar), V::BarFillRect);
    a.AchievementBar = &Show(fill, Pictures::BarFill);
    a.AchievementBar->fillMethod = FillMethod::Horizontal;
    a.AchievementBar->SetFillAmount(0.0f);
    AudioSource& fillSound = fill.AddComponent<AudioSource>();
    fillSound.clip = std::string(V::BarFillSound);
    // The fill is active from the start, unlike the bursts, so playing on awake would sound as
    // soon as the screen opens.
    fillSound.playOnAwake = false;
    a.NextTargetXPParticle =
        &Sparkle(world, "NextTargetXPParticle", bar, V::BarSparkle, V::LevelUpSparkleSeconds, "");
    GameObject& experience = LabelOf(world, "ScoreText", main, V::ExperienceLabel, "0");
    a.ScoreText = experience.GetComponent<Text>();
    GameObject& of = LabelOf(world, "ScoreOf", main, V::OfLabel, Say::Of);
    GameObject& target = LabelOf(world, "NextTargetXPText", main, V::TargetLabel, "0");
    a.NextTargetXPText = target.GetComponent<Text>();
    // With every achievement won there is no next level: the bar and its words go.
    a.HideItemsOnAchievementOverflow = {&experienceCaption, &bar, &experience, &of, &target};

    // The tiles, in unlock order, and the full-size view of each.
    GameObject& grid =
        Place(world.CreateObject("Grid", &main), {V::GridAnchor, {0.5f, 0.5f}, {}, {0.0f, 0.0f}});
    GameObject& single = Stretch(Off(world, "AchievementSingle", &ui), V::WholeParent);
    a.AchievementSingle = &single;
    a.AchievementSubtitleImage =
        &Place(world.CreateObject("AchievementSubtitle", &single), V::SubtitleRect).AddComponent<Image>();
    a.AchievementSubtitleImage->raycastTarget = false;
    // Centres the row on the grid's zero-sized anchor point: six tiles 270 apart start at -0.5 *
    // 270 * 5 = -675 and end at 675. The order must hold at least one entry, because size() - 1 is
    // unsigned and would wrap.
    const float first = -0.5f * V::TileStep * static_cast<float>(V::AchievementOrder.size() - 1);
    // Each pass makes a full-size item and the tile that opens it, then adds one record to each of
    // the component's lists.
    for (std::size_t i = 0; i < V::AchievementOrder.size(); ++i) {
        const V::AchievementEntry& entry = V::AchievementOrder[i];
        const std::string id(entry.id);
        const std::string art = Pictures::Art(id);

        // All the items share one rectangle, so they start off; two active at once would cover
        // each other.
        GameObject& itemObject = Place(Off(world, "Item_" + id, &single), V::ItemRect);
        Show(itemObject, art);
        AchievementItem& item = itemObject.AddComponent<AchievementItem>();
        item.Id = id;
        item.ShareableTexture = art;
        LabelOf(world, "ItemName_" + id, itemObject, V::ItemNameLabel, entry.words.name);
        LabelOf(world, "ItemStory_" + id, itemObject, V::ItemStoryLabel, entry.words.story);

        const float x = first + V::TileStep * static_cast<float>(i);
        GameObject& boxObject = Place(world.CreateObject("Box_" + id, &grid),
                                      {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {V::TileSize, V::TileSize}});
        boxObject.AddComponent<Image>().picture = std::string(Pictures::BoxFrame);  // catches the tap
        PointerTrigger& tap = boxObject.AddComponent<PointerTrigger>();
        tap.onTap = std::string(Names::OnTap);
        AchievementBox& box = boxObject.AddComponent<AchievementBox>();
        box.Id = id;
        box.AchievementImage = art;
        // The icon is created with no picture; the box gets the art's name above and this image
        // separately.
        box.Icon =
            &Show(Place(world.CreateObject("Icon_" + id, &boxObject), Inset(V::TileSize, V::TileInset)), "");
        // The shade has the icon's exact rectangle and is created after it, with the padlock
        // following, so keep this order of layers.
        box.Fade = &Place(world.CreateObject("Fade_" + id, &boxObject), Inset(V::TileSize, V::TileInset));
        Show(*box.Fade, "", V::LockedShade);
        box.Lock = &PictureOf(world, "Lock_" + id, boxObject,
                              {{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, V::PadlockSize}, Pictures::Padlock});
        // At 420 units the burst is wider than its 230 tile: it reaches 210 from the centre, while
        // the neighbour's edge is at 270 - 115 = 155.
        box.UnlockEffect = &Sparkle(world, "UnlockEffect_" + id, boxObject,
                                    {{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, V::TileSparkleSize}, Pictures::Sparkle},
                                    V::BoxUnlockSparkleSeconds, V::BoxUnlockSound);
        box.OnTapCallback = std::string(Names::ShowAchievementSingle);
        box.OnTapCallbackOnLocked = std::string(Names::ShowAchievementLocked);
        box.OnTapCallbackTarget = &screen;
        // This ties the tile to its own full-size view: the callbacks are the same for every tile,
        // and only this argument differs.
        box.ArgumentGameObject = &itemObject;
        LabelOf(world, "TileName_" + id, boxObject, V::TileNameLabel, entry.words.tileName);
        // The index counts from 0 and levels from 1, so the second tile, at index 1, reads level
        // 2.
        LabelOf(world, "TileLevel_" + id, boxObject, V::TileLevelLabel,
                std::string(Say::TileLevelPrefix) + std::to_string(i + 1));

        // This list carries the unlock order by position alone; the ones below pair each value
        // with its id.
        a.AchievementOrder.push_back(&boxObject);
        a.CaptionImages.push_back({id, Pictures::Caption(id)});
        a.CaptionWords.push_back({id, std::string(entry.words.name)});
        a.AchievementButtons.push_back({id, &boxObject});
        a.AchievementSubtitles.push_back({id, Pictures::Subtitle(id)});
        // The Apple id goes before the Google one, the reverse of their order in AchievementEntry.
        // Both are strings, so a swap would still compile.
        a.AchievementKeys.push_back({id, std::string(entry.apple), std::string(entry.google)});
    }
    Control(world, "SingleBackButton", single, screen, Names::BackToAchievements, V::BackButtonRect,
            Say::Back);
    // Takes the same place as the grid view's continue button, which works because the two belong
    // to different views.
    Control(world, "SingleShareButton", single, screen, Names::Share, V::ContinueButtonRect, Say::Share);

    // The lock notice, over the middle of the row.
    GameObject& notice = Place(Off(world, "AchievementLockedObject", &main), V::LockedNoticeRect);
    Show(notice, Pictures::Panel);
    notice.AddComponent<CanvasGroup>();
    // The words and the level are separate labels, as they differ in size and colour: 56 in cream
    // and 90 in gold.
    LabelOf(world, "LockedNoticeWords", notice, V::LockedNoticeWords, Say::LockedNotice);
    notice.AddComponent<AchievementLockedObject>().T =
        LabelOf(world, "LockedNoticeLevel", notice, V::LockedNoticeLevel, "").GetComponent<Text>();
    a.AchievementLockedObject = &notice;

    a.BackButton =
        &Control(world, "BackButton", main, screen, Names::BackToMenu, V::BackButtonRect, Say::Back);
    a.GoogleAchievementButton =
        &Control(world, "GoogleAchievementButton", main, screen, Names::ShowGoogleAchievements,
                 V::ServiceButtonRect, Say::ServiceList);
    a.ContinueButton = &Control(world, "ContinueButton", main, screen, Names::BackToGame,
                                V::ContinueButtonRect, Say::Continue);
    // Play and Continue share a rectangle and an operation and are both built active, so they
    // overlap until one is hidden; the component holds a pointer to each for that.
    a.PlayButton =
        &Control(world, "PlayButton", main, screen, Names::BackToGame, V::ContinueButtonRect, Say::Play);

    // --- The unlock dialog: a burst behind its panel, the medallion and the name, OK ---

    GameObject& dialog = Dialog(world, "DialogContainer", ui);
    a.DialogContainer = &dialog;
    // The burst has its own off state inside the dialog, so activating the dialog alone doesn't
    // start it. It is created ahead of the panel that lies in front of it.
    a.DialogAppearFX =
        &Sparkle(world, "DialogAppearFX", dialog, V::DialogSparkle, V::DialogSparkleSeconds, V::UnlockSound);
    GameObject& dialogPanel = PanelOf(world, "DialogPanel", dialog, V::DialogRect);
    LabelOf(world, "DialogTitle", dialogPanel, V::DialogTitleLabel, Say::Unlocked);
    a.DialogCaptionImage =
        &Place(world.CreateObject("DialogCaptionImage", &dialogPanel), V::DialogCaptionRect)
             .AddComponent<Image>();
    // The medallion is only a picture, so it is kept from catching taps. Its image and the name
    // below it start empty, since one dialog serves every achievement.
    a.DialogCaptionImage->raycastTarget = false;
    a.DialogCaptionText =
        LabelOf(world, "DialogCaptionText", dialogPanel, V::DialogCaptionLabel, "").GetComponent<Text>();
    Control(world, "DialogOkButton", dialogPanel, screen, Names::AchievementOkButtonClicked, V::DialogOkRect,
            Say::Ok);

    // --- The endless dialog ---

    GameObject& endless = Dialog(world, "EndlessUnlockedDialog", ui);
    a.EndlessUnlockedDialog = &endless;
    // With 0 seconds there is no timer, so this burst lasts as long as its dialog unless it is
    // switched off. The dialog has no button of its own.
    a.EndlessUnlockAppearFX =
        &Sparkle(world, "EndlessUnlockAppearFX", endless, V::EndlessSparkle, 0.0f, V::EndlessUnlockSound);
    GameObject& endlessPanel = PanelOf(world, "EndlessPanel", endless, V::EndlessDialogRect);
    LabelOf(world, "EndlessTitle", endlessPanel, V::EndlessTitleLabel, Say::EndlessUnlocked);
    LabelOf(world, "EndlessBody", endlessPanel, V::EndlessBodyLabel, Say::EndlessUnlockedBody);
}

}  // namespace kestrava
