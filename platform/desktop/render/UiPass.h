#pragma once

#include <vector>

#include "platform/desktop/render/FontAtlas.h"
#include "platform/desktop/render/HudSkin.h"
#include "platform/desktop/render/PictureLibrary.h"
#include "platform/desktop/render/UiBatch.h"

namespace kestrava {

class GameObject;
class World;
class Canvas;

// Draws every root canvas of the world over the finished picture, in sort order, each object
// before its children: images with their colour and fill, labels, and the pieces the HUD skin
// gives objects that have no picture of their own. Group alphas multiply into everything.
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
    void DrawPiece(const GameObject& object, const LookPiece& piece, const Frame& frame, bool own);

    PictureLibrary pictures_;
    FontAtlas font_;
    HudSkin skin_;
    UiBatch batch_;
    std::vector<Canvas*> canvases_;
};

}  // namespace kestrava
