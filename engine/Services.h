#pragma once

namespace kestrava {

// The outside services the game reaches through its world. Every member is always set: a world
// starts with stand-ins that do nothing, and a backend installs its own.
struct Services {
};

}  // namespace kestrava
