#pragma once

#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "platform/headless/CallRecorder.h"

namespace kestrava {

// Analytics for tests: keeps every event and answers with a scripted result. A malformed event
// is refused as the real service would refuse it. Call lines quote text values, so a text "0"
// and the number 0 differ: CustomEvent(achievement, _HeroXP=40, _Ach_Knife="0").
class RecordingAnalytics final : public Analytics, public CallRecorder {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    AnalyticsResult CustomEvent(std::string_view name,
                                const std::vector<AnalyticsParameter>& parameters) override;

    // The result well-formed events get: Sent unless set.
    void SetResult(AnalyticsResult result) { result_ = result; }
    // The events received, well-formed or not, in order.
    const std::vector<Event>& Events() const { return events_; }

private:
    AnalyticsResult result_ = AnalyticsResult::Sent;
    std::vector<Event> events_;
};

}  // namespace kestrava
