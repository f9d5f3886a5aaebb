#pragma once

#include <cstdint>
#include <map>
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
class PictureLibrary;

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
    // Lays out every canvas of `world` on a screen of `width` × `height` pixels, ready to draw.
    // True when an opaque picture covers the whole screen: nothing beneath it shows, so the scene
    // need not be drawn.
    bool Collect(World& world, int width, int height);
    // Whether the HUD begins with pictures that go under a layered camera's focus layer
    // (Image::underFocusLayer) not drawn yet.
    bool HasBackgroundLead() const { return backgroundEnd_ > drawnTo_ && !covered_; }
    // Draws those leading pictures into the bound framebuffer, the softened background at the
    // blur's size, as they lie on a screen of `width` × `height` pixels; the flushes after it
    // leave them out.
    void FlushBackgroundLead(int width, int height);
    // Whether the HUD begins with soft pictures (Image::soft) that the scene's picture can take,
    // not drawn yet.
    bool HasSoftLead() const { return softEnd_ > drawnTo_ && !covered_; }
    // Draws those leading soft pictures into the bound framebuffer, the scene's target at its
    // own size, as they lie on a screen of `width` × `height` pixels; Flush then leaves them out.
    void FlushSoftLead(int width, int height);
    // Draws what Collect laid out and no flush before it drew into the bound framebuffer,
    // leaving out what a covering picture hides.
    void Flush(int width, int height);
    // Draws one of each of its kinds of quad into the bound framebuffer (see UiBatch::Warm).
    void Warm() { batch_.Warm(); }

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
    // Whether every pixel of the world's picture of that name is opaque (asked once a picture).
    bool Opaque(const std::string& picture);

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
    const PictureLibrary* opaqueLibrary_ = nullptr;  // the library `opaque_` was asked of
    std::uint64_t libraryVersion_ = 0;
    std::map<std::string, bool, std::less<>> opaque_;
    std::size_t coverFrom_ = 0;  // the first vertex of the last picture that covers the screen
    bool covered_ = false;
    // The pictures under the focus layer drawn before anything else, and the soft pictures
    // drawn before anything sharp: the vertices each run ends at, and whether anything outside
    // the run has been laid out yet. The lead ends inside the soft run.
    std::size_t backgroundEnd_ = 0;
    bool frontSeen_ = false;
    std::size_t softEnd_ = 0;
    bool sharpSeen_ = false;
    // The vertices drawn already this frame, by the flushes of the leads.
    std::size_t drawnTo_ = 0;
};

}  // namespace kestrava
