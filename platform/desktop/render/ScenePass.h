#pragma once

#include <vector>

#include "engine/AnimationPose.h"
#include "engine/Matrix4.h"
#include "platform/desktop/render/ArenaModel.h"
#include "platform/desktop/render/BasicMeshes.h"
#include "platform/desktop/render/FigureModel.h"
#include "platform/desktop/render/GpuMesh.h"
#include "platform/desktop/render/ShaderProgram.h"
#include "platform/desktop/render/SpearTipHistory.h"

namespace kestrava {

class Camera;
class GameObject;
class WeaponTrail;
class World;

// Draws what one camera sees of the world: the arena (with its sky, light and fog), the two
// fighters posed by their animators, soft shadows under them, the spear's trail, the wind and
// the small effects (the spear's glow, dust, blood). Objects are known by their names in the
// match scenes; other objects are drawn when they carry a MeshRenderer of a plain mesh.
class ScenePass {
public:
    bool Initialise(std::string& error);
    // Draws `camera`'s view into the bound target of aspect `aspect` (width over height).
    // `withSky` paints the sky first, whatever the camera's layers (a sky clear).
    void DrawCamera(World& world, const Camera& camera, float aspect, bool withSky);
    // Notes where the posed spear's tip is this frame, once a frame before any camera draws, so
    // that the spear's trail is drawn along the tip's path. A new world or scene starts afresh.
    void NoteSpearTip(World& world);

private:
    struct View {
        Matrix4 viewProjection;
        Vec3 position;
        Vec3 right;
        Vec3 up;
    };
    void UseLit(const View& view, bool unlit, bool fog);
    void DrawFigure(const FigureModel& figure, const GameObject& object, bool hero);
    void DrawMesh(const GameObject& object);
    void AddShadow(Vec3 at, float radius);
    void AddGlow(const View& view, Vec3 at, float size, Color color);
    void AddTrail(const WeaponTrail& trail);
    void DrawTransparent();

    ShaderProgram lit_;
    GLint model_ = -1, viewProjection_ = -1, cameraPosition_ = -1, tint_ = -1, unlit_ = -1, fog_ = -1,
          sky_ = -1;
    ArenaModel arena_;
    BasicMeshes basics_;
    FigureModel hero_;
    FigureModel tiger_;
    GpuMesh transparent_;  // trails, wind, shadows and glows of this camera, refilled per camera
    std::vector<MeshVertex> transparentVertices_;
    std::vector<MeshVertex> windScratch_;
    std::vector<PartPose> pose_;
    std::vector<Matrix4> partMatrices_;
    Vec3 spearTip_;
    SpearTipHistory tipHistory_;
    const World* notedWorld_ = nullptr;  // the world and scene load the history belongs to
    std::size_t notedLoads_ = 0;
    std::vector<Vec3> trailScratch_;
    bool heroDrawn_ = false;
    Color sceneTint_ = Color::White();  // the stalemate darkens the world
};

}  // namespace kestrava
