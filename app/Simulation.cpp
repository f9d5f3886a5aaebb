/*
 * Plays bot matches one after another in fresh worlds and adds their outcomes up into a report.
 * For each index Simulate calls SimulateMatch, which sets up a MatchSession, loads the scene, adds
 * the bot and runs frames while a MatchObserver turns changes in the arena into counts. The save
 * store, the log and Arena::instance are static, so only one session may be alive at a time; its
 * constructor and destructor clear the store and the log. The outcomes go into a SimulationReport,
 * whose Json and Text share the totals worked out by Sum.
 */
#include "app/Simulation.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "arena/Arena.h"
#include "bot/BotPlayer.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/TemporaryFolder.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "save/SceneNames.h"
#include "scenes/Scenes.h"
#include "tiger/Tiger.h"

namespace kestrava {
namespace {

// Cap on the log lines kept from a stuck match; the lines on the fighters' states come on top of
// it.
constexpr std::size_t StuckLogLines = 90;

// Wounds shown by a fall of health from `before` to `now`, each wound taking `damage`.
int WoundsBetween(int before, int now, int damage) {
    // Health that rose or stayed level means no wound, and the test on damage also keeps the
    // division below from dividing by zero.
    if (now >= before || damage <= 0) {
        return 0;
    }
    // Rounds up, so a last wound that took less than the full damage still counts: a fall from 100
    // to 60 at 20 a wound gives (40 + 19) / 20 = 2, and one from 10 to 0 gives (10 + 19) / 20 = 1.
    return (before - now + damage - 1) / damage;
}

// Watches the match frame by frame from outside: health, contests, lockets and the bot's counts.
class MatchObserver {
public:
    // Takes the present health as the baseline, so the first Observe counts only what was lost
    // after the observer was made.
    MatchObserver(Arena& arena, BotPlayer& bot) : arena_(&arena), bot_(&bot) {
        heroHealth_ = arena.HeroHealth;
        tigerHealth_ = arena.TigerHealth;
    }

    // Reads this frame; the arena and the bot are forgotten once their scene has gone.
    void Observe(MatchOutcome& outcome) {
        // The pointer is followed only while Arena::instance still equals it. Once cleared it
        // stays null, and later calls leave the outcome with the counts of the last frame that was
        // read.
        if (arena_ == nullptr || Arena::instance != arena_) {
            arena_ = nullptr;
            return;
        }
        // The endless hero loses no health either: there its wound is the run's end.
        if (arena_->EndlessMode) {
            // Counts only the step from false to true; the flag stays up on later frames and would
            // otherwise add a hurt on each of them.
            outcome.hurts += arena_->EndlessModeGameOver && !endlessOver_ ? 1 : 0;
            endlessOver_ = arena_->EndlessModeGameOver;
        } else {
            outcome.hurts += WoundsBetween(heroHealth_, arena_->HeroHealth, arena_->HeroDamage);
        }
        // The endless tiger may lose no health at all: there each wound is a locket.
        outcome.tigerWounds += arena_->EndlessMode
                                   ? std::max(arena_->EndlessModeScore - outcome.lockets, 0)
                                   : WoundsBetween(tigerHealth_, arena_->TigerHealth, arena_->TigerDamage);
        // Stored after the comparisons above, to be the "before" values of the next frame.
        heroHealth_ = arena_->HeroHealth;
        tigerHealth_ = arena_->TigerHealth;
        // The result is read on the frame the stalemate ends, when the flag was up last frame and
        // is down now. With no hero left to ask, it counts as lost.
        if (inStalemate_ && !arena_->IsInStalemate) {
            const auto* hero = arena_->Hero != nullptr ? arena_->Hero->GetComponent<HeroScript>() : nullptr;
            if (hero != nullptr && hero->StalemateWon) {
                ++outcome.stalematesWon;
            } else {
                ++outcome.stalematesLost;
            }
        }
        inStalemate_ = arena_->IsInStalemate;
        // A dodge window closes when the leap comes: the hero is dodging then, or it let the
        // window pass, on purpose or because it was too slow.
        const bool windowOpen =
            arena_->HeroController != nullptr && arena_->HeroController->SwipeDodgeEnabled;
        if (dodgeWindowOpen_ && !windowOpen) {
            const auto* hero = arena_->Hero != nullptr ? arena_->Hero->GetComponent<HeroScript>() : nullptr;
            if (hero == nullptr || hero->State != hero->STATE_DODGING) {
                ++outcome.missedDodges;
            }
        }
        // Kept for the next frame, where an open window followed by a closed one marks the
        // closing.
        dodgeWindowOpen_ = windowOpen;
        // Must follow the tigerWounds sum, which takes the new score less this old value: score 3
        // over 2 lockets is one wound. Set any earlier, the difference would be zero.
        outcome.lockets = arena_->EndlessModeScore;
        // The bot keeps running totals, so these two are assigned, not added.
        outcome.strikes = bot_->Strikes;
        outcome.dodges = bot_->Dodges;
    }

