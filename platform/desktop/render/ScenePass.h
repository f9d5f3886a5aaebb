#pragma once

#include <vector>

#include "engine/AnimationPose.h"
#include "engine/Matrix4.h"
#include "engine/MeshBuilder.h"
#include "platform/desktop/render/GpuMesh.h"
#include "platform/desktop/render/ModelMeshes.h"
#include "platform/desktop/render/ShaderProgram.h"
#include "platform/desktop/render/SpearTipHistory.h"

namespace kestrava {

class Camera;
class Frustum;
class Figure;
class Glow;
class MeshRenderer;
class Model;
class ModelLibrary;
class WeaponTrail;
class World;

// Draws what one camera sees of the world, by the components its objects carry: figures posed
// by their animators with soft shadows under them, mesh renderers with their materials (the
// arena), the sky dome at the far plane, the weapon trail along its figure's tip, wind
// streaks and glows, all in one light with a distance haze that a SceneTint colours. Models come
// from the world's model library; no object is known by its name.
class ScenePass {
public:
    bool Initialise(std::string& error);
    // Draws `camera`'s view into the bound target of aspect `aspect` (width over height).
    // `withSky` paints the sky first, whatever the camera's layers (a sky clear). False when the
    // camera saw nothing to draw, so the target holds only its clear.
    bool DrawCamera(World& world, const Camera& camera, float aspect, bool withSky);
    // Draws a triangle in each of the ways the scene is drawn into the bound target, so that the
    // driver makes its code for them before the first frame.
    void Warm();
    // Notes where the tip of the figure carrying the weapon trail is this frame, once a frame
    // before any camera draws, so that the trail is drawn along the tip's path. A new scene
    // starts afresh.
    void NoteTrailTip(World& world);
    // Whether what cannot show is left out, as it is unless told otherwise: the faces of solid
    // figures and meshes turned away from the camera, and the pieces of a large mesh outside its
    // view. Drawing them changes nothing that shows, only the time.
    void SetCulling(bool on) { cull_ = on; }

private:
    struct View {
        Matrix4 viewProjection;
        Vec3 position;
        Vec3 right;
        Vec3 up;
    };
    void UseLit(const View& view, bool unlit, bool fog);
    struct DrawnTip {
        const Figure* figure = nullptr;
        Vec3 at;
    };
    void DrawFigure(const Figure& figure, const Model& model);
    void DrawMesh(const MeshRenderer& renderer, const ModelLibrary& models, const View& view);
    // Draws the pieces of `mesh` that may show in `frustum` (in the mesh's own coordinates).
    void DrawPiecesInView(const GpuMesh& mesh, const Frustum& frustum);
    void AddShadow(Vec3 at, float radius);
    void AddGlow(const View& view, Vec3 at, float size, Color color);
    void AddTrail(const WeaponTrail& trail);
    void DrawTransparent();
    // Switches the leaving out of back faces on or off for the draws that follow.
    void CullBackFaces(bool on);
    // Makes the winding that faces the camera the front for a draw with model matrix `world`.
    void FaceFront(const Matrix4& world);

    ShaderProgram lit_;
    GLint model_ = -1, viewProjection_ = -1, cameraPosition_ = -1, tint_ = -1, unlit_ = -1, fog_ = -1,
          sky_ = -1;
    ModelMeshes meshes_;
    GpuMesh transparent_;  // trails, wind, shadows and glows of this camera, refilled per camera
    std::vector<MeshVertex> transparentVertices_;
    std::vector<MeshVertex> windScratch_;
    std::vector<PartPose> pose_;
    std::vector<Matrix4> partMatrices_;
    std::vector<DrawnTip> tips_;      // the tips of the figures this camera drew
    std::vector<const Glow*> glows_;  // the glows of this frame's active objects
    SpearTipHistory tipHistory_;
    std::uint64_t notedLoad_ = 0;  // the scene load the history belongs to
    std::vector<Vec3> trailScratch_;
    Color sceneTint_ = Color::White();  // the stalemate darkens the world
    bool drew_ = false;                 // whether this camera drew anything
    bool cull_ = true;          // whether what cannot show is left out (SetCulling)
    bool culling_ = false;      // whether back faces are being left out now
    bool viewMirrors_ = false;  // whether this camera's view turns windings round
    GLenum frontFace_ = GL_CCW;  // the winding set as the front; 0 when not known
};

}  // namespace kestrava
