/*
 * Each time it is enabled, writes the service's best endless run to the label, or empties the
 * label when there is none.
 */
#include "frontend/EndlessBestRun.h"

#include "engine/Services.h"
#include "engine/ui/Text.h"

namespace kestrava {

void EndlessBestRun::OnEnable() {
    if (!Label) {
        return;
    }
    const std::optional<std::int64_t> best = GetServices().gameServices->BestEndlessRun();
    Label->text =
        best ? Prefix + std::to_string(*best) + (*best == 1 ? " locket" : " lockets") : std::string();
}

}  // namespace kestrava
