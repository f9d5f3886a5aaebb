#include "platform/desktop/render/ScenePass.h"

#include <cmath>

#include "engine/Burst.h"
#include "engine/Camera.h"
#include "engine/Figure.h"
#include "engine/Frustum.h"
#include "engine/GameObject.h"
#include "engine/Glow.h"
#include "engine/MeshRenderer.h"
#include "engine/ModelLibrary.h"
#include "engine/SceneTint.h"
#include "engine/SkyDome.h"
#include "engine/Transform.h"
#include "engine/WeaponTrail.h"
#include "engine/WindStreaks.h"
#include "engine/World.h"

namespace kestrava {

namespace {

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

bool ScenePass::DrawCamera(World& world, const Camera& camera, float aspect, bool withSky) {
    drew_ = false;
    const ModelLibrary& models = world.Models();
    if (!meshes_.Holds(models)) {
        meshes_.Build(models);
    }
    const Transform& eye = camera.GetGameObject().GetTransform();
    View view;
    view.viewProjection =
        Matrix4::Perspective(camera.UsedFieldOfView(), aspect, camera.UsedNearClip(), camera.UsedFarClip()) *
        camera.ViewMatrix();
    view.position = eye.Position();
    view.right = eye.Right();
    view.up = eye.Up();

    const SceneTint* tint = world.FindComponent<SceneTint>();
    sceneTint_ = tint && tint->IsEnabled() ? tint->color : Color::White();

    transparentVertices_.clear();
    tips_.clear();
    glows_.clear();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // The solid figures and meshes are closed or seen from one side only, so the faces turned
    // away from the camera are left out before they cost the rasteriser anything. Which winding
    // faces the camera depends on whether the view and each object's matrix mirror.
    viewMirrors_ = camera.ViewMatrix().Determinant3() < 0.0f;
    CullBackFaces(cull_);
    UseLit(view, false, true);

    const WeaponTrail* trail = nullptr;
    const SkyDome* skyDome = nullptr;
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
        if (const Glow* glow = object.GetComponent<Glow>(); glow && glow->IsEnabled()) {
            glows_.push_back(glow);
        }
        if (!camera.Sees(object)) {
            continue;
        }
        if (const Figure* figure = object.GetComponent<Figure>(); figure && figure->IsEnabled()) {
            if (const Model* model = models.Find(figure->model)) {
                DrawFigure(*figure, *model);
            }
        }
        if (const WindStreaks* wind = object.GetComponent<WindStreaks>(); wind && wind->IsEnabled()) {
            wind->Fill(world.Clock().time, view.position, windScratch_);
            transparentVertices_.insert(transparentVertices_.end(), windScratch_.begin(), windScratch_.end());
        }
        if (const Burst* burst = object.GetComponent<Burst>(); burst && burst->IsEnabled()) {
            burst->Fill(view.position, windScratch_);
            transparentVertices_.insert(transparentVertices_.end(), windScratch_.begin(), windScratch_.end());
        }
        if (const MeshRenderer* renderer = object.GetComponent<MeshRenderer>()) {
            DrawMesh(*renderer, models, view);
        }
        if (const SkyDome* found = object.GetComponent<SkyDome>(); found && found->IsEnabled() && !skyDome) {
            skyDome = found;
        }
    }
    if (trail) {
        AddTrail(*trail);
    }
    // The glows: at a figure's tip in the cameras that drew the figure, else where they stand.
    const double now = world.Clock().unscaledTime;
    for (const Glow* glow : glows_) {
        if (glow->atTipOf) {
            for (const DrawnTip& tip : tips_) {
                if (tip.figure == glow->atTipOf) {
                    AddGlow(view, glow->DrawnAt(tip.at + glow->offset, view.position), glow->SizeAt(now),
                            glow->color);
                }
            }
        } else if (camera.Sees(glow->GetGameObject())) {
            const Vec3 at = glow->GetGameObject().GetTransform().Position() + glow->offset;
            AddGlow(view, glow->DrawnAt(at, view.position), glow->SizeAt(now), glow->color);
        }
    }
    // A camera that clears to the sky paints the sky whatever its layers.
    if (!skyDome && withSky) {
        skyDome = world.FindComponent<SkyDome>();
    }
    if (skyDome && skyDome->IsEnabled()) {
        if (const Model* model = models.Find(skyDome->model); model && meshes_.Find(*model)) {
            // The dome rides with the camera at the far plane: only what nothing covers is
            // painted, and it is never hazed.
            CullBackFaces(false);  // seen from inside
            UseLit(view, true, false);
            glUniform1f(sky_, 1.0f);
            const Matrix4 sky = Matrix4::TRS(view.position, Quat::Identity(), Vec3::One() * skyDome->radius);
            glUniformMatrix4fv(model_, 1, GL_FALSE, sky.Data());
            glDepthMask(GL_FALSE);
            meshes_.Find(*model)->Draw();
            glDepthMask(GL_TRUE);
            glUniform1f(sky_, 0.0f);
            drew_ = true;
        }
    }
    CullBackFaces(false);  // the trails, the wind and the glows are seen from both sides
    DrawTransparent();
    return drew_;
}

void ScenePass::CullBackFaces(bool on) {
    if (on) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
    }
    culling_ = on;
    frontFace_ = on ? 0 : GL_CCW;
}

