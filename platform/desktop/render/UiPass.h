#pragma once

#include <vector>

#include "platform/desktop/render/FontAtlas.h"
#include "platform/desktop/render/PictureLibrary.h"
#include "platform/desktop/render/UiBatch.h"

namespace kestrava {

class GameObject;
class World;
class Canvas;

// Draws every root canvas of the world over the finished picture, in sort order, each object
// before its children: each laid-out element's image with its colour and fill, then its label,
// where its rectangle says. Group alphas multiply into everything; the HUD's hints move by the
// motions the desktop gives them.
class UiPass {
public:
    bool Initialise(std::string& error);
    void Draw(World& world, int width, int height);

    PictureLibrary& Pictures() { return pictures_; }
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

    PictureLibrary pictures_;
    FontAtlas font_;
    UiBatch batch_;
    std::vector<Canvas*> canvases_;
};

}  // namespace kestrava
