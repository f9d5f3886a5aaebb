/*
 * Reports the first fault of an event, checking the event's own name before its parameters in
 * order, and looks no further.
 */
#include "engine/services/Analytics.h"

#include <set>

namespace kestrava {

std::string FindAnalyticsEventFault(std::string_view name,
                                    const std::vector<AnalyticsParameter>& parameters) {
    if (name.empty()) {
        return "the event has no name";
    }
    // Holds views into `parameters`, which outlives the set, so no name is copied.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string& parameter = parameters[i].name;
        if (parameter.empty()) {
            // Index 0 is reported as parameter 1.
            return "parameter " + std::to_string(i + 1) + " of '" + std::string(name) + "' has no name";
        }
        if (!seen.insert(parameter).second) {
            return "the parameter '" + parameter + "' of '" + std::string(name) + "' is given twice";
        }
    }
    return {};
}

}  // namespace kestrava
