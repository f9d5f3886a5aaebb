#include "platform/desktop/render/ScenePass.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "engine/WeaponTrail.h"
#include "engine/World.h"
#include "platform/desktop/render/FighterFigures.h"

namespace kestrava {

namespace {

// Objects of the match scenes the renderer knows by name.
constexpr std::string_view ArenaName = "Arena";
constexpr std::string_view HeroModelName = "HeroModel";
constexpr std::string_view TigerModelName = "TigerModel";
constexpr std::string_view WindName = "Wind";
constexpr std::string_view SpearGlowName = "SpearGlow";
constexpr std::string_view SpearPowerName = "SpearPower";
constexpr std::string_view DustPuffName = "DustPuff";
constexpr std::string_view BloodSplashName = "BloodSplash";
constexpr std::string_view StalemateBgName = "StalemateBg";

// A warm sun from the upper left behind the hero, a sky-blue fill from above, a sand bounce
// from below, and a distance haze the colour of the horizon. The figures are flat shaded, so
// the light is worked out per vertex (every face has one normal): the software rasteriser then
// only interpolates a colour per pixel. The sky sits at the far plane, drawn last behind all.
constexpr const char* LitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uTint;
uniform float uUnlit;
uniform float uFog;
uniform float uSky;
out vec4 vColor;
const vec3 sunDirection = vec3(-0.45, 0.8, -0.4);
const vec3 sunColor = vec3(1.0, 0.93, 0.8);
const vec3 skyLight = vec3(0.42, 0.48, 0.6);
const vec3 groundLight = vec3(0.4, 0.33, 0.24);
const vec3 fogColor = vec3(0.8, 0.85, 0.88);
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(uModel) * aNormal);
    float sun = max(dot(n, normalize(sunDirection)), 0.0);
    vec3 light = mix(groundLight, skyLight, n.y * 0.5 + 0.5) + sunColor * sun * 0.75;
    vec3 color = mix(aColor.rgb * light, aColor.rgb, uUnlit);
    float distance = length(world.xyz - uCameraPosition) * 0.018;
    float haze = uFog * (1.0 - exp(-distance * distance));
    vColor = vec4(mix(color, fogColor, haze), aColor.a) * uTint;
    gl_Position = uViewProjection * world;
    if (uSky > 0.5) {
        gl_Position.z = gl_Position.w;
    }
}
)";

constexpr const char* LitFragment = R"(#version 330 core
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

Matrix4 WorldMatrix(const Transform& t) { return Matrix4::TRS(t.Position(), t.Rotation(), t.LossyScale()); }

MeshVertex Flat(Vec3 p, Color c) { return {{p.x, p.y, p.z}, {0.0f, 1.0f, 0.0f}, {c.r, c.g, c.b, c.a}}; }

}  // namespace

bool ScenePass::Initialise(std::string& error) {
    if (!lit_.Build("scene", LitVertex, LitFragment, error)) {
        return false;
    }
    model_ = lit_.Uniform("uModel");
    viewProjection_ = lit_.Uniform("uViewProjection");
    cameraPosition_ = lit_.Uniform("uCameraPosition");
    tint_ = lit_.Uniform("uTint");
    unlit_ = lit_.Uniform("uUnlit");
    fog_ = lit_.Uniform("uFog");
    sky_ = lit_.Uniform("uSky");
    arena_.Build();
    BuildHeroFigure(hero_);
    BuildTigerFigure(tiger_);
    basics_.Build();
    transparentVertices_.reserve(4096);
    return true;
}

void ScenePass::UseLit(const View& view, bool unlit, bool fog) {
    lit_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, view.viewProjection.Data());
    glUniform3f(cameraPosition_, view.position.x, view.position.y, view.position.z);
    glUniform4f(tint_, sceneTint_.r, sceneTint_.g, sceneTint_.b, sceneTint_.a);
    glUniform1f(unlit_, unlit ? 1.0f : 0.0f);
    glUniform1f(fog_, fog ? 1.0f : 0.0f);
    glUniform1f(sky_, 0.0f);
}

