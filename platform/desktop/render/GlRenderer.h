#pragma once

#include <memory>
#include <string>

#include "engine/services/ScreenCapture.h"

namespace kestrava {

class World;

// Draws a world with OpenGL 3.3 core (kept to what OpenGL ES 3 also has): the cameras' views of
// the scene, then every canvas on top. Needs a current context on the calling thread for all of
// its life; it never creates or swaps one (the window does).
class GlRenderer {
public:
    GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // Prepares shaders, meshes and the game's pictures on the current context. False, with the
    // reason in `error`, when the context cannot do what the renderer needs.
    bool Initialise(std::string& error);

    // Draws one frame of `world` into the default framebuffer of `width` × `height` pixels. The
    // scene is drawn at `renderScale` of that size into an offscreen target and scaled up, with
    // its edges smoothed on the way when `smoothEdges` (and the scale is below 1). True when the
    // scene was drawn; false when nothing of it showed (a picture covered the screen, or it drew
    // nothing but its clear), so the frame's time owed nothing to the scale.
    bool Render(World& world, int width, int height, float renderScale = 0.75f, bool smoothEdges = true);

    // The picture of the last frame drawn (rows from the top); empty before the first frame.
    Picture LastFrame() const;

    // Whether what cannot show is left out of the scene, as it is unless told otherwise: solid
    // faces turned away from the camera, and the pieces of a large model outside the view.
    // Drawing them too shows the same picture, only slower: a check that every face that shows
    // is wound to face where it is seen from, and that no piece in view is taken for outside.
    void SetCulling(bool on);

private:
    // The passes the driver makes code for ahead of their use: the upscale's, then the scene's.
    static constexpr int WarmPasses = 6;
    void Warm(int pass);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kestrava
