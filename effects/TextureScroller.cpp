#include "effects/TextureScroller.h"

#include "engine/MeshRenderer.h"
#include "engine/World.h"

namespace kestrava {

void TextureScroller::Awake() { M = GetComponent<MeshRenderer>()->sharedMaterial.get(); }

void TextureScroller::OnEnable() { M->mainTextureOffset = Vec2{0.0f, 0.0f}; }

void TextureScroller::Update() {
    // Multiplied in double: the clock is a double and a float product drifts after a long session.
    M->mainTextureOffset = Vec2{0.0f, static_cast<float>(Clock().time * static_cast<double>(ScrollSpeed))};
}

}  // namespace kestrava