void ScenePass::DrawCamera(World& world, const Camera& camera, float aspect, bool withSky) {
    const Transform& eye = camera.GetGameObject().GetTransform();
    View view;
    view.viewProjection =
        Matrix4::Perspective(camera.UsedFieldOfView(), aspect, camera.UsedNearClip(), camera.UsedFarClip()) *
        camera.ViewMatrix();
    view.position = eye.Position();
    view.right = eye.Right();
    view.up = eye.Up();

    // The stalemate's backdrop effect turns the light a deep, warm red.
    const GameObject* stalemateBg = world.Find(StalemateBgName);
    sceneTint_ = stalemateBg ? Color{0.85f, 0.55f, 0.5f, 1.0f} : Color::White();

    transparentVertices_.clear();
    heroDrawn_ = false;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);

    const GameObject* arena = world.Find(ArenaName);
    UseLit(view, false, true);
    if (arena && camera.Sees(*arena)) {
        const Matrix4 ground = WorldMatrix(arena->GetTransform());
        glUniformMatrix4fv(model_, 1, GL_FALSE, ground.Data());
        arena_.Ground().Draw();
    }

    const WeaponTrail* trail = nullptr;
    for (const auto& owned : world.Objects()) {
        const GameObject& object = *owned;
        if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
            continue;
        }
        if (const WeaponTrail* found = object.GetComponent<WeaponTrail>(); found && found->IsEnabled()) {
            // A trail belongs to the figure that carries it: it is seen with that figure.
            const Transform* carrier = object.GetTransform().Parent();
            if (camera.Sees(object) || (carrier && camera.Sees(carrier->GetGameObject()))) {
                trail = found;
            }
        }
        if (!camera.Sees(object)) {
            continue;
        }
        if (object.name == HeroModelName) {
            DrawFigure(hero_, object, true);
            AddShadow(object.GetTransform().Position(), 0.45f);
        } else if (object.name == TigerModelName) {
            DrawFigure(tiger_, object, false);
            AddShadow(object.GetTransform().Position(), 0.8f);
        } else if (object.name == WindName) {
            ArenaModel::WindStreaks(world.Clock().unscaledTime, windScratch_);
            transparentVertices_.insert(transparentVertices_.end(), windScratch_.begin(), windScratch_.end());
        } else {
            DrawMesh(object);
        }
    }
    if (trail) {
        AddTrail(*trail);
    }
    // The small effects switched on by the fighters, drawn as soft glows.
    const float pulse = 0.85f + 0.15f * std::sin(static_cast<float>(world.Clock().unscaledTime) * 12.0f);
    for (const auto& [name, color, size] :
         {std::tuple{SpearGlowName, Color{1.0f, 0.9f, 0.5f, 0.7f}, 0.3f},
          std::tuple{SpearPowerName, Color{1.0f, 0.7f, 0.25f, 0.7f}, 0.4f}}) {
        if (const GameObject* effect = world.Find(name); effect && heroDrawn_) {
            AddGlow(view, spearTip_, size * pulse, color);
        }
    }
    if (const GameObject* dust = world.Find(DustPuffName); dust && camera.Sees(*dust)) {
        const Vec3 at = dust->GetTransform().Position();
        AddGlow(view, at + Vec3{0.0f, 0.25f, 0.0f}, 1.2f, Color{0.85f, 0.75f, 0.6f, 0.6f});
    }
    if (const GameObject* blood = world.Find(BloodSplashName); blood && camera.Sees(*blood)) {
        AddGlow(view, blood->GetTransform().Position() + Vec3{0.0f, 0.9f, 0.0f}, 0.7f,
                Color{0.7f, 0.0f, 0.0f, 0.8f});
    }
    if (withSky || (arena && camera.Sees(*arena))) {
        // The sky dome rides with the camera at the far plane: only what nothing covers is
        // painted, and it is never hazed.
        UseLit(view, true, false);
        glUniform1f(sky_, 1.0f);
        const Matrix4 sky = Matrix4::TRS(view.position, Quat::Identity(), Vec3::One() * 100.0f);
        glUniformMatrix4fv(model_, 1, GL_FALSE, sky.Data());
        glDepthMask(GL_FALSE);
        arena_.Sky().Draw();
        glDepthMask(GL_TRUE);
        glUniform1f(sky_, 0.0f);
    }
    DrawTransparent();
}

void ScenePass::DrawFigure(const FigureModel& figure, const GameObject& object, bool hero) {
    const Matrix4 world = WorldMatrix(object.GetTransform());
    pose_.clear();
    if (const Animator* animator = object.GetComponent<Animator>()) {
        animator->SamplePose(pose_);
    }
    figure.PartMatrices(pose_, partMatrices_);
    for (std::size_t i = 0; i < figure.PartCount(); ++i) {
        const Matrix4 model = world * partMatrices_[i];
        glUniformMatrix4fv(model_, 1, GL_FALSE, model.Data());
        figure.DrawPart(i);
    }
    if (hero) {
        const std::size_t spear = figure.FindPart("spear");
        if (spear < figure.PartCount()) {
            spearTip_ = (world * partMatrices_[spear]).MultiplyPoint(HeroSpearTip);
            heroDrawn_ = true;
        }
    }
}

void ScenePass::DrawMesh(const GameObject& object) {
    const MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->IsEnabled() || !renderer->sharedMaterial) {
        return;
    }
    const Color c = renderer->sharedMaterial->color;
    const bool clear = c.a < 1.0f;
    glUniform4f(tint_, c.r * sceneTint_.r, c.g * sceneTint_.g, c.b * sceneTint_.b, c.a);
    const Matrix4 model = WorldMatrix(object.GetTransform());
    glUniformMatrix4fv(model_, 1, GL_FALSE, model.Data());
    if (clear) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    basics_.Draw(renderer->mesh);
    if (clear) {
        glDisable(GL_BLEND);
    }
    glUniform4f(tint_, sceneTint_.r, sceneTint_.g, sceneTint_.b, sceneTint_.a);
}

