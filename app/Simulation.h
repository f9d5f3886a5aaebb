#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bot/BotPlayer.h"

namespace kestrava {

// How the designers' balance tool plays: which match, which player, how many times.
struct SimulationSettings {
    int matches = 1;            // matches to play, one fresh world each
    int level = 0;              // the hero level of the player (0 gets the lessons)
    bool endless = false;       // play "Endless" instead of "Game"
    std::uint64_t seed = 1;     // match i plays with seed + i
    float reactionMs = 250.0f;  // the bot's reaction from the dodge window opening to its swipe
    float errorRate = 0.0f;     // the chance the bot lets a dodge window pass, 0..1
    float tapRate = 8.0f;       // the bot's stalemate taps per second
    // Seconds the bot walks after a strike before it tries the next (the tiger gets to leap).
    float strikeWait = BotStrikeWait;
    // Seconds of play (60 frames a second, whatever the time scale) after which a match that has
    // not ended is reported as stuck: 30 minutes.
    double stuckAfterSeconds = 30.0 * 60.0;
};

// What one match came to.
struct MatchOutcome {
    bool ended = false;        // the match reached its end (the results request or the endless game over)
    bool stuck = false;        // it ran past the stuck limit without ending
    bool won = false;          // normal mode: the hero won; endless: never
    int frames = 0;            // frames played, 60 to a second
    double gameSeconds = 0.0;  // game time, which slow motion and pauses hold back
    int strikes = 0;           // upward swipes of the bot
    int dodges = 0;            // sideways swipes of the bot
    int missedDodges = 0;      // dodge windows that closed without a dodge (let pass or too slow)
    int hurts = 0;             // wounds the hero took
    int tigerWounds = 0;       // wounds the tiger took
    int stalematesWon = 0;
    int stalematesLost = 0;
    int lockets = 0;  // endless mode: lockets won in the run
    // A stuck match's last log lines and the fighters' states, to see where it hung.
    std::vector<std::string> stuckLog;

    double PlaySeconds() const { return frames / 60.0; }
    friend bool operator==(const MatchOutcome&, const MatchOutcome&) = default;
};

// The matches of one run and how fast they went.
struct SimulationReport {
    SimulationSettings settings;
    std::vector<MatchOutcome> matches;
    double wallSeconds = 0.0;  // real time the whole run took

    int Stuck() const;
    int Won() const;
    // Seconds of play simulated per second of real time.
    double SpeedMultiple() const;
    // The run as readable lines, or as one JSON object.
    std::string Text() const;
    std::string Json() const;
};

// Plays match `index` of a run: a fresh world seeded with seed + index, a fresh save with the
// hero at the settings' level, the bot playing until the match ends or is stuck.
MatchOutcome SimulateMatch(const SimulationSettings& settings, int index);

// Plays every match of a run in turn; `afterMatch` (may be empty) hears of each as it ends.
SimulationReport Simulate(const SimulationSettings& settings,
                          const std::function<void(int index, const MatchOutcome&)>& afterMatch = {});

}  // namespace kestrava
