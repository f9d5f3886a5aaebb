#include "platform/desktop/render/PostProcess.h"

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

// A soft blur from five bilinear taps (each the mean of four texels), two thirds of the way to
// grey and a little darker: cheap enough for a software rasteriser.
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

constexpr const char* CompositeFragment = R"(#version 330 core
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
uniform float uVignette;
uniform float uSmoothness;
uniform vec3 uVignetteColor;
uniform float uAspect;
out vec4 fragColor;
void main() {
    vec3 color = texture(uScene, vUv).rgb;
    vec2 d = (vUv - 0.5) * vec2(uAspect, 1.0) / vec2(0.5 * uAspect, 0.5);
    float r = length(d) * 0.7071;
    float edge = smoothstep(0.75 - 0.65 * uSmoothness, 1.0, r);
    fragColor = vec4(mix(color, uVignetteColor, uVignette * edge), 1.0);
}
)";

void MakeColorTarget(GLuint& fbo, GLuint& texture, int width, int height) {
    if (fbo == 0) {
        glGenFramebuffers(1, &fbo);
        glGenTextures(1, &texture);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

PostProcess::~PostProcess() {
    glDeleteFramebuffers(2, sceneFbo_);
    glDeleteTextures(2, sceneColor_);
    glDeleteRenderbuffers(1, &sceneDepth_);
    glDeleteVertexArrays(1, &emptyVao_);
}

bool PostProcess::Initialise(std::string& error) {
    if (!soften_.Build("soften", FullScreenVertex, SoftenFragment, error) ||
        !composite_.Build("composite", FullScreenVertex, CompositeFragment, error)) {
        return false;
    }
    soften_.Use();
    glUniform1i(soften_.Uniform("uScene"), 0);
    softenTexel_ = soften_.Uniform("uTexel");
    composite_.Use();
    glUniform1i(composite_.Uniform("uScene"), 0);
    vignette_ = composite_.Uniform("uVignette");
    smoothness_ = composite_.Uniform("uSmoothness");
    vignetteColor_ = composite_.Uniform("uVignetteColor");
    aspect_ = composite_.Uniform("uAspect");
    glGenVertexArrays(1, &emptyVao_);
    return true;
}

void PostProcess::Resize(int sceneWidth, int sceneHeight, int width, int height) {
    if (sceneWidth != sceneWidth_ || sceneHeight != sceneHeight_) {
        sceneWidth_ = sceneWidth;
        sceneHeight_ = sceneHeight;
        if (sceneDepth_ == 0) {
            glGenRenderbuffers(1, &sceneDepth_);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, sceneWidth, sceneHeight);
        for (int i = 0; i < 2; ++i) {
            MakeColorTarget(sceneFbo_[i], sceneColor_[i], sceneWidth, sceneHeight);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
        }
    }
    width_ = width;
    height_ = height;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void PostProcess::BindScene(int target) const {
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_[target & 1]);
    glViewport(0, 0, sceneWidth_, sceneHeight_);
}

void PostProcess::FullScreen() const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostProcess::Soften(int from) const {
    BindScene(1 - (from & 1));
    soften_.Use();
    glUniform2f(softenTexel_, 1.0f / static_cast<float>(sceneWidth_),
                1.0f / static_cast<float>(sceneHeight_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor_[from & 1]);
    FullScreen();
}

void PostProcess::Composite(int from, float vignette, float smoothness, Color vignetteColor) const {
    BindFrame();
    composite_.Use();
    glUniform1f(vignette_, vignette);
    glUniform1f(smoothness_, smoothness);
    glUniform3f(vignetteColor_, vignetteColor.r, vignetteColor.g, vignetteColor.b);
    glUniform1f(aspect_, static_cast<float>(width_) / static_cast<float>(height_ > 0 ? height_ : 1));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor_[from & 1]);
    FullScreen();
}

void PostProcess::BindFrame() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
}

}  // namespace kestrava
