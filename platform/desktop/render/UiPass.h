#pragma once

#include <cstdint>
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
// where its rectangle says. The pictures are the world's (World::Pictures()): the atlas holds
// those the scene's images name, packed when the scene is loaded and again when an image names one
// it lacks (the screen before's pictures go); an image naming a picture the world lacks is not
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
    // Builds the atlas anew for a new scene or library, or when the scene's images name pictures
    // it lacks.
    void KeepAtlasFor(World& world);
    void DrawObject(const GameObject& object, const Frame& frame, int depth);
    void DrawElement(const GameObject& object, const Frame& frame);

    PictureAtlas pictures_;
    // What the atlas was built for: the scene load and the world's components at the time.
    std::uint64_t atlasScene_ = 0;
    std::uint64_t atlasComponents_ = 0;
    // The world's pictures while a frame is drawn, and the pictures its images named that the
    // atlas was not asked for: the frame is drawn again once the atlas has them.
    const PictureLibrary* library_ = nullptr;
    std::vector<std::string> unplaced_;
    // The unknown picture names already reported for the atlas's library, so each is said once.
    std::set<std::string, std::less<>> reported_;
    FontAtlas font_;
    UiBatch batch_;
    std::vector<Canvas*> canvases_;
};

}  // namespace kestrava