void ScenePass::FaceFront(const Matrix4& world) {
    if (!culling_) {
        return;
    }
    // A face wound counter-clockwise seen from outside stays so on the screen unless exactly one
    // of the view and the object mirrors.
    const GLenum front = (world.Determinant3() < 0.0f) != viewMirrors_ ? GL_CW : GL_CCW;
    if (front != frontFace_) {
        glFrontFace(front);
        frontFace_ = front;
    }
}

void ScenePass::Warm() {
    const Color seen{1.0f, 1.0f, 1.0f, 0.5f};
    transparentVertices_ = {Flat({-1.0f, -1.0f, 0.0f}, seen), Flat({1.0f, -1.0f, 0.0f}, seen),
                            Flat({0.0f, 1.0f, 0.0f}, seen)};
    transparent_.Upload(transparentVertices_, true);
    View view;
    view.viewProjection = Matrix4::Identity();
    UseLit(view, false, true);
    glUniformMatrix4fv(model_, 1, GL_FALSE, Matrix4::Identity().Data());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    // Opaque, see-through with depth (a clear material), the sky (no depth written), and the
    // trails and glows (blended, no depth written).
    for (const bool blend : {false, true}) {
        for (const bool depthWrite : {true, false}) {
            if (blend) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            } else {
                glDisable(GL_BLEND);
            }
            glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
            transparent_.Draw();
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    transparentVertices_.clear();
}

void ScenePass::DrawFigure(const Figure& figure, const Model& model) {
    const GpuMesh* mesh = meshes_.Find(model);
    if (!mesh) {
        return;
    }
    PosedParts(figure, model, pose_, partMatrices_);
    drew_ = true;
    if (model.PartCount() == 0) {
        const Matrix4 world = WorldMatrix(figure.GetGameObject().GetTransform());
        glUniformMatrix4fv(model_, 1, GL_FALSE, world.Data());
        FaceFront(world);
        mesh->Draw();
    }
    for (std::size_t i = 0; i < model.PartCount(); ++i) {
        glUniformMatrix4fv(model_, 1, GL_FALSE, partMatrices_[i].Data());
        FaceFront(partMatrices_[i]);
        mesh->Draw(model.PartAt(i).first, model.PartAt(i).count);
    }
    if (const std::size_t tip = model.FindPart(figure.tipPart);
        !figure.tipPart.empty() && tip < model.PartCount()) {
        tips_.push_back({&figure, partMatrices_[tip].MultiplyPoint(figure.tipPoint)});
    }
    if (figure.shadowRadius > 0.0f) {
        AddShadow(figure.GetGameObject().GetTransform().Position(), figure.shadowRadius);
    }
}

void ScenePass::DrawMesh(const MeshRenderer& renderer, const ModelLibrary& models, const View& view) {
    if (!renderer.IsEnabled() || !renderer.sharedMaterial) {
        return;
    }
    const Model* model = models.Find(renderer.mesh);
    const GpuMesh* mesh = model ? meshes_.Find(*model) : nullptr;
    if (!mesh) {
        return;
    }
    const Color c = renderer.sharedMaterial->color;
    const bool clear = c.a < 1.0f;
    glUniform4f(tint_, c.r * sceneTint_.r, c.g * sceneTint_.g, c.b * sceneTint_.b, c.a);
    const Matrix4 world = WorldMatrix(renderer.GetGameObject().GetTransform());
    glUniformMatrix4fv(model_, 1, GL_FALSE, world.Data());
    const bool culling = culling_;
    if (clear) {
        // Through a see-through material its far side shows.
        CullBackFaces(false);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    FaceFront(world);
    if (mesh->Pieces().empty() || !cull_) {
        mesh->Draw();
    } else {
        DrawPiecesInView(*mesh, Frustum(view.viewProjection * world));
    }
    drew_ = true;
    if (clear) {
        glDisable(GL_BLEND);
        CullBackFaces(culling);
    }
    glUniform4f(tint_, sceneTint_.r, sceneTint_.g, sceneTint_.b, sceneTint_.a);
}

void ScenePass::DrawPiecesInView(const GpuMesh& mesh, const Frustum& frustum) {
    // Neighbouring pieces in view go in one draw.
    std::size_t first = 0;
    std::size_t count = 0;
    for (const MeshPiece& piece : mesh.Pieces()) {
        if (!frustum.MayShow(piece.least, piece.most)) {
            continue;
        }
        if (count > 0 && first + count != piece.first) {
            mesh.Draw(first, count);
            count = 0;
        }
        if (count == 0) {
            first = piece.first;
        }
        count += piece.count;
    }
    if (count > 0) {
        mesh.Draw(first, count);
    }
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

void ScenePass::NoteTrailTip(World& world) {
    if (world.Scenes().LoadId() != notedLoad_) {
        tipHistory_.Clear();
        notedLoad_ = world.Scenes().LoadId();
    }
    // The trail follows the tip of the figure that carries it.
    const WeaponTrail* trail = world.FindComponent<WeaponTrail>(true);
    const Figure* figure = trail ? trail->GetGameObject().GetComponentInParent<Figure>() : nullptr;
    if (!figure || !figure->GetGameObject().ActiveInHierarchy()) {
        return;
    }
    const Model* model = world.Models().Find(figure->model);
    if (!model) {
        return;
    }
    if (const std::optional<Vec3> tip = PosedTip(*figure, *model, pose_, partMatrices_)) {
        tipHistory_.Note(world.Clock().time, *tip);
    }
    // Only the frames of the ribbon's living points are wanted again.
    tipHistory_.ForgetBefore(!trail->Points().empty() ? trail->Points().front().laidAt : world.Clock().time);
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
    drew_ = true;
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
