/*
 * Ties the simulate subcommand to the match simulation. Register binds the options to settings,
 * json and verbose, and its callback calls Run once the words are parsed, leaving the exit code
 * for main to return. Run hands the settings to Simulate, writes match lines to the error stream
 * as matches end and prints the finished report to standard output.
 */
#include "app/SimulateCommand.h"

#include "app/CommandLineChecks.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

namespace kestrava {

void SimulateCommand::Register(CLI::App& app, int& exitCode) {
    CLI::App* simulate = app.add_subcommand(
        "simulate",
        "Play matches headless with the bot, as fast as the machine allows, and report how they went");
    simulate->add_option("--matches", settings.matches, "Matches to play")
        ->check(CommandLineChecks::WholeNumber(1, 1000000));
    simulate->add_option("--level", settings.level, "The hero level of the player (0 gets the lessons)")
        ->check(CommandLineChecks::WholeNumber(0, 1000000));
    simulate->add_flag("--endless", settings.endless, "Play endless runs instead of normal matches");
    simulate->add_option("--seed", settings.seed, "Seed of the first match; match i uses seed + i")
        ->check(CommandLineChecks::Seed());
    simulate->add_option("--reaction", settings.reactionMs, "The bot's reaction time in the dodge window, ms")
        ->check(CommandLineChecks::Number(0.0, 10000.0));
    simulate->add_option("--error", settings.errorRate, "The chance the bot lets a dodge window pass, 0..1")
        ->check(CommandLineChecks::Number(0.0, 1.0));
    simulate->add_option("--tap-rate", settings.tapRate, "The bot's taps per second in a stalemate")
        ->check(CommandLineChecks::Number(0.1, 60.0));
    simulate
        ->add_option("--strike-wait", settings.strikeWait,
                     "Seconds the bot walks after a strike before it tries the next")
        ->check(CommandLineChecks::Number(0.0, 600.0));
    simulate->add_flag("--json", json, "Print the report as one JSON object");
    simulate->add_flag("--verbose", verbose, "Write a line per match to the error stream as it ends");
    // CLI11 calls this inside app.parse, after the options are filled in. It keeps this and a
    // reference to exitCode, so both objects must outlive the parse.
    simulate->callback([this, &exitCode] { exitCode = Run(); });
}

int SimulateCommand::Run() const {
    const SimulationReport report = Simulate(settings, [this](int index, const MatchOutcome& match) {
        // A stuck match gets its line even without --verbose, so a quiet run still shows which
        // seed to play again; its kept log lines need --verbose as well.
        if (verbose || match.stuck) {
            std::fprintf(stderr, "match %d (seed %llu): %s after %.1f s of play, %d strikes, %d hurts\n",
                         index,
                         static_cast<unsigned long long>(settings.seed + static_cast<std::uint64_t>(index)),
                         match.stuck ? "STUCK" : (match.won ? "won" : "lost"), match.PlaySeconds(),
                         match.strikes, match.hurts);
        }
        if (verbose) {
            for (const std::string& line : match.stuckLog) {
                std::fprintf(stderr, "    %s\n", line.c_str());
            }
        }
    });
    const std::string out = json ? report.Json() : report.Text();
    std::fputs(out.c_str(), stdout);
    // Lost matches are no failure: a run with no wins and no stuck match still gives 0.
    return report.Stuck() > 0 ? 1 : 0;
}

}  // namespace kestrava