    // Whether the endless run has reached its game-over panel.
    bool EndlessOver() const {
        // Observe may have cleared arena_ earlier in the same frame, hence the null test; an arena
        // that has gone reads as not over.
        return arena_ != nullptr && arena_->EndlessMode && arena_->EndlessModeGameOver;
    }

private:
    // Neither pointer is owned: both objects belong to the world of the match.
    Arena* arena_;
    BotPlayer* bot_;
    int heroHealth_ = 0;
    int tigerHealth_ = 0;
    bool inStalemate_ = false;
    bool endlessOver_ = false;  // the endless run had ended at the last frame
    bool dodgeWindowOpen_ = false;
};

// Where a match's throwaway save goes: memory-backed /dev/shm where there is one, so the store's
// flushes to disk do not hold the run up; the usual temporary folder otherwise.
std::string ThrowawayParent() {
    const char* memory = "/dev/shm";
    // Making entries in a folder takes both write and search permission, so both are asked for.
    if (::access(memory, W_OK | X_OK) == 0) {
        return memory;
    }
    return TemporaryFolder::DefaultParent();
}

// Keeps the static store and the log of one match from reaching the next.
class MatchSession {
public:
    explicit MatchSession(std::uint64_t seed)
        : folder_("simulate", ThrowawayParent()), world_(seed), runner_(world_) {
        // Nobody sees a simulated match: what only feeds the picture is not worked out.
        world_.SetFramesShown(false);
        // Keeps the game's log off the error stream, where the simulate command writes its own
        // match lines.
        Log::SetEchoToStderr(false);
        Log::Clear();
        HeadlessServices services = MakeHeadlessServices(folder_.Path());
        // The folder goes with the match: its save need not reach the disk.
        services.services->dataFolder.SetThrowaway(true);
        // The data folder has to be marked before this line, because the services are moved into
        // the world here.
        world_.SetServices(std::move(services.services));  // no video is ever ready: no continues
        // The store is emptied before it is tied to this world, so no value of an earlier match is
        // carried over.
        Common::Reset();
        Common::Attach(world_);
        RegisterScenes(world_);
    }
    ~MatchSession() {
        // The runner goes before the world: a bot still playing must not lift its fingers on it.
        if (GameObject* bot = world_.Find(BotObjectName)) {
            bot->GetComponent<BotPlayer>()->Fingers = nullptr;
        }
        // Runs while world_ is still alive, since members are destroyed after this body; the store
        // that was attached to the world is reset first.
        Common::Reset();
        Log::Clear();
    }
    MatchSession(const MatchSession&) = delete;
    MatchSession& operator=(const MatchSession&) = delete;

