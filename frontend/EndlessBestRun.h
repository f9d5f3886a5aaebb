#pragma once

#include <string>

#include "engine/Component.h"

namespace kestrava {

class Text;

// The best endless run the game service recorded, on the game-over panel: "Best run: 7
// lockets", read each time the panel shows (the run just ended is posted before). Hidden when
// the service records no runs.
class EndlessBestRun : public Component {
public:
    KESTRAVA_COMPONENT(EndlessBestRun)

    Text* Label = nullptr;  // on this object or another
    std::string Prefix;     // "Best run: "

    void OnEnable() override;
};

}  // namespace kestrava
