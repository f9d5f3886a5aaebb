#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "scenes/MatchSceneValues.h"

namespace kestrava {

class GameObject;
class Image;
class Text;
class World;

// How the match scene puts its HUD elements on the canvas: each gets a rectangle in its parent's
// (the canvas or a laid-out element), and its picture or its label, from the values the scene
// names. The renderer draws what these set and nothing else.

// Lays `object` out in its parent's rectangle (the parent is the canvas or a laid-out panel).
GameObject& Place(GameObject& object, const MatchSceneValues::UiRect& place);
// Stretches `object` over a share of its parent's rectangle.
GameObject& Stretch(GameObject& object, const MatchSceneValues::UiArea& area);
// The picture `object` shows. An image the object has already keeps whether it catches the
// pointer; a new one lets the pointer through, being only a picture.
Image& Show(GameObject& object, std::string_view picture, Color color = Color::White());
// Lays `object` out and gives it its picture.
Image& Paint(GameObject& object, const MatchSceneValues::UiPicture& look);
// Lays `object` out and gives it a label reading `words`.
Text& Write(GameObject& object, const MatchSceneValues::UiLabel& look, std::string_view words);
// A piece of a HUD element drawn with it, a picture or a label, made under `parent`.
GameObject& PictureOf(World& world, const std::string& name, GameObject& parent,
                      const MatchSceneValues::UiPicture& look);
GameObject& LabelOf(World& world, const std::string& name, GameObject& parent,
                    const MatchSceneValues::UiLabel& look, std::string_view words);

}  // namespace kestrava
