/*
 * Limits a vignette's settings to values a renderer can use, and logs on waking when there is no
 * camera beside it.
 */
#include "engine/Vignette.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Log.h"

namespace kestrava {
namespace {

// Not a number is caught first, as comparisons with it are false.
float Unit(float value) { return std::isnan(value) ? 0.0f : Clamp01(value); }

}  // namespace

float Vignette::Strength() const { return IsActiveAndEnabled() ? Unit(intensity) : 0.0f; }

float Vignette::UsedSmoothness() const { return Unit(smoothness); }

void Vignette::Awake() {
    if (!GetComponent<Camera>()) {
        Log::Write(Describe() + " has no camera on its object: it darkens nothing");
    }
}

}  // namespace kestrava
