#include "camera/ShotFraming.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "camera/CameraManager.h"
#include "camera/ShotNames.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace kestrava {

ShotSubjects SubjectsOf(std::string_view shot) {
    namespace S = ShotNames;
    // The views from the middle of the arena look at the one fighter they follow, wherever the
    // other stands; the tiger's roar, victory, death and wounds are the tiger's alone.
    static const std::map<std::string_view, ShotSubjects> subjects{
        {S::SwitchToArenaHeroCamera, ShotSubjects::Hero},
        {S::SwitchToHeroDieCamera, ShotSubjects::Hero},
        {S::SwitchToArenaTigerCamera, ShotSubjects::Tiger},
        {S::SwitchToTigerDieCamera, ShotSubjects::Tiger},
        {S::SwitchToTigerRoarCamera, ShotSubjects::Tiger},
        {S::SwitchToTigerVictoryCamera, ShotSubjects::Tiger},
        {S::SwitchToTigerFrontCam, ShotSubjects::Tiger},
        {S::SwitchToTigerFailStalemateCamera, ShotSubjects::Tiger},
    };
    const auto found = subjects.find(shot);
    return found == subjects.end() ? ShotSubjects::Both : found->second;
}

bool ShotFraming::Extend(const Body& body, float nearClip, float& lo, float& hi) const {
    const Transform& eye = GetTransform();
    const Quat toEye = Inverse(eye.Rotation());
    const Transform& model = body.model->GetTransform();
    const Vec3 scale = model.LossyScale();
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{(corner & 1) ? body.max.x : body.min.x, (corner & 2) ? body.max.y : body.min.y,
                         (corner & 4) ? body.max.z : body.min.z};
        const Vec3 world = model.Position() +
                           model.Rotation() * Vec3{local.x * scale.x, local.y * scale.y, local.z * scale.z};
        const Vec3 seen = toEye * (world - eye.Position());
        if (seen.z <= nearClip) {
            return false;
        }
        const float angle = std::atan2(seen.x, seen.z) * Rad2Deg;
        lo = std::min(lo, angle);
        hi = std::max(hi, angle);
    }
    return true;
}

void ShotFraming::AskWidth(float degrees) {
    WidthAsked = degrees;
    for (Camera* camera : Cameras) {
        camera->leastWidthOfView = degrees;
    }
}

void ShotFraming::LateUpdate() {
    Transform& t = GetTransform();
    t.localRotation = Quat::Identity();
    Turn = 0.0f;
    AskWidth(0.0f);
    if (Cameras.empty() || !Director || Director->LastShot.empty()) {
        return;
    }
    const Camera& lens = *Cameras.front();
    const float aspect = lens.Aspect();
    if (!(aspect < ActsBelowAspect)) {
        return;
    }

    // The horizontal angles the subjects take, seen along the shot's own look. A fighter its winner
    // has hidden, or one partly behind the camera, is not framed: no turn would bring it in.
    const ShotSubjects subjects = SubjectsOf(Director->LastShot);
    float lo = 1e9f;
    float hi = -1e9f;
    bool any = false;
    const auto frame = [&](const Body& body) {
        if (body.model && body.model->ActiveInHierarchy()) {
            float bodyLo = lo;
            float bodyHi = hi;
            if (Extend(body, lens.UsedNearClip(), bodyLo, bodyHi)) {
                lo = bodyLo;
                hi = bodyHi;
                any = true;
            }
        }
    };
    if (subjects != ShotSubjects::Tiger) {
        frame(Hero);
    }
    if (subjects != ShotSubjects::Hero) {
        frame(Tiger);
    }
    if (!any) {
        return;
    }

    // Half the picture's width, degrees, as the shot's own lens shows it on this screen.
    const float halfView = std::atan(std::tan(lens.UsedFieldOfView() * Deg2Rad * 0.5f) * aspect) * Rad2Deg;
    const float room = halfView - Margin;
    float turn = 0.5f * (lo + hi);
    if (hi - lo <= 2.0f * room) {
        // Any turn in [hi − room, lo + room] holds both sides: the one nearest the shot's own look.
        turn = std::clamp(0.0f, hi - room, lo + room);
    }
    turn = std::clamp(turn, -MostTurn, MostTurn);
    const float needed = std::max(hi - turn, turn - lo) + Margin;
    if (needed > halfView) {
        AskWidth(std::min(2.0f * needed, std::max(WidestWidthOfView, 2.0f * halfView)));
    }
    Turn = turn;
    t.localRotation = Quat::Euler(0.0f, turn, 0.0f);
}

}  // namespace kestrava
