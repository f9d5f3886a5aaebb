#pragma once

#include <string>

#include "engine/services/Analytics.h"

namespace kestrava {

// The desktop's analytics: every event becomes one JSON object on its own line, appended to a
// file in the data folder (analytics.jsonl), with the parameters in their order and each one's
// kind, for example
//   {"event":"achievement","parameters":[{"name":"_HeroXP","kind":"integer","value":1200},
//    {"name":"_Ach_Unlocked","kind":"string","value":"knife"}]}
class JsonLinesAnalytics final : public Analytics {
public:
    explicit JsonLinesAnalytics(std::string path) : path_(std::move(path)) {}

    AnalyticsResult CustomEvent(std::string_view name,
                                const std::vector<AnalyticsParameter>& parameters) override;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace kestrava
