#pragma once

namespace kestrava {

class GameObject;
class World;

// The services adapter on "__GPG": made by the first scene that needs it and kept across scenes
// from then on, so a later scene finds the one already there and makes none. Returns it.
GameObject& EnsureGameServicesObject(World& world);

}  // namespace kestrava
