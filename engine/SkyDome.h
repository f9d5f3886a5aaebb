#pragma once

#include <string>

#include "engine/Component.h"

namespace kestrava {

// A model drawn round the camera at the far plane, behind everything and unlit, never hazed: the
// sky. The cameras that see its object draw it, and so does every camera that clears to the sky.
class SkyDome : public Component {
public:
    KESTRAVA_COMPONENT(SkyDome)

    // The model's name among the game's models ("Sky"), a dome of radius 1 about its centre.
    std::string model;
    // The dome's radius in world units as drawn round the camera.
    float radius = 100.0f;
};

}  // namespace kestrava
