/*
 * Turns each analytics event into one call line and a kept copy, then answers with the scripted
 * result or a refusal.
 */
#include "platform/headless/RecordingAnalytics.h"

namespace kestrava {

AnalyticsResult RecordingAnalytics::CustomEvent(std::string_view name,
                                                const std::vector<AnalyticsParameter>& parameters) {
    std::string line = "CustomEvent(" + std::string(name);
    for (const AnalyticsParameter& parameter : parameters) {
        line += ", " + parameter.name + "=";
        if (const int* number = std::get_if<int>(&parameter.value)) {
            line += std::to_string(*number);
        } else {
            line += "\"" + std::get<std::string>(parameter.value) + "\"";
        }
    }
    // The event is recorded and kept before it is checked, so a refused one still shows in Calls()
    // and Events().
    Record(line + ")");
    events_.push_back({std::string(name), parameters});
    return FindAnalyticsEventFault(name, parameters).empty() ? result_ : AnalyticsResult::InvalidEvent;
}

}  // namespace kestrava
