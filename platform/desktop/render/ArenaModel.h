#pragma once

#include <vector>

#include "platform/desktop/render/GpuMesh.h"

namespace kestrava {

// The arena as the fighters' world: a sand floor with the circle the fighters walk marked on
// it, a stone ring wall with torches, tiered stands full of spectators, banners, hills and
// trees beyond, and a sky dome. Built once, in the arena object's space; the sky is a separate
// mesh drawn unlit around the camera.
class ArenaModel {
public:
    void Build();
    // Floor, ring, stands and surroundings: one static mesh.
    const GpuMesh& Ground() const { return ground_; }
    // The sky dome, radius 1 about its centre (scaled and centred on the camera by the drawer).
    const GpuMesh& Sky() const { return sky_; }

    // The gust of wind: thin bright streaks blowing across the arena at `time` seconds, into
    // `out` (replacing its contents), for a stream mesh.
    static void WindStreaks(double time, std::vector<MeshVertex>& out);

private:
    GpuMesh ground_;
    GpuMesh sky_;
};

}  // namespace kestrava
