#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/desktop/render/FontAtlas.h"
#include "platform/desktop/render/PictureAtlas.h"
#include "platform/desktop/render/UiBatch.h"

namespace kestrava {

class GameObject;
class World;
class Canvas;

// Draws every root canvas of the world over the finished picture, in sort order, each object
// before its children: each laid-out element's image with its colour and fill, then its label,
// where its rectangle says. The pictures are the world's (World::Pictures()), packed into an
// atlas at the first frame that needs them; an image naming a picture the world lacks is not
// drawn, and its name is written to the log once. Group alphas multiply into everything; a
// piece with a UiMotion moves by it.
class UiPass {
public:
    bool Initialise(std::string& error);
    void Draw(World& world, int width, int height);

    const PictureAtlas& Pictures() const { return pictures_; }
    FontAtlas& Font() { return font_; }

private:
    struct Frame {
        Vec2 screen;         // pixels
        Vec2 canvasSize;     // reference units
        float scale = 1.0f;  // pixels per unit
        double realTime = 0.0;
    };
    void DrawObject(const GameObject& object, const Frame& frame, int depth);
    void DrawElement(const GameObject& object, const Frame& frame);

    PictureAtlas pictures_;
    // The unknown picture names already reported for the atlas's library, so each is said once.
    std::set<std::string, std::less<>> reported_;
    FontAtlas font_;
    UiBatch batch_;
    std::vector<Canvas*> canvases_;
};

}  // namespace kestrava
