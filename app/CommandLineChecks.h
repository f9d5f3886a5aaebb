#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

// The checks of the command line's values, each with a message that says what was wrong and what
// to give instead ("--matches: 'abc' is not a whole number: give 1 to 1000000").
namespace kestrava::CommandLineChecks {

// A folder or file name: an empty one is refused rather than taken to mean the default (a reset
// given `--data-dir "$UNSET"` must not reach the player's real progress).
CLI::Validator NotEmpty();
// A whole number from `least` to `most`.
CLI::Validator WholeNumber(long long least, long long most);
// A seed: a whole number from 0 to 18446744073709551615, nothing negative or larger.
CLI::Validator Seed();
// A finite number from `least` to `most` ("nan" and "inf" are refused).
CLI::Validator Number(double least, double most);

}  // namespace kestrava::CommandLineChecks
