#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace kestrava {

class GameObject;
class World;

// Small pieces the game's pop-up panels (the services' leaderboard and achievements, the share
// panel) are made of, laid out on the 1920-unit-wide canvas, centre origin.
namespace PanelKit {

// The whole-screen root of a panel: a canvas above every other, and a dim backdrop that takes
// every tap beside the panel's controls. Returns the backdrop, under which the box goes.
GameObject& Overlay(World& world, const std::string& name, int sortOrder);
// An element of `size` at `position` from its parent's centre.
GameObject& Element(World& world, const std::string& name, GameObject& parent, Vec2 position, Vec2 size);
// A box showing `picture`.
GameObject& Box(World& world, const std::string& name, GameObject& parent, Vec2 position, Vec2 size,
                std::string_view picture);
// A label.
Text& Label(World& world, const std::string& name, GameObject& parent, Vec2 position, Vec2 size,
            std::string_view words, int fontSize, TextAlignment alignment = TextAlignment::MiddleCenter,
            Color color = Color::White());
// A button that sends `operation` to `target` when tapped.
GameObject& Action(World& world, const std::string& name, GameObject& parent, Vec2 position, Vec2 size,
                   std::string_view picture, std::string_view words, GameObject& target,
                   std::string operation);

// The panels' words' colours.
inline constexpr Color Gold{1.0f, 0.82f, 0.35f, 1.0f};
inline constexpr Color Dim{0.72f, 0.72f, 0.72f, 1.0f};
inline constexpr Color Backdrop{0.0f, 0.0f, 0.0f, 0.6f};

}  // namespace PanelKit
}  // namespace kestrava