    World& world() { return world_; }
    HeadlessRunner& runner() { return runner_; }

private:
    // The order of these members matters. They are built from top to bottom, the runner on a world
    // that exists already, and destroyed in reverse, so the folder outlasts the world that saves
    // into it.
    TemporaryFolder folder_;
    World world_;
    HeadlessRunner runner_;
};

// The nested braces become a JSON object because each inner pair starts with a string. It includes
// stuckAfterSeconds, which has no command-line option, so a report shows the limit it was played
// under.
nlohmann::ordered_json SettingsJson(const SimulationSettings& settings) {
    return {{"matches", settings.matches},
            {"level", settings.level},
            {"endless", settings.endless},
            {"seed", settings.seed},
            {"reactionMs", settings.reactionMs},
            {"errorRate", settings.errorRate},
            {"tapRate", settings.tapRate},
            {"strikeWait", settings.strikeWait},
            {"stuckAfterSeconds", settings.stuckAfterSeconds}};
}

// Totals and means over the matches of a report.
struct Totals {
    // While Sum is looping, the two means hold plain sums; they become means only after its final
    // division.
    double meanGameSeconds = 0.0;
    double meanPlaySeconds = 0.0;
    int strikes = 0;
    int dodges = 0;
    int missedDodges = 0;
    int hurts = 0;
    int tigerWounds = 0;
    int stalematesWon = 0;
    int stalematesLost = 0;
    int lockets = 0;
    int bestLockets = 0;
};

Totals Sum(const SimulationReport& report) {
    Totals totals;
    for (const MatchOutcome& match : report.matches) {
        totals.meanGameSeconds += match.gameSeconds;
        totals.meanPlaySeconds += match.PlaySeconds();
        totals.strikes += match.strikes;
        totals.dodges += match.dodges;
        totals.missedDodges += match.missedDodges;
        totals.hurts += match.hurts;
        totals.tigerWounds += match.tigerWounds;
        totals.stalematesWon += match.stalematesWon;
        totals.stalematesLost += match.stalematesLost;
        totals.lockets += match.lockets;
        totals.bestLockets = std::max(totals.bestLockets, match.lockets);
    }
    // An empty report skips the division and keeps both means at 0 instead of 0 / 0.
    if (!report.matches.empty()) {
        totals.meanGameSeconds /= static_cast<double>(report.matches.size());
        totals.meanPlaySeconds /= static_cast<double>(report.matches.size());
    }
    return totals;
}

// `value` with `decimals` digits after the point.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    // Digits beyond the precision are rounded, so 3.14159 with 2 decimals gives "3.14"; snprintf
    // never writes past the buffer and would cut a longer text at 63 characters.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

}  // namespace

MatchOutcome SimulateMatch(const SimulationSettings& settings, int index) {
    // Declared first so that it is destroyed last, after the observer; everything below borrows
    // its world and runner.
    MatchSession session(settings.seed + static_cast<std::uint64_t>(index));
    World& world = session.world();
    HeadlessRunner& runner = session.runner();
    Common::Init();
    // The level is put into the fresh save and stored before the scene is loaded, so it is in
    // place when the scene starts.
    Common::SetUserDataValue("simulate", SaveKeys::HeroLevel, settings.level);
    Common::SaveUserData();

    world.Scenes().LoadScene(settings.endless ? SceneNames::Endless : SceneNames::Game);
    // Arena::instance is read only after these frames, and they are entered in outcome.frames by
    // hand because the counting callback is not running yet.
    runner.RunFrames(2);  // the scene is built and has started
    MatchOutcome outcome;
    outcome.frames = 2;
    Arena* arena = Arena::instance;
    if (arena == nullptr) {
        Log::Write("simulate: the match scene has no arena");
        return outcome;
    }
    BotPlayer& bot = world.CreateObject(std::string(BotObjectName)).AddComponent<BotPlayer>();
    bot.Fingers = &runner;
    // The setting is in milliseconds and the bot works in seconds: 250 becomes 0.25.
    bot.ReactionTime = settings.reactionMs / 1000.0f;
    bot.ErrorRate = settings.errorRate;
    bot.TapRate = settings.tapRate;
    bot.StrikeRetry = settings.strikeWait;

    MatchObserver observer(*arena, bot);
    // The limit counts the frames the scene took to start.
    const int frameLimit = std::max(static_cast<int>(settings.stuckAfterSeconds * 60.0) - outcome.frames, 1);
    // With the default 1800 seconds the limit is 108000 - 2 = 107998 further frames; a very small
    // setting still leaves one.
    outcome.ended = runner.RunUntil(
        [&] {
            ++outcome.frames;
            // Observed before the test for the end, so wounds and lockets of the final frame are
            // counted too.
            observer.Observe(outcome);
            outcome.gameSeconds = world.Clock().time;
            if (settings.endless) {
                return observer.EndlessOver();
            }
            // Read in place rather than copied out every frame.
            const std::optional<std::string>& next = Common::NextSceneToLoad;
            // A normal match is over once the results scene is asked for; the run stops at the
            // request and need not load that scene.
            return next && *next == SceneNames::Achievements;
        },
        frameLimit);
    outcome.stuck = !outcome.ended;
    if (outcome.stuck) {
        const std::vector<std::string>& lines = Log::Lines();
        // Start of the tail to keep: with 200 lines it is 110, with 90 or fewer it is 0 and the
        // whole log is copied. The copy is needed because the session clears the log when it goes.
        const std::size_t from = lines.size() > StuckLogLines ? lines.size() - StuckLogLines : 0;
        outcome.stuckLog.assign(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
        // The arena is read only if it is still the current one, since its scene may have been
        // replaced during the run.
        if (Arena::instance == arena) {
            outcome.stuckLog.push_back(
                "time scale " + std::to_string(world.Clock().timeScale) + ", hero health " +
                std::to_string(arena->HeroHealth) + ", tiger health " + std::to_string(arena->TigerHealth) +
                ", hero ready " + std::to_string(arena->HeroReady) + ", tiger ready " +
                std::to_string(arena->TigerReady) + ", paused " + std::to_string(arena->GamePaused));
            const auto* tiger = arena->Tiger != nullptr ? arena->Tiger->GetComponent<Tiger>() : nullptr;
            const auto* hero = arena->Hero != nullptr ? arena->Hero->GetComponent<HeroScript>() : nullptr;
            if (tiger != nullptr && tiger->Anim != nullptr) {
                outcome.stuckLog.push_back("tiger '" + tiger->State + "' playing '" +
                                           std::string(tiger->Anim->CurrentStateName()) + "'");
            }
            if (hero != nullptr && hero->Anim != nullptr) {
                outcome.stuckLog.push_back("hero '" + hero->State + "' playing '" +
                                           std::string(hero->Anim->CurrentStateName()) + "'");
            }
        }
    }
    // The last level's data is consulted only for a normal match that ended. It must be read here,
    // before the session's destructor resets the store.
    outcome.won = outcome.ended && !settings.endless && Common::GetLastLevelData().gamewon;
    return outcome;
}

SimulationReport Simulate(const SimulationSettings& settings,
                          const std::function<void(int index, const MatchOutcome&)>& afterMatch) {
    SimulationReport report;
    report.settings = settings;
    // A steady clock, so a change of the system time during a run cannot distort the measured
    // span.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < settings.matches; ++i) {
        report.matches.push_back(SimulateMatch(settings, i));
        if (afterMatch) {
            // The reference points into the vector and may dangle after the next push_back, so a
            // callback that wants to keep the outcome must copy it. Its own running time counts
            // towards wallSeconds.
            afterMatch(i, report.matches.back());
        }
    }
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

int SimulationReport::Stuck() const {
    int stuck = 0;
    for (const MatchOutcome& match : matches) {
        stuck += match.stuck ? 1 : 0;
    }
    return stuck;
}

int SimulationReport::Won() const {
    int won = 0;
    for (const MatchOutcome& match : matches) {
        won += match.won ? 1 : 0;
    }
    return won;
}

double SimulationReport::SpeedMultiple() const {
    double played = 0.0;
    for (const MatchOutcome& match : matches) {
        played += match.PlaySeconds();
    }
    // Ten matches of 3600 frames are 600 seconds of play; done in 4 real seconds they give 150.
    // With no time measured the result is 0, not a division by zero.
    return wallSeconds > 0.0 ? played / wallSeconds : 0.0;
}

std::string SimulationReport::Json() const {
    const Totals totals = Sum(*this);
    // Stands in as 1 for an empty report so that the rates below come out as 0; being a double, it
    // also makes Won() / count a fraction, 3 of 4 giving 0.75.
    const double count = matches.empty() ? 1.0 : static_cast<double>(matches.size());
    // The ordered variant keeps the keys in the order they are added here. The set of keys depends
    // on the mode: wins appear only for normal matches, lockets only for endless runs.
    nlohmann::ordered_json out;
    out["settings"] = SettingsJson(settings);
    out["matches"] = matches.size();
    out["stuck"] = Stuck();
    if (!settings.endless) {
        out["won"] = Won();
        out["winRate"] = Won() / count;
    }
    out["meanMatchGameSeconds"] = totals.meanGameSeconds;
    out["meanMatchPlaySeconds"] = totals.meanPlaySeconds;
    out["strikes"] = totals.strikes;
    out["dodges"] = totals.dodges;
    out["missedDodges"] = totals.missedDodges;
    out["hurts"] = totals.hurts;
    out["tigerWounds"] = totals.tigerWounds;
    out["stalematesWon"] = totals.stalematesWon;
    out["stalematesLost"] = totals.stalematesLost;
    if (settings.endless) {
        out["lockets"] = totals.lockets;
        out["meanLockets"] = totals.lockets / count;
        out["bestLockets"] = totals.bestLockets;
    }
    out["wallSeconds"] = wallSeconds;
    out["speedMultiple"] = SpeedMultiple();
    return out.dump(2) + "\n";
}

std::string SimulationReport::Text() const {
    const Totals totals = Sum(*this);
    const double count = matches.empty() ? 1.0 : static_cast<double>(matches.size());
    std::string text;
    text += std::to_string(matches.size()) + (settings.endless ? " endless runs" : " matches") +
            " at level " + std::to_string(settings.level) + ", seed " + std::to_string(settings.seed) +
            ", reaction " + Fixed(static_cast<double>(settings.reactionMs), 0) + " ms, error " +
            Fixed(static_cast<double>(settings.errorRate), 2) + ", taps " +
            Fixed(static_cast<double>(settings.tapRate), 1) + "/s, strikes " +
            Fixed(static_cast<double>(settings.strikeWait), 1) + " s apart\n";
    if (!settings.endless) {
        // The same ratio as winRate in Json, but as a percentage: 3 wins in 4 matches print as
        // 75.0.
        text += "  won                " + std::to_string(Won()) + " (" + Fixed(100.0 * Won() / count, 1) +
                " %)\n";
    }
    text += "  stuck              " + std::to_string(Stuck()) + "\n";
    text += "  mean match length  " + Fixed(totals.meanGameSeconds, 1) + " s of game time (" +
            Fixed(totals.meanPlaySeconds, 1) + " s of play)\n";
    text += "  strikes            " + std::to_string(totals.strikes) + "\n";
    text += "  dodges             " + std::to_string(totals.dodges) + " (and " +
            std::to_string(totals.missedDodges) + " let pass)\n";
    text += "  hurts              " + std::to_string(totals.hurts) + " taken, " +
            std::to_string(totals.tigerWounds) + " dealt\n";
    text += "  stalemates         " + std::to_string(totals.stalematesWon) + " won, " +
            std::to_string(totals.stalematesLost) + " lost\n";
    if (settings.endless) {
        text += "  lockets            " + std::to_string(totals.lockets) + " (mean " +
                Fixed(totals.lockets / count, 2) + ", best " + std::to_string(totals.bestLockets) + ")\n";
    }
    text += "  speed              " + Fixed(SpeedMultiple(), 0) + " x real time (" + Fixed(wallSeconds, 2) +
            " s)\n";
    return text;
}

}  // namespace kestrava
