/*
 * Turns the stored progress and the last match's result into what the screen shows, and writes the
 * new progress back. Start loads the values and calls Setup, which enables the buttons at once or,
 * after a won match with levels left, starts the bar tween; its messages lead through UpdateBar to
 * BarTweenComplete, and a full bar goes on to UnlockAchievement and waits for the dialog's OK.
 * Saving reads RemainingXP and TotalScoreTweenUpdateTargetScore, so both must be settled before
 * StoreProgress runs. Busy is true from the start until EnableInteractions clears it, and holds
 * off the back key and the full-size view meanwhile.
 */
#include "achievements/Achievements.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "achievements/AchievementBox.h"
#include "achievements/AchievementItem.h"
#include "achievements/AchievementNames.h"
#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/PictureLibrary.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Sharing.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "save/SceneNames.h"

namespace kestrava {

namespace Names = AchievementNames;

namespace {

// a + b, held at the ends of an int: a stored score near the limit cannot wrap round to a
// negative one.
int SaturatingAdd(int a, int b) {
    // The sum is taken in 64 bits because an int overflow would be undefined before it could be
    // clamped: 2147483000 + 1000 becomes 2147484000 and is then held at 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The whole number a label shows; 0 for anything else.
int NumberShownBy(const Text* label) {
    if (!label) {
        return 0;
    }
    // from_chars leaves this 0 untouched when the text does not begin with a number or the number
    // does not fit an int, so its error result need not be read.
    int value = 0;
    const char* begin = label->text.data();
    std::from_chars(begin, begin + label->text.size(), value);
    return value;
}

// A lookup that found nothing shows no picture at all (an empty picture would draw a plain block).
void ShowPicture(Image* image, const std::string& picture) {
    if (image) {
        image->picture = picture;
        // Setting the flag both ways also brings back an image that an earlier failed lookup had
        // switched off.
        image->SetEnabled(!picture.empty());
    }
}

void Say(Text* label, int value) {
    if (label) {
        label->text = std::to_string(value);
    }
}

// Accepts null, so a scene that leaves a piece unset loses that piece but the flow around it still
// runs.
void SetActive(GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// The last entry of `records` whose name is `name`, exactly.
template <typename Record>
const Record* FindLast(const std::vector<Record>& records, std::string_view name) {
    // Going backwards makes the later of two entries with the same name win.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (it->name == name) {
            // The pointer leads into the caller's vector and holds only until that vector changes.
            return &*it;
        }
    }
    return nullptr;
}

}  // namespace

const MessageTable& Achievements::Messages() const {
    // Built on the first call and shared by every instance. The tween and the boxes reach this
    // component by name, so a method they call needs its entry here.
    static const MessageTable table(
        Component::Messages(),
        {
            Receive<&Achievements::UpdateBar>(Names::UpdateBar),
            Receive<&Achievements::BarTweenComplete>(Names::BarTweenComplete),
            Receive<&Achievements::AchievementOkButtonClicked>(Names::AchievementOkButtonClicked),
            Receive<&Achievements::BackToMenu>(Names::BackToMenu),
            Receive<&Achievements::BackToGame>(Names::BackToGame),
            Receive<&Achievements::BackToAchievements>(Names::BackToAchievements),
            Receive<&Achievements::ShowGoogleAchievements>(Names::ShowGoogleAchievements),
            Receive<&Achievements::Share>(Names::Share),
            Receive<&Achievements::ShowAchievementSingle>(Names::ShowAchievementSingle),
            Receive<&Achievements::ShowAchievementLocked>(Names::ShowAchievementLocked),
        });
    return table;
}

// --- Arrival ---

void Achievements::Start() {
    Common::Init();
    Common::CheckSoundMute();
    // Hidden until EnableInteractions shows them, so the screen cannot be left by a button while
    // the bar is still filling.
    for (GameObject* button : {BackButton, ContinueButton, PlayButton, GoogleAchievementButton}) {
        SetActive(button, false);
    }
    PercentBarAudioSource = AchievementBar ? AchievementBar->GetComponent<AudioSource>() : nullptr;

    CurrentXP = Common::GetHeroXP();
    // A stored level outside 0 .. the number of achievements (one set by hand) is shown and used
    // as the nearest level there is; the store keeps it until this screen saves.
    const int storedLevel = Common::GetHeroLevel();
    const int levels = static_cast<int>(AchievementOrder.size());
    // The level counts the boxes already opened, so the upper end is a valid level: with 12 boxes,
    // level 12 means that nothing is left to unlock, and Setup takes its second branch.
    CurrentLevel = std::clamp(storedLevel, 0, levels);
    if (CurrentLevel != storedLevel) {
        Log::Write("Hero level " + std::to_string(storedLevel) + " is outside 0.." + std::to_string(levels) +
                   "; the achievements screen uses level " + std::to_string(CurrentLevel));
    }
    CurrentTotalScore = Common::GetUserDataValue(SaveKeys::Score).value_or(0);
    Log::Write("Loading score = " + std::to_string(CurrentTotalScore));

    const Common::LevelData last = Common::GetLastLevelData();
    LastLevelTime = last.time;
    LastLevelDamage = last.damage;
    LastLevelAttack = last.attack;
    GameWon = last.gamewon;
    Setup();
}

// The level is the index itself. With three markers, level 2 reads the last one and level 3 gets
// 0, which FillFor turns into a full bar, so a single won match completes such a level.
int Achievements::MarkerFor(int level) const {
    return level >= 0 && level < static_cast<int>(XPMarkers.size())
               ? XPMarkers[static_cast<std::size_t>(level)]
               : 0;
}

float Achievements::FillFor(int experience, int target) {
    // The casts come before the division: 500 / 2000 in whole numbers would be 0 instead of 0.25.
    // The result is not capped here.
    return target > 0 ? static_cast<float>(experience) / static_cast<float>(target) : 1.0f;
}

void Achievements::Setup() {
    CalculateThisLevelXP();
    Say(LevelText, CurrentLevel);
    Say(TotalScoreText, CurrentTotalScore);
    // Remembers that the score was under the threshold before this match is added, so that
    // EnableInteractions can tell a first crossing from a score that was already above it.
    if (CurrentTotalScore < EndlessThreshold) {
        ScoreBelowEndlessThreshold = true;
    }
    // SaveData clears ComingFromGame, which keeps one match from being rewarded again when the
    // screen is opened later.
    const bool rewarded = Common::ComingFromGame && GameWon;
    if (CurrentLevel < static_cast<int>(AchievementOrder.size())) {
        NextTargetXP = MarkerFor(CurrentLevel);
        Say(NextTargetXPText, NextTargetXP);
        Say(ScoreText, CurrentXP);
        if (AchievementBar) {
            AchievementBar->SetFillAmount(FillFor(CurrentXP, NextTargetXP));
        }
        if (rewarded) {
            TweenBar();
        } else {
            EnableInteractions();
        }
        return;
    }
    // Every achievement is unlocked: no bar to fill, the match still adds to the total score.
    // Last one first. NOLINTNEXTLINE(modernize-loop-convert): a range-for would go first to last.
    for (auto it = HideItemsOnAchievementOverflow.rbegin(); it != HideItemsOnAchievementOverflow.rend();
         ++it) {
        SetActive(*it, false);
    }
    if (rewarded) {
        // TweenBar does not run in this branch, so the total that EnableInteractions tests and
        // SaveData stores and posts has to be set here.
        TotalScoreTweenUpdateTargetScore = SaturatingAdd(ThisLevelXP, CurrentTotalScore);
        Say(TotalScoreText, TotalScoreTweenUpdateTargetScore);
        // Comes before SaveData because it picks the Continue or Play button from
        // Common::ComingFromGame, which SaveData clears.
        EnableInteractions();
        SaveData();
    } else {
        EnableInteractions();
    }
}

void Achievements::CalculateThisLevelXP() { ThisLevelXP = WonMatchXP; }

// --- The bar ---

void Achievements::CalculateRemainingFillAmount() {
    // Experience beyond the level's target is not carried over.
    RemainingXP = std::min(SaturatingAdd(CurrentXP, ThisLevelXP), NextTargetXP);
    Log::Write("RemainingXP = " + std::to_string(RemainingXP));
    // RemainingXP is the experience reached, not the part still missing. With 500 held and a
    // target of 2000, a match's 1000 gives 1500 and a fill of 0.75; with 1500 held, the sum of
    // 2500 is cut to 2000 and gives 1.
    RemainingFillAmount = FillFor(RemainingXP, NextTargetXP);
}

void Achievements::TweenBar() {
    // Goes first: the tween's end value and the label targets below are taken from what it
    // computes.
    CalculateRemainingFillAmount();
    const float fill = AchievementBar ? AchievementBar->FillAmount() : 0.0f;
    // Twice the way to go, which for fills within 0..1 is always below 3: the bar always takes 2 s.
    BarTweenTime = 2.0f * (RemainingFillAmount - fill);
    if (BarTweenTime < 3.0f) {
        BarTweenTime = 2.0f;
    }
    Tween::Value(GetGameObject(), fill, RemainingFillAmount, BarTweenTime)
        .SetDelay(BarTweenDelay)
        .OnUpdate(std::string(Names::UpdateBar))
        .OnComplete(std::string(Names::BarTweenComplete));
    Log::Write(Number(fill) + ":" + Number(RemainingFillAmount) + ":" + Number(BarTweenTime));
    // Setup has just written CurrentXP into this label; without a label the count starts from 0.
    ScoreTweenUpdateInitialScore = NumberShownBy(ScoreText);
    ScoreTweenUpdateTargetScore = RemainingXP;
    // CurrentTotalScore itself is never raised: the new total lives in the target field, which is
    // what gets saved.
    TotalScoreTweenUpdateInitialScore = CurrentTotalScore;
    TotalScoreTweenUpdateTargetScore = SaturatingAdd(ThisLevelXP, CurrentTotalScore);
    if (PercentBarAudioSource) {
        PercentBarAudioSource->Play();
    }
}

void Achievements::UpdateBar(float v) {
    if (AchievementBar) {
        AchievementBar->SetFillAmount(v);
    }
    ++ScoreTweenUpdateCounter;
    // The fill moves on every step, but the labels are rewritten on steps 3, 6, 9 and so on;
    // BarTweenComplete puts in the final numbers.
    if (ScoreTweenUpdateCounter % 3 != 0) {
        return;
    }
    // The labels follow the fill itself, not the tween's progress.
    auto between = [v](int from, int to) {
        return static_cast<int>(
            std::floor(Lerp(static_cast<float>(from), static_cast<float>(to), Clamp01(v))));
    };
    Say(ScoreText, between(ScoreTweenUpdateInitialScore, ScoreTweenUpdateTargetScore));
    Say(TotalScoreText, between(TotalScoreTweenUpdateInitialScore, TotalScoreTweenUpdateTargetScore));
}

void Achievements::BarTweenComplete() {
    if (PercentBarAudioSource) {
        PercentBarAudioSource->Stop();
    }
    // The exact comparison holds because a capped RemainingXP equals its target, and a number
    // divided by itself is exactly 1. This path leaves Busy set and the buttons hidden until the
    // dialog's OK.
    if (RemainingFillAmount >= 1.0f) {
        UnlockAchievement();
    } else {
        // The buttons are chosen by Common::ComingFromGame, so this runs before SaveData resets
        // it.
        EnableInteractions();
        SaveData();
    }
    // The last step may not have touched the labels, and they follow the fill: going from 2000 to
    // 3000 with a bar that ends at 0.6, they would stay at about 2600. This writes the exact
    // totals.
    Say(ScoreText, ScoreTweenUpdateTargetScore);
    Say(TotalScoreText, TotalScoreTweenUpdateTargetScore);
}

// --- Level-up ---

std::string Achievements::SelectedBoxId() const {
    // An unset box and an object without an AchievementBox both give an empty id, which callers
    // take as nothing to unlock or save.
    const AchievementBox* box =
        SelectedAchievementBox ? SelectedAchievementBox->GetComponent<AchievementBox>() : nullptr;
    return box ? box->Id : std::string();
}

GameObject* Achievements::GameServicesObject(World& world) { return world.Find(Names::GameServicesObject); }

void Achievements::UnlockAchievement() {
    // The box of the level being completed, taken before the level rises: a new player's first
    // won match (level 0) opens the first box.
    const auto index = static_cast<std::size_t>(CurrentLevel);
    SelectedAchievementBox = index < AchievementOrder.size() ? AchievementOrder[index] : nullptr;
    CurrentLevel = SaturatingAdd(CurrentLevel, 1);
    // The next level starts from nothing. StoreProgress below writes this value as the hero's
    // experience, so it has to be cleared before that call.
    RemainingXP = 0;
    Say(LevelText, CurrentLevel);
    for (GameObject* shown : {LevelTextParticle, NextTargetXPParticle, DialogContainer, DialogAppearFX}) {
        SetActive(shown, true);
    }
    const std::string id = SelectedBoxId();
    if (id.empty()) {
        Log::Write("Achievements: level " + std::to_string(CurrentLevel) +
                   " has no achievement box to unlock");
    }
    // An empty id or one without an entry gives an empty name, and ShowPicture then hides the
    // image.
    ShowPicture(DialogCaptionImage, GetAchievementSpriteFor(id));
    if (DialogCaptionText) {
        DialogCaptionText->text = GetAchievementCaptionWordsFor(id);
    }
    if (GameObject* services = GameServicesObject(GetWorld())) {
        // An achievement without a service entry is not reported, while analytics and the save
        // still go ahead.
        if (const AchievementServiceId* ids = GetAchievementServiceIdFor(id)) {
            services->SendMessage(Names::UnlockAchievement, ids->google, SendMessageOptions::RequireReceiver);
        }
    }
    Common::SendAnalytics(Names::AnalyticsFrom, Names::AnalyticsEvent, id);
    // The service and analytics have heard of the unlock: the save file hears of it now too, so a
    // game closed (or crashed) while the dialog waits keeps it. The OK saves again, as always.
    StoreProgress();
    Common::SaveUserData();
}

void Achievements::AchievementOkButtonClicked() {
    SetActive(DialogContainer, false);
    if (SelectedAchievementBox) {
        // The save already holds the unlock from UnlockAchievement; this plays it on the box in
        // the grid.
        SelectedAchievementBox->SendMessage(Names::AnimateUnlock, {}, SendMessageOptions::RequireReceiver);
    }
    EnableInteractions();
    SaveData();
}

// --- Buttons, endless mode and saving ---

void Achievements::EnableInteractions() {
    // The flag dates from before the match and the target from after it: 4500 sets the flag, and
    // 4500 + 1000 = 5500 passes the default 5000. Without a reward the target is still 0, so
    // nothing is announced.
    if (ScoreBelowEndlessThreshold && TotalScoreTweenUpdateTargetScore >= EndlessThreshold) {
        StartRoutine(ShowEndlessUnlocked());
        // Busy stays set and the buttons stay hidden until the routine calls this method again.
        return;
    }
    Busy = false;
    SetActive(BackButton, true);
    SetActive(GoogleAchievementButton, true);
    SetActive(Common::ComingFromGame ? ContinueButton : PlayButton, true);
}

Routine Achievements::ShowEndlessUnlocked() {
    Log::Write("Endless unlocked");
    // Must be cleared before the call at the end, or EnableInteractions would start this dialog
    // over and the buttons would not appear.
    ScoreBelowEndlessThreshold = false;
    SetActive(EndlessUnlockedDialog, true);
    SetActive(EndlessUnlockAppearFX, true);
    co_await Seconds(static_cast<double>(EndlessDialogSeconds));
    SetActive(EndlessUnlockedDialog, false);
    SetActive(EndlessUnlockAppearFX, false);
    EnableInteractions();
}

// Fills the save table only; both callers follow it with Common::SaveUserData. Running it twice
// for one unlock is harmless, since it writes final values and adds nothing.
void Achievements::StoreProgress() const {
    if (SelectedAchievementBox) {
        const std::string id = SelectedBoxId();
        if (!id.empty()) {
            // 1 is the value AchievementBox::CheckLock compares with, so the box opens itself the
            // next time it reads the store.
            Common::SetUserDataValue(Names::SaveCaller, id, 1);
        }
    }
    Common::SetUserDataValue(Names::SaveCaller, SaveKeys::HeroLevel, CurrentLevel);
    // Holds the capped experience after an unfilled bar, 0 after a level-up, and its initial 0
    // when no level was left to fill.
    Common::SetUserDataValue(Names::SaveCaller, SaveKeys::HeroXP, RemainingXP);
    Common::SetUserDataValue(Names::SaveCaller, SaveKeys::Score, TotalScoreTweenUpdateTargetScore);
}

void Achievements::SaveData() {
    // Marks the match as used up. Code that still needs to know where the player came from has to
    // run before this.
    Common::ComingFromGame = false;
    StoreProgress();
    Log::Write("Saving score = " + std::to_string(TotalScoreTweenUpdateTargetScore));
    if (GameObject* services = GameServicesObject(GetWorld())) {
        // Sends the whole new total, not the points gained in this match.
        services->SendMessage(Names::PostScore, TotalScoreTweenUpdateTargetScore,
                              SendMessageOptions::RequireReceiver);
    }
    Common::SaveUserData();
}

// --- Navigation ---

void Achievements::Update() {
    // A panel over the screen (the service's achievements, the share panel) takes the back key.
    if (!GetInput().KeyDown(Key::Escape) || Backdrop::HoldsScreen(GetWorld())) {
        return;
    }
    // Leaving while the bar fills or the unlock dialog waits would lose the match's experience
    // after the service and analytics had heard of the unlock.
    if (Busy || (DialogContainer && DialogContainer->ActiveSelf())) {
        return;
    }
    // With the grid hidden the full-size view is open, and the key goes back one step instead of
    // leaving the screen.
    if (AchievementMain && AchievementMain->ActiveInHierarchy()) {
        BackToMenu();
    } else {
        BackToAchievements();
    }
}

// Saves nothing itself, and neither does BackToGame: the match's progress has to be stored by the
// time either is called.
void Achievements::BackToMenu() { Common::ShowLoadingAndSwitchTo(SceneNames::Menu); }

void Achievements::BackToGame() { Common::ShowLoadingAndSwitchTo(SceneNames::Game); }

void Achievements::BackToAchievements() { ShowAchievementMain(); }

void Achievements::ShowGoogleAchievements() {
    if (GameObject* services = GameServicesObject(GetWorld())) {
        services->SendMessage(Names::ShowAchievementsUI, {}, SendMessageOptions::RequireReceiver);
    }
}

void Achievements::Share() { StartRoutine(TakeScreenshotAndShare()); }

Routine Achievements::TakeScreenshotAndShare() {
    co_await EndOfFrame{};
    const AchievementItem* item =
        SelectedAchievement ? SelectedAchievement->GetComponent<AchievementItem>() : nullptr;
    // Reached when no item has been opened yet or the object carries no AchievementItem; nothing
    // is shared then.
    if (!item) {
        Log::Write("Achievements: no achievement is shown to share");
        co_return;
    }
    const Picture* picture = GetWorld().Pictures().Find(item->ShareableTexture);
    if (!picture) {
        // Shared without a picture rather than with the last share's.
        Log::Error("Achievements: the picture " + item->ShareableTexture +
                   " to share is not among the game's");
        Sharing::RemoveSharedFile(GetServices());
        Sharing::ShareAchievement(GetServices(), Picture{}, item->ShareMessage);
        co_return;
    }
    Sharing::ShareAchievement(GetServices(), *picture, item->ShareMessage);
}

void Achievements::ShowAchievementMain() {
    // Switching the item off lets its next activation run AchievementItem::OnEnable, where the
    // growth starts.
    SetActive(SelectedAchievement, false);
    SetActive(AchievementSingle, false);
    SetActive(AchievementMain, true);
}

Routine Achievements::ShowAchievementSingle(GameObject* item) {
    // Boxes can be tapped while the bar fills; opening one then would hide the grid in the middle
    // of the reward.
    if (Busy) {
        co_return;
    }
    const AchievementItem* shown = item ? item->GetComponent<AchievementItem>() : nullptr;
    if (!shown) {
        Log::Write("Achievements: the tapped box has no achievement item to show");
        co_return;
    }
    SelectedAchievement = item;
    SelectedAchievementId = shown->Id;
    ShowPicture(AchievementSubtitleImage, GetAchievementSubtitleSpriteFor(SelectedAchievementId));
    // AchievementItem::OnEnable gives its tween just the end scale, so the start is set here.
    // Without it, a second viewing would begin at the full size left by the first and show no
    // growth.
    item->GetTransform().localScale = Vec3::Zero();
    SetActive(AchievementMain, false);
    SetActive(AchievementSingle, true);
    co_await EndOfFrame{};
    item->SetActive(true);  // it grows to its own size
}

void Achievements::ShowAchievementLocked(std::string_view id) {
    // Stays -1 when no box has the id, and the notice then shows 0.
    int position = -1;
    for (std::size_t i = 0; i < AchievementOrder.size(); ++i) {
        const AchievementBox* box =
            AchievementOrder[i] ? AchievementOrder[i]->GetComponent<AchievementBox>() : nullptr;
        if (box && box->Id == id) {
            position = static_cast<int>(i);
            break;
        }
    }
    if (!AchievementLockedObject) {
        return;
    }
    // The notice switches itself off when its fade ends, so it is made active before the message
    // is sent.
    AchievementLockedObject->SetActive(true);
    // The box at index 2 opens when level 2 is completed and the level rises to 3, hence the + 1;
    // UnlockAchievement counts the same way.
    AchievementLockedObject->SendMessage(Names::Show, position + 1, SendMessageOptions::RequireReceiver);
}

// --- Lookups ---

std::string Achievements::GetAchievementSpriteFor(std::string_view name) const {
    const AchievementCaptionSprite* found = FindLast(CaptionImages, name);
    return found ? found->sprite : std::string();
}

std::string Achievements::GetAchievementCaptionWordsFor(std::string_view name) const {
    const AchievementCaptionWords* found = FindLast(CaptionWords, name);
    return found ? found->words : std::string();
}

GameObject* Achievements::GetAchievementButtonFor(std::string_view name) const {
    const AchievementButton* found = FindLast(AchievementButtons, name);
    return found ? found->button : nullptr;
}

std::string Achievements::GetAchievementSubtitleSpriteFor(std::string_view name) const {
    const AchievementSubtitle* found = FindLast(AchievementSubtitles, name);
    return found ? found->sprite : std::string();
}

const AchievementServiceId* Achievements::GetAchievementServiceIdFor(std::string_view name) const {
    // Returns a pointer into AchievementKeys, not a copy: null when nothing matches, and not to be
    // kept across a change to that list.
    return FindLast(AchievementKeys, name);
}

}  // namespace kestrava
