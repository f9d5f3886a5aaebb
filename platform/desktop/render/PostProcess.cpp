#include "platform/desktop/render/PostProcess.h"

#include <algorithm>
#include <string>

namespace kestrava {

namespace {

// One triangle that covers the screen, made from the vertex index alone.
constexpr const char* FullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A rectangle over the whole target, as a strip of two triangles: the software rasteriser sees
// an axis-aligned rectangle and, for a plain copy between targets of the window's byte order
// without a depth buffer, fills it by its quick path (one big triangle would not be taken).
constexpr const char* RectangleVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The plain scaled copy, a bilinear tap a pixel and nothing else done to it: anything more in
// the shader and the quick path is not taken.
constexpr const char* CopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
out vec4 fragColor;
void main() {
    fragColor = texture(uSource, vUv);
}
)";

// A soft blur from five bilinear taps (each the mean of four texels), two thirds of the way to
// grey and a little darker, written at a third of the scene's width and height and scaled back
// up: cheap enough for a software rasteriser. The taps reach 1.5 uTexel from the middle.
constexpr const char* SoftenFragment = R"(#version 330 core
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
    vec2 d = uTexel * 1.5;
    vec3 color = texture(uScene, vUv).rgb * 0.2
        + texture(uScene, vUv + vec2(d.x, d.y)).rgb * 0.2
        + texture(uScene, vUv + vec2(-d.x, d.y)).rgb * 0.2
        + texture(uScene, vUv + vec2(d.x, -d.y)).rgb * 0.2
        + texture(uScene, vUv + vec2(-d.x, -d.y)).rgb * 0.2;
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(color, vec3(grey), 0.65) * 0.85, 1.0);
}
)";

// What the upscale's composite and the vignette's own pass share: how far a pixel goes towards
// the vignette's colour, nothing out to 0.75 - 0.65 smoothness from the middle (r, the distance
// across the screen from -1 to 1 each way times 0.7071) and all of uVignette at the corners.
constexpr const char* VignetteShared = R"(
precision mediump float;
in vec2 vUv;
uniform float uVignette;
uniform float uSmoothness;
uniform vec3 uVignetteColor;
uniform float uAspect;
out vec4 fragColor;
float VignetteAt(vec2 uv) {
    vec2 d = (uv - 0.5) * vec2(uAspect, 1.0) / vec2(0.5 * uAspect, 0.5);
    float r = length(d) * 0.7071;
    return uVignette * smoothstep(0.75 - 0.65 * uSmoothness, 1.0, r);
}
)";

// The upscale when something changes the picture on the way: the vignette, and in its second
// build the edge filter. The filter looks at four taps around the pixel (each the mean of four
// scene texels), finds the direction an edge runs in from their brightness and blends two taps
// along it; a blend that leaves the range of the neighbourhood (a thin line or a corner, not an
// edge) keeps the pixel as it was. Seven taps in all, where the plain upscale takes one: the
// software rasteriser runs both sides of a branch, so the filter is a build of its own.
constexpr const char* CompositeBody = R"(
uniform sampler2D uScene;
uniform vec2 uSceneTexel;
void main() {
    vec3 color = texture(uScene, vUv).rgb;
#ifdef SMOOTH_EDGES
    const vec3 toLuma = vec3(0.299, 0.587, 0.114);
    vec2 t = uSceneTexel * 0.5;
    float nw = dot(texture(uScene, vUv + vec2(-t.x, t.y)).rgb, toLuma);
    float ne = dot(texture(uScene, vUv + vec2(t.x, t.y)).rgb, toLuma);
    float sw = dot(texture(uScene, vUv + vec2(-t.x, -t.y)).rgb, toLuma);
    float se = dot(texture(uScene, vUv + vec2(t.x, -t.y)).rgb, toLuma);
    float middle = dot(color, toLuma);
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 0.0078125);
    vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -4.0, 4.0) * uSceneTexel;
    vec3 blended = 0.5 * (texture(uScene, vUv - reach * 0.3333).rgb + texture(uScene, vUv + reach * 0.3333).rgb);
    float lumaBlended = dot(blended, toLuma);
    float lowest = min(middle, min(min(nw, ne), min(sw, se)));
    float highest = max(middle, max(max(nw, ne), max(sw, se)));
    color = lumaBlended < lowest || lumaBlended > highest ? color : blended;
