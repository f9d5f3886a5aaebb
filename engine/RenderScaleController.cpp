#include "engine/RenderScaleController.h"

#include <algorithm>
#include <cmath>

namespace kestrava {

RenderScaleController::RenderScaleController(Settings settings)
    : settings_(settings),
      recent_(std::max<std::size_t>(settings.judged, 1), 0.0),
      upAfter_(settings.upAfter) {}

float RenderScaleController::Scale(float ceiling) {
    if (!std::isfinite(ceiling) || ceiling <= 0.0f) {
        return ceiling;  // the renderer makes what it can of a broken ceiling; nothing to hold here
    }
    ceiling_ = ceiling;
    // The floor never lifts the scale past the ceiling; a ceiling under the floor is kept as it is.
    const float floor = std::min(settings_.floor, ceiling);
    const int deepest =
        settings_.step > 0.0f ? static_cast<int>(std::floor((ceiling - floor) / settings_.step + 1e-3f)) : 0;
    rung_ = std::clamp(rung_, 0, deepest + 1);
    return std::max(floor, ceiling - static_cast<float>(std::max(rung_ - 1, 0)) * settings_.step);
}

void RenderScaleController::NoteFrame(double milliseconds) {
    if (sinceUp_ > 0 && ++sinceUp_ > 4 * upAfter_) {
        // The last step up has held: the next one may come as soon as the first did.
        sinceUp_ = 0;
        upAfter_ = settings_.upAfter;
    }
    if (settling_ > 0) {
        --settling_;
        return;
    }
    double& slot = recent_[next_];
    if (slot >= settings_.slowAbove) {
        --slowInRecent_;
    }
    slot = milliseconds;
    if (slot >= settings_.slowAbove) {
        ++slowInRecent_;
    }
    next_ = (next_ + 1) % recent_.size();
    quickRun_ = milliseconds < settings_.quickBelow ? quickRun_ + 1 : 0;
    roomyRun_ = milliseconds < settings_.roomyBelow ? roomyRun_ + 1 : 0;

    const std::size_t slowEnough = (recent_.size() + 3) / 4;
    if (slowInRecent_ >= slowEnough) {
        const float floor = std::min(settings_.floor, ceiling_);
        const float scale = ceiling_ - static_cast<float>(std::max(rung_ - 1, 0)) * settings_.step;
        if (rung_ == 0 || scale - settings_.step >= floor - 1e-3f) {
            if (sinceUp_ > 0 && sinceUp_ <= upAfter_) {
                // The step up it takes back came too soon: wait longer before the next try.
                upAfter_ = std::min(upAfter_ * 2, settings_.upAfterMost);
            }
            sinceUp_ = 0;
            Change(rung_ + (rung_ == 0 ? 1 : StepsToFit(scale, floor)));
        }
    } else if ((rung_ > 1 && quickRun_ >= upAfter_) || (rung_ == 1 && roomyRun_ >= upAfter_)) {
        Change(rung_ - 1);
        sinceUp_ = 1;
    }
}

int RenderScaleController::StepsToFit(float scale, float floor) const {
    // Far too slow frames go down several steps at once, so that a scene that starts far over
    // the budget is not drawn slowly for long. The scene's pixels go with the scale squared and
    // the rest of the frame not at all, so the guess errs towards too few steps, never too many.
    double leastSlow = 0.0;
    for (double milliseconds : recent_) {
        if (milliseconds >= settings_.slowAbove && (leastSlow == 0.0 || milliseconds < leastSlow)) {
            leastSlow = milliseconds;
        }
    }
    const double fits = 0.9 * settings_.slowAbove;
    const double wanted = static_cast<double>(scale) * std::sqrt(fits / std::max(leastSlow, fits));
    const auto steps = static_cast<int>(
        std::lround((static_cast<double>(scale) - wanted) / static_cast<double>(settings_.step)));
    const auto room = static_cast<int>(std::floor((scale - floor) / settings_.step + 1e-3f));
    return std::clamp(steps, 1, std::max(room, 1));
}

void RenderScaleController::Change(int rung) {
    rung_ = rung;
    std::fill(recent_.begin(), recent_.end(), 0.0);
    next_ = 0;
    slowInRecent_ = 0;
    quickRun_ = 0;
    roomyRun_ = 0;
    settling_ = settings_.settle;
}

}  // namespace kestrava
