#pragma once

#include <string>
#include <string_view>

#include "scenes/FrontendSceneValues.h"

namespace kestrava {

class Button;
class GameObject;
class World;

// The pieces the splash, menu and info screens are built from.

// A button under `parent` at `place`: its picture catches the tap, `label` (none when empty) is
// written on it at `fontSize`, and the tap calls `operation` on `target` (null: the button's own object).
GameObject& FrontendButton(World& world, const std::string& name, GameObject& parent, GameObject* target,
                           std::string_view operation, const FrontendSceneValues::UiRect& place,
                           std::string_view picture, std::string_view label = {}, int fontSize = 0);
// A prompt: hidden, over the whole screen, dimming it and taking every tap that misses its panel;
// its panel at `panel`. Returns the prompt; its panel is its only child.
GameObject& FrontendPrompt(World& world, const std::string& name, GameObject& canvas,
                           const FrontendSceneValues::UiRect& panel);
// The button of a control made by FrontendButton.
Button* ButtonOf(GameObject& control);
// The panel of a prompt made by FrontendPrompt.
GameObject& PanelOf(GameObject& prompt);

}  // namespace kestrava
