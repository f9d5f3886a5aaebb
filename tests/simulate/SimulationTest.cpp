#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <CLI/CLI.hpp>

#include <algorithm>

#include <string>
#include <vector>

#include "app/SimulateCommand.h"
#include "app/Simulation.h"

// The designers' balance tool: the bot plays whole matches headless and the run is reported.
namespace kestrava::testing {
namespace {

TEST(Simulation, ANewPlayersMatchesAllEndAndTheReportAddsUp) {
    SimulationSettings settings;
    settings.matches = 3;
    settings.level = 0;
    settings.seed = 1;
    const SimulationReport report = Simulate(settings);
    ASSERT_EQ(report.matches.size(), 3u);
    EXPECT_EQ(report.Stuck(), 0);
    for (const MatchOutcome& match : report.matches) {
        EXPECT_TRUE(match.ended);
        // Five wounds end a normal match; a contest won or lost at four deals two at once.
        const int dealt = match.won ? match.tigerWounds : match.hurts;
        EXPECT_TRUE(dealt == 5 || dealt == 6) << "won " << match.won << ", wounds " << dealt;
        EXPECT_GT(match.strikes, 0);
        EXPECT_GT(match.PlaySeconds(), match.gameSeconds) << "slow motion and lessons hold game time back";
    }

    const nlohmann::json json = nlohmann::json::parse(report.Json());
    EXPECT_EQ(json["matches"], 3);
    EXPECT_EQ(json["stuck"], 0);
    EXPECT_EQ(json["won"], report.Won());
    EXPECT_DOUBLE_EQ(json["winRate"].get<double>(), report.Won() / 3.0);
    int hurts = 0;
    for (const MatchOutcome& match : report.matches) {
        hurts += match.hurts;
    }
    EXPECT_EQ(json["hurts"], hurts);
    for (const char* field : {"meanMatchGameSeconds", "strikes", "dodges", "stalematesWon", "stalematesLost",
                              "speedMultiple", "settings"}) {
        EXPECT_TRUE(json.contains(field)) << field;
    }
    EXPECT_FALSE(json.contains("lockets")) << "lockets belong to endless runs";
    EXPECT_NE(report.Text().find("won                "), std::string::npos) << report.Text();
}

TEST(Simulation, TheSameSeedPlaysTheSameMatches) {
    SimulationSettings settings;
    settings.matches = 2;
    settings.level = 2;
    settings.seed = 11;
    settings.errorRate = 0.3f;
    const SimulationReport first = Simulate(settings);
    const SimulationReport second = Simulate(settings);
    ASSERT_EQ(first.matches.size(), second.matches.size());
    for (std::size_t i = 0; i < first.matches.size(); ++i) {
        EXPECT_TRUE(first.matches[i] == second.matches[i]) << "match " << i;
    }
    EXPECT_FALSE(first.matches[0] == first.matches[1]) << "each match has a seed of its own";
}

// Settings under which matches used to hang for ever: a bot that let the dodge lesson's window
// pass (the lesson holds the game still until a swipe comes), and a strike that fell into a
// dodge's late second report and left the tiger unable to leap again.
TEST(Simulation, MatchesThatOnceHungNowEnd) {
    struct Case {
        const char* what;
        int level;
        std::uint64_t seed;
        float errorRate;
        float strikeWait;
    };
    const std::vector<Case> cases = {
        {"every dodge let pass, lessons included", 0, 13, 1.0f, 3.0f},
        {"a strike inside a dodge's late report", 0, 3, 0.2f, 3.0f},
        {"a patient player at a high level", 10, 1, 0.2f, 6.0f},
        // Each strike refused by the walk lesson was retried before the held finger had become
        // a walk, so the lesson never ended.
        {"strikes with no wait while the walk lesson waits", 0, 1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SimulationSettings settings;
        settings.level = c.level;
        settings.seed = c.seed;
        settings.errorRate = c.errorRate;
        settings.strikeWait = c.strikeWait;
        settings.stuckAfterSeconds = 10.0 * 60.0;
        const MatchOutcome match = SimulateMatch(settings, 0);
        EXPECT_FALSE(match.stuck) << c.what << "; its last lines:\n"
                                  << [&] {
                                         std::string lines;
                                         for (const std::string& line : match.stuckLog) {
                                             lines += "  " + line + "\n";
                                         }
                                         return lines;
                                     }();
    }
}

TEST(Simulation, EndlessRunsEndAtTheHerosWoundAndTheTigerOutlivesFiveLockets) {
    SimulationSettings settings;
    settings.endless = true;
    settings.level = 3;
    settings.matches = 10;
    settings.seed = 1;
    settings.errorRate = 0.3f;
    settings.strikeWait = 1.0f;  // an eager striker collects lockets fast
    const SimulationReport report = Simulate(settings);
    EXPECT_EQ(report.Stuck(), 0);
    int best = 0;
    for (const MatchOutcome& match : report.matches) {
        EXPECT_TRUE(match.ended);
        EXPECT_FALSE(match.won);
        EXPECT_EQ(match.hurts, 1) << "the first wound ends the run";
        EXPECT_EQ(match.lockets, match.tigerWounds);
        best = std::max(best, match.lockets);
    }
    // A tiger that lost health in endless mode would die at its fifth wound and end the duel.
    EXPECT_GT(best, 5);
    const nlohmann::json json = nlohmann::json::parse(report.Json());
    EXPECT_EQ(json["bestLockets"], best);
    EXPECT_FALSE(json.contains("winRate"));
}

TEST(Simulation, AMatchPastTheLimitIsStuckAndFailsTheCommand) {
    SimulateCommand command;
    command.settings.level = 1;
    command.settings.stuckAfterSeconds = 5.0;  // no duel is over in five seconds
    const MatchOutcome match = SimulateMatch(command.settings, 0);
    EXPECT_TRUE(match.stuck);
    EXPECT_FALSE(match.ended);
    EXPECT_EQ(match.frames, 5 * 60);
    EXPECT_FALSE(match.stuckLog.empty()) << "a stuck match tells where it stood";
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(command.Run(), 1);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("stuck              1"), std::string::npos) << out;
    EXPECT_NE(err.find("STUCK"), std::string::npos) << err;
}

}  // namespace
}  // namespace kestrava::testing

