#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrava {

// A parameter's value: a whole number (the hero's experience) or a text (an achievement's key).
using AnalyticsValue = std::variant<int, std::string>;

// One named parameter of an event; an event keeps its parameters in the order they were added.
struct AnalyticsParameter {
    std::string name;      // "_HeroXP"
    AnalyticsValue value;  // 1200, or "poster1"

    bool operator==(const AnalyticsParameter&) const = default;
};

enum class AnalyticsResult {
    Sent,          // the service took the event
    InvalidEvent,  // refused: no name, a parameter without a name, or a name used twice
    Failed,        // the service could not take it now (full disk, no connection)
    NotAvailable,  // no analytics service in this build
};

// "Sent", "InvalidEvent", "Failed", "NotAvailable".
constexpr std::string_view AnalyticsResultName(AnalyticsResult result) {
    switch (result) {
        case AnalyticsResult::Sent:
            return "Sent";
        case AnalyticsResult::InvalidEvent:
            return "InvalidEvent";
        case AnalyticsResult::Failed:
            return "Failed";
        case AnalyticsResult::NotAvailable:
            return "NotAvailable";
    }
    return "Unknown";
}

// What is wrong with an event ("the parameter '_Score' is given twice"), or "" when nothing is.
std::string FindAnalyticsEventFault(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

// The service that receives the game's progress reports ("achievement" when one unlocks).
class Analytics {
public:
    virtual ~Analytics() = default;
    // Sends one custom event with its parameters in order; a malformed event is refused.
    virtual AnalyticsResult CustomEvent(std::string_view name,
                                        const std::vector<AnalyticsParameter>& parameters) = 0;
};

// No analytics service: every event is dropped and reported as not available.
class NullAnalytics final : public Analytics {
public:
    AnalyticsResult CustomEvent(std::string_view, const std::vector<AnalyticsParameter>&) override {
        return AnalyticsResult::NotAvailable;
    }
};

}  // namespace kestrava
