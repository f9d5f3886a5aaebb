/*
 * Builds the validators that CLI11 runs on an option's text before the value is stored. Each
 * returns an empty string to accept the text, or a message that becomes the parse error. The
 * numeric ones parse the text themselves, refusing first what is not wholly a number and then what
 * lies outside the limits, so the two mistakes read differently.
 */
#include "app/CommandLineChecks.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/Printable.h"

namespace kestrava::CommandLineChecks {
namespace {

std::string Quoted(const std::string& text) { return "'" + Printable(text) + "'"; }

// A number in the shortest plain form: 1000000, 0.5, 600.
std::string Plain(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

CLI::Validator NotEmpty() {
    return {[](const std::string& text) {
                return text.empty()
                           ? std::string("an empty name is refused: leave the option out for the default")
                           : std::string();
            },
            "NAME"};
}

CLI::Validator WholeNumber(long long least, long long most) {
    const std::string range = std::to_string(least) + " to " + std::to_string(most);
    // The limits and their text are captured by copy, since the validator runs during parsing,
    // after this function has returned.
    return {[least, most, range](const std::string& text) {
                long long value = 0;
                const char* end = text.data() + text.size();
                const auto [stop, error] = std::from_chars(text.data(), end, value);
                // from_chars still reads to the last digit of a number too big for the type, so
                // that error is left for the range message below. With 1 to 100, '12x' stops at
                // the x and fails here, while '500' fails below.
                if (text.empty() || stop != end ||
                    (error != std::errc{} && error != std::errc::result_out_of_range)) {
                    return Quoted(text) + " is not a whole number: give " + range;
                }
                if (error == std::errc::result_out_of_range || value < least || value > most) {
                    return Quoted(text) + " is out of range: give " + range;
                }
                return std::string();
            },
            "INT in [" + range + "]"};
}

CLI::Validator Seed() {
    return {[](const std::string& text) {
                std::uint64_t value = 0;
                const char* end = text.data() + text.size();
                // The unsigned from_chars takes no minus sign, so '-1' is refused as not a seed
                // instead of wrapping round to a huge value.
                const auto [stop, error] = std::from_chars(text.data(), end, value);
                const std::string range = "give a whole number from 0 to " +
                                          std::to_string(std::numeric_limits<std::uint64_t>::max());
                if (text.empty() || stop != end ||
                    (error != std::errc{} && error != std::errc::result_out_of_range)) {
                    return Quoted(text) + " is not a seed: " + range;
                }
                if (error == std::errc::result_out_of_range) {
                    return Quoted(text) + " is too large for a seed: " + range;
                }
                return std::string();
            },
            "SEED"};
}

CLI::Validator Number(double least, double most) {
    const std::string range = Plain(least) + " to " + Plain(most);
    return {[least, most, range](const std::string& text) {
                // strtod reads what the option's own conversion reads (decimal and exponent forms).
                char* stop = nullptr;
                const double value = text.empty() ? 0.0 : std::strtod(text.c_str(), &stop);
                if (text.empty() || stop != text.c_str() + text.size()) {
                    return Quoted(text) + " is not a number: give " + range;
                }
                // Must come before the range test: comparisons with NaN are false, so 'nan' would
                // pass it. '1e999' overflows to infinity and stops here too.
                if (!std::isfinite(value)) {
                    return Quoted(text) + " is not a finite number: give " + range;
                }
                if (value < least || value > most) {
                    return Quoted(text) + " is out of range: give a number from " + range;
                }
                return std::string();
            },
            "NUMBER in [" + range + "]"};
}

}  // namespace kestrava::CommandLineChecks