namespace kestrava::testing {
namespace {

SimulationReport PlayFour(void (*adjust)(SimulationSettings&)) {
    SimulationSettings settings;
    settings.matches = 4;
    settings.level = 3;
    settings.seed = 1;
    adjust(settings);
    return Simulate(settings);
}

int Sum(const SimulationReport& report, int MatchOutcome::*field) {
    int sum = 0;
    for (const MatchOutcome& match : report.matches) {
        sum += match.*field;
    }
    return sum;
}

// The bot's skill settings decide what the tiger can do to it, through the game's own rules.
TEST(Simulation, ASlowTapperLosesItsContestsAndAFastOneWinsThem) {
    const SimulationReport slow = PlayFour([](SimulationSettings& s) { s.tapRate = 1.5f; });
    const SimulationReport fast = PlayFour([](SimulationSettings& s) { s.tapRate = 10.0f; });
    EXPECT_EQ(Sum(slow, &MatchOutcome::stalematesWon), 0);
    EXPECT_GT(Sum(slow, &MatchOutcome::stalematesLost), 0);
    EXPECT_GT(Sum(fast, &MatchOutcome::stalematesWon), 0);
    EXPECT_EQ(Sum(fast, &MatchOutcome::stalematesLost), 0);
}

TEST(Simulation, ABotSlowerThanTheDodgeWindowIsHurtAtEveryLeap) {
    const SimulationReport quick = PlayFour([](SimulationSettings& s) { s.reactionMs = 150.0f; });
    const SimulationReport slow = PlayFour([](SimulationSettings& s) { s.reactionMs = 900.0f; });
    EXPECT_GT(Sum(quick, &MatchOutcome::dodges), 0);
    EXPECT_EQ(quick.Won(), 4);
    EXPECT_EQ(Sum(quick, &MatchOutcome::missedDodges), 0);
    // The leap comes before a 900 ms reaction: no swipe is ever made, every window passes by, each
    // leap wounds, and the tiger wins.
    EXPECT_EQ(Sum(slow, &MatchOutcome::dodges), 0);
    EXPECT_GT(Sum(slow, &MatchOutcome::missedDodges), 0);
    EXPECT_EQ(Sum(slow, &MatchOutcome::missedDodges),
              Sum(slow, &MatchOutcome::hurts) - 2 * Sum(slow, &MatchOutcome::stalematesLost));
    EXPECT_EQ(slow.Won(), 0);
    EXPECT_NE(slow.Text().find("dodges             0 (and " +
                               std::to_string(Sum(slow, &MatchOutcome::missedDodges)) + " let pass)"),
              std::string::npos)
        << slow.Text();
}

// Values that cannot be meant are refused before a match is played, with a message that says
// what was wrong; a usage error, as every wrong value on the command line.
TEST(SimulateCommand, RefusesValuesOutOfRangeOrNotFiniteAndSaysWhy) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"--matches", "abc"}, "'abc' is not a whole number: give 1 to 1000000"},
        {{"--matches", "0"}, "'0' is out of range: give 1 to 1000000"},
        {{"--matches", "99999999999999999999"}, "out of range"},
        {{"--level", "-1"}, "out of range"},
        {{"--seed", "-1"}, "'-1' is not a seed"},
        {{"--seed", "99999999999999999999"}, "too large for a seed"},
        {{"--seed", "12x"}, "is not a seed"},
        {{"--error", "nan"}, "'nan' is not a finite number"},
        {{"--error", "1.5"}, "out of range: give a number from 0 to 1"},
        {{"--reaction", "inf"}, "not a finite number"},
        {{"--reaction", "-1"}, "out of range"},
        {{"--tap-rate", "fast"}, "'fast' is not a number"},
        {{"--strike-wait", "-0.5"}, "out of range"},
        {{"--strike-wait", "NaN"}, "not a finite number"},
    };
    for (const Case& c : cases) {
        CLI::App app;
        int exitCode = 0;
        SimulateCommand command;
        command.Register(app, exitCode);
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), "simulate");
        std::reverse(arguments.begin(), arguments.end());  // CLI11 takes them last first
        try {
            app.parse(arguments);
            ADD_FAILURE() << c.arguments[0] << " " << c.arguments[1] << " was taken";
        } catch (const CLI::ParseError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // The largest seed is a seed, and a strike wait of 0 is an eager striker.
    CLI::App app;
    int exitCode = 0;
    SimulateCommand command;
    command.Register(app, exitCode);
    app.final_callback({});
    for (CLI::App* sub : app.get_subcommands({})) {
        sub->callback({});
    }
    std::vector<std::string> fine{"0", "--strike-wait", "18446744073709551615", "--seed", "simulate"};
    app.parse(fine);
    EXPECT_EQ(command.settings.seed, 18446744073709551615u);
    EXPECT_EQ(command.settings.strikeWait, 0.0f);
}

}  // namespace
}  // namespace kestrava::testing
