#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace kestrava {

// How a piece of the HUD moves by itself, in real time (the lessons freeze game time).
enum class Motion {
    None,
    Tap,         // a finger pressing down, timed by the object's own animator when it has one
    SwipeUp,     // sliding up and fading, over and over
    SwipeSides,  // sliding left and right
    Pulse,       // breathing in size
};

// One piece of what an object of the match HUD looks like: a picture or a text in a rectangle
// laid out on the 1920-unit-wide reference canvas.
struct LookPiece {
    Vec2 anchor{0.5f, 0.5f};  // the point of the canvas it hangs from, 0..1
    Vec2 pivot{0.5f, 0.5f};   // the point of the piece placed there
    Vec2 offset;              // units from the anchor to the pivot
    Vec2 size{100.0f, 100.0f};
    Vec2 sizeOfCanvas;         // a share of the canvas added to the size (1, 1 covers it)
    std::string_view picture;  // "" for a text piece
    Color color = Color::White();
    std::string_view text;
    float fontSize = 0.0f;  // units; 0 keeps the label's own
    TextAlignment alignment = TextAlignment::MiddleCenter;
    float rotation = 0.0f;  // degrees anticlockwise
    Motion motion = Motion::None;
    bool offsetFromTransform = false;  // add the object's place (its and its parents' local positions)
};

// The look of an object: its first piece is the object's own rectangle (where its image and
// its label go); the others are drawn with it, behind its children.
struct Look {
    std::vector<LookPiece> pieces;
};

// The desktop's look of the match HUD, by object name: the scenes name their HUD objects and
// give them behaviour; where an object has no layout rectangle of its own, this says where it
// sits, which picture it shows and what it reads. An object with a RectTransform keeps its own
// rectangle and takes only the picture and colour from here.
class HudSkin {
public:
    HudSkin();
    // The look of the object called `name`, or null when it has none (it draws nothing unless it
    // has an image or a label of its own).
    const Look* Find(std::string_view name) const;

private:
    // Looked up by string_view, without making a string for each object every frame.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, Look, NameHash, std::equal_to<>> looks_;
};

}  // namespace kestrava