void ScenePass::AddShadow(Vec3 at, float radius) {
    constexpr int Sides = 16;
    const Color centre{0.0f, 0.0f, 0.0f, 0.35f};
    const Color edge{0.0f, 0.0f, 0.0f, 0.0f};
    const Vec3 ground{at.x, 0.015f, at.z};
    for (int i = 0; i < Sides; ++i) {
        const float a0 = 2.0f * Pi * static_cast<float>(i) / Sides;
        const float a1 = 2.0f * Pi * static_cast<float>(i + 1) / Sides;
        transparentVertices_.push_back(Flat(ground, centre));
        transparentVertices_.push_back(Flat(ground + Vec3{std::sin(a0), 0.0f, std::cos(a0)} * radius, edge));
        transparentVertices_.push_back(Flat(ground + Vec3{std::sin(a1), 0.0f, std::cos(a1)} * radius, edge));
    }
}

void ScenePass::AddGlow(const View& view, Vec3 at, float size, Color color) {
    // A camera-facing diamond fan: bright in the middle, clear at the rim.
    constexpr int Sides = 12;
    const Color rim = color.WithAlpha(0.0f);
    for (int i = 0; i < Sides; ++i) {
        const float a0 = 2.0f * Pi * static_cast<float>(i) / Sides;
        const float a1 = 2.0f * Pi * static_cast<float>(i + 1) / Sides;
        const Vec3 p0 = at + (view.right * std::cos(a0) + view.up * std::sin(a0)) * size;
        const Vec3 p1 = at + (view.right * std::cos(a1) + view.up * std::sin(a1)) * size;
        transparentVertices_.push_back(Flat(at, color));
        transparentVertices_.push_back(Flat(p0, rim));
        transparentVertices_.push_back(Flat(p1, rim));
    }
}

void ScenePass::NoteSpearTip(World& world) {
    const std::size_t loads = world.Scenes().Requests().size();
    if (&world != notedWorld_ || loads != notedLoads_) {
        tipHistory_.Clear();
        notedWorld_ = &world;
        notedLoads_ = loads;
    }
    const GameObject* model = world.Find(HeroModelName);
    if (!model) {
        return;
    }
    if (const std::optional<Vec3> tip = PosedSpearTip(hero_, *model, pose_, partMatrices_)) {
        tipHistory_.Note(world.Clock().time, *tip);
    }
    // Only the frames of the ribbon's living points are wanted again.
    const WeaponTrail* trail = world.FindComponent<WeaponTrail>(true);
    tipHistory_.ForgetBefore(trail && !trail->Points().empty() ? trail->Points().front().laidAt
                                                               : world.Clock().time);
}

void ScenePass::AddTrail(const WeaponTrail& trail) {
    const auto& points = trail.Points();
    if (points.size() < 2) {
        return;
    }
    // Each point is drawn where the posed spear's tip was in the frame that laid it; a point from
    // a frame that was not drawn stays where the trail laid it.
    trailScratch_.clear();
    for (const WeaponTrail::Point& point : points) {
        const Vec3* tip = tipHistory_.At(point.laidAt);
        trailScratch_.push_back(tip ? *tip : point.position);
    }
    // A ribbon from each point down towards the spear's shaft, bright white with a golden edge,
    // narrowing and fading as the points age.
    // A jump between two points (the hero put at a new place on the circle) leaves a gap, not a
    // streak across the arena.
    constexpr float LongestStep = 1.0f;
    const float width = 0.35f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const WeaponTrail::Point& a = points[i - 1];
        const WeaponTrail::Point& b = points[i];
        const Vec3 pa = trailScratch_[i - 1];
        const Vec3 pb = trailScratch_[i];
        if (Distance(pa, pb) > LongestStep) {
            continue;
        }
        const Vec3 downA{0.0f, -width * a.alpha, 0.0f};
        const Vec3 downB{0.0f, -width * b.alpha, 0.0f};
        const Color ca{1.0f, 0.95f, 0.8f, 0.75f * a.alpha};
        const Color cb{1.0f, 0.95f, 0.8f, 0.75f * b.alpha};
        const Color ea{1.0f, 0.7f, 0.2f, 0.0f};
        transparentVertices_.push_back(Flat(pa, ca));
        transparentVertices_.push_back(Flat(pb, cb));
        transparentVertices_.push_back(Flat(pb + downB, ea));
        transparentVertices_.push_back(Flat(pa, ca));
        transparentVertices_.push_back(Flat(pb + downB, ea));
        transparentVertices_.push_back(Flat(pa + downA, ea));
    }
}

void ScenePass::DrawTransparent() {
    if (transparentVertices_.empty()) {
        return;
    }
    transparent_.Upload(transparentVertices_, true);
    lit_.Use();
    glUniform1f(unlit_, 1.0f);
    glUniform1f(fog_, 0.0f);
    const Matrix4 identity = Matrix4::Identity();
    glUniformMatrix4fv(model_, 1, GL_FALSE, identity.Data());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    transparent_.Draw();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace kestrava