#endif
    fragColor = vec4(mix(color, uVignetteColor, VignetteAt(vUv)), 1.0);
}
)";

// The vignette on its own, laid over the scene's target at the scene's size: the colour to
// darken towards, with the share of it as the alpha. Its ramp is gentle enough to lose nothing
// when the scene is scaled up, and a quarter of the window's pixels at half the scale cost far
// less than the composite shader's pass over the whole window instead of the plain copy.
constexpr const char* VignetteBody = R"(
void main() {
    fragColor = vec4(uVignetteColor, VignetteAt(vUv));
}
)";

// The vignette's ring: the screen less an octagon inside the circle where the vignette is still
// nothing, so that the middle of the picture, a third of it or more, costs no blending at all.
// Eight segments round the middle, two triangles each, from the octagon's corners at uHole
// (across the screen from -1 to 1) out to the screen's edge in the same directions; the edges'
// midpoints and the corners are among those, so the segments' outer sides run along the edge.
constexpr const char* VignetteRingVertex = R"(#version 330 core
uniform float uHole;
out vec2 vUv;
void main() {
    const int corners[6] = int[6](0, 1, 3, 0, 3, 2);  // bit 0: on the edge; bit 1: the next corner
    int corner = corners[gl_VertexID % 6];
    float angle = float(gl_VertexID / 6 + corner / 2) * 0.7853982;
    vec2 direction = vec2(cos(angle), sin(angle));
    vec2 p = (corner & 1) == 1 ? direction / max(abs(direction.x), abs(direction.y)) : direction * uHole;
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

void MakeColorTarget(GLuint& fbo, GLuint& texture, int width, int height) {
    if (fbo == 0) {
        glGenFramebuffers(1, &fbo);
        glGenTextures(1, &texture);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, TargetInternalFormat, width, height, 0, TargetPixelFormat,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

// A target's width or height, a pixel short of a power of two. The software rasteriser makes
// its code for sampling a texture anew for one whose side is a power of two (it takes a quicker
// way to wrap it): the first frame that softened a background of 256 pixels, at 0.6 of a
// 1280-pixel window, took 40 ms more than the warmed passes let it expect. A pixel less is
// not seen.
int OffPowersOfTwo(int side) { return side > 2 && (side & (side - 1)) == 0 ? side - 1 : side; }

// A colour target with a depth buffer of its own, for drawing a scene into.
void MakeDepthTarget(GLuint& fbo, GLuint& texture, GLuint& depth, int width, int height) {
    if (depth == 0) {
        glGenRenderbuffers(1, &depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    MakeColorTarget(fbo, texture, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

}  // namespace

PostProcess::~PostProcess() {
    glDeleteFramebuffers(1, &sceneFbo_);
    glDeleteFramebuffers(1, &sceneColorFbo_);
    glDeleteTextures(1, &sceneColor_);
    glDeleteFramebuffers(1, &softFbo_);
    glDeleteTextures(1, &softColor_);
    glDeleteFramebuffers(1, &backgroundFbo_);
    glDeleteTextures(1, &backgroundColor_);
    glDeleteRenderbuffers(1, &backgroundDepth_);
    glDeleteRenderbuffers(1, &sceneDepth_);
    glDeleteVertexArrays(1, &emptyVao_);
}

bool PostProcess::Initialise(std::string& error) {
    if (!copy_.Build("copy", RectangleVertex, CopyFragment, error) ||
        !soften_.Build("soften", FullScreenVertex, SoftenFragment, error) ||
        !composite_[0].Build("composite", FullScreenVertex,
                             (std::string(WrittenShaderVersion) + VignetteShared + CompositeBody).c_str(),
                             error) ||
        !composite_[1].Build(
            "edge-smoothing composite", FullScreenVertex,
            (std::string(WrittenShaderVersion) + "#define SMOOTH_EDGES 1\n" + VignetteShared + CompositeBody)
                .c_str(),
            error) ||
        !vignette_.Build("vignette", VignetteRingVertex,
                         (std::string(WrittenShaderVersion) + VignetteShared + VignetteBody).c_str(),
                         error)) {
        return false;
    }
    soften_.Use();
    glUniform1i(soften_.Uniform("uScene"), 0);
    softenTexel_ = soften_.Uniform("uTexel");
    for (int i = 0; i < 2; ++i) {
        CompositeUniforms& c = compositeUniforms_[i];
        composite_[i].Use();
        glUniform1i(composite_[i].Uniform("uScene"), 0);
        c.vignette = composite_[i].Uniform("uVignette");
        c.smoothness = composite_[i].Uniform("uSmoothness");
        c.vignetteColor = composite_[i].Uniform("uVignetteColor");
        c.aspect = composite_[i].Uniform("uAspect");
        c.sceneTexel = composite_[i].Uniform("uSceneTexel");
    }
    vignette_.Use();
    vignetteUniforms_.vignette = vignette_.Uniform("uVignette");
    vignetteUniforms_.smoothness = vignette_.Uniform("uSmoothness");
    vignetteUniforms_.vignetteColor = vignette_.Uniform("uVignetteColor");
    vignetteUniforms_.aspect = vignette_.Uniform("uAspect");
    vignetteHole_ = vignette_.Uniform("uHole");
    glGenVertexArrays(1, &emptyVao_);
    return true;
}

void PostProcess::Resize(int sceneWidth, int sceneHeight, int width, int height) {
    sceneWidth = OffPowersOfTwo(sceneWidth);
    sceneHeight = OffPowersOfTwo(sceneHeight);
    if (sceneWidth != sceneWidth_ || sceneHeight != sceneHeight_) {
        sceneWidth_ = sceneWidth;
        sceneHeight_ = sceneHeight;
        MakeDepthTarget(sceneFbo_, sceneColor_, sceneDepth_, sceneWidth, sceneHeight);
        // The same colour without the depth, for the softened copy to be drawn into: a target
        // with a depth buffer keeps the rasteriser off its quick path for copies.
        if (sceneColorFbo_ == 0) {
            glGenFramebuffers(1, &sceneColorFbo_);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, sceneColorFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
        // The blur's size: what it softens shows no detail finer than this once blurred, and a
        // background drawn to be softened costs its triangles more than its pixels here.
        softWidth_ = OffPowersOfTwo(std::max(1, sceneWidth / SoftDivisor));
        softHeight_ = OffPowersOfTwo(std::max(1, sceneHeight / SoftDivisor));
        MakeColorTarget(softFbo_, softColor_, softWidth_, softHeight_);
        MakeDepthTarget(backgroundFbo_, backgroundColor_, backgroundDepth_, softWidth_, softHeight_);
    }
    width_ = width;
    height_ = height;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void PostProcess::BindScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glViewport(0, 0, sceneWidth_, sceneHeight_);
}

void PostProcess::FullScreen() const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostProcess::CopyOver(GLuint source) const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    copy_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void PostProcess::Soften() const { SoftenInto(sceneColor_); }

void PostProcess::BindBackground() const {
    glBindFramebuffer(GL_FRAMEBUFFER, backgroundFbo_);
    glViewport(0, 0, softWidth_, softHeight_);
}

void PostProcess::SoftenBackground() const { SoftenInto(backgroundColor_); }

void PostProcess::SoftenInto(GLuint source) const {
    glBindFramebuffer(GL_FRAMEBUFFER, softFbo_);
    glViewport(0, 0, softWidth_, softHeight_);
    soften_.Use();
    // The taps reach three quarters of a texel of the blur's target, from a background of that
    // size or from the whole scene alike: just far enough that no step of the small picture
    // survives the scaling up.
    glUniform2f(softenTexel_, 0.5f / static_cast<float>(softWidth_), 0.5f / static_cast<float>(softHeight_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    FullScreen();
}

void PostProcess::ScaleUpSoftened() const {
    // Back up to the scene's size in the scene's target (the blur has read all it needs of it),
    // where the focus layer is drawn over it.
    glBindFramebuffer(GL_FRAMEBUFFER, sceneColorFbo_);
    glViewport(0, 0, sceneWidth_, sceneHeight_);
    CopyOver(softColor_);
    BindScene();
}

void PostProcess::Composite(float vignette, float smoothness, Color vignetteColor, bool smoothEdges) const {
    if (vignette <= 0.0f && !smoothEdges) {
        // Nothing changes on the way: the plain copy, the rasteriser's quickest upscale.
        BindFrame();
        CopyOver(sceneColor_);
        return;
    }
    BindFrame();
    const int build = smoothEdges ? 1 : 0;
    const CompositeUniforms& c = compositeUniforms_[build];
    composite_[build].Use();
    glUniform2f(c.sceneTexel, 1.0f / static_cast<float>(sceneWidth_),
                1.0f / static_cast<float>(sceneHeight_));
    glUniform1f(c.vignette, vignette);
    glUniform1f(c.smoothness, smoothness);
    glUniform3f(c.vignetteColor, vignetteColor.r, vignetteColor.g, vignetteColor.b);
    glUniform1f(c.aspect, static_cast<float>(width_) / static_cast<float>(height_ > 0 ? height_ : 1));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor_);
    FullScreen();
}

void PostProcess::VignetteScene(float vignette, float smoothness, Color vignetteColor) const {
    BindScene();
    vignette_.Use();
    glUniform1f(vignetteUniforms_.vignette, vignette);
    glUniform1f(vignetteUniforms_.smoothness, smoothness);
    glUniform3f(vignetteUniforms_.vignetteColor, vignetteColor.r, vignetteColor.g, vignetteColor.b);
    glUniform1f(vignetteUniforms_.aspect,
                static_cast<float>(sceneWidth_) / static_cast<float>(sceneHeight_ > 0 ? sceneHeight_ : 1));
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The scene's alpha stays as it is: only its colour goes towards the vignette's.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // The vignette is nothing out to r = 0.75 - 0.65 smoothness from the middle, r being the
    // distance across the screen (-1 to 1 each way) times 0.7071; the octagon's corners lie a
    // little inside that circle, and never past the screen's edge.
    const float nothingWithin = (0.75f - 0.65f * std::clamp(smoothness, 0.0f, 1.0f)) / 0.7071f;
    glUniform1f(vignetteHole_, std::clamp(nothingWithin * 0.98f, 0.0f, 1.0f));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 48);
    glDisable(GL_BLEND);
}

void PostProcess::ClearFrame(Color color) const {
    BindFrame();
    glClearColor(color.r, color.g, color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void PostProcess::Warm(int pass) {
    switch (pass) {
        case 0:
            Soften();  // the blur and the scaled copy back up
            ScaleUpSoftened();
            break;
        case 1:
            Composite(0.5f, 0.4f, Color::Black(), false);
            break;
        case 2:
            Composite(0.5f, 0.4f, Color::Black(), true);
            break;
        case 3:
            VignetteScene(0.5f, 0.4f, Color::Black());
            break;
        default:
            Composite(0.0f, 0.4f, Color::Black(), false);  // the plain scaled copy
            break;
    }
}

void PostProcess::BindFrame() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
}

}  // namespace kestrava
