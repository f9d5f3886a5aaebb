#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "camera/ShotNames.h"
#include "camera/Shoulder.h"
#include "camera/TweenTransform.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"

// The director's stalemate shots: the three views beside the hero, the slow-motion look, the
// fixed shots of the winner and the wound effects of a stalemate. The rest of CameraManager is in
// CameraManager.cpp and CameraManagerOverlays.cpp.
namespace kestrava {

namespace {

// A pose the rig tween is asked to reach.
struct View {
    Vec3 position;
    Quat rotation;
};

// The stalemate views stand 2 units from the centre on the hero's side and 2 to one side of a
// hero facing the centre, looking down at a point 1 unit from the centre on the hero's side.
// `side` is +1 for the hero's right, −1 for its left.
View StalemateView(float side, float height, float lookHeight) {
    const Vec3 centre = Arena::instance->ArenaCenter;
    const Vec3 hero = Arena::instance->Hero->GetTransform().Position();
    const Vec3 up = Vec3::Up();
    const Vec3 towardsCentre = Normalize(centre - hero);
    // cross(−n, up) is the right-hand side of a hero facing the centre; cross(n, up) its left.
    const Vec3 right = Normalize(Cross(-towardsCentre, up));
    const Vec3 look = centre - towardsCentre + up * lookHeight;
    const Vec3 position = centre - towardsCentre * 2.0f + right * (2.0f * side) + up * height;
    return {position, Quat::LookRotation(look - position)};
}

// Seconds of game time between the steps of a stalemate wound.
constexpr double WoundStep = 0.5;

// Shows a mark that hides itself after a while, counting its time from now: showing a mark that
// is still shown would leave its old hiding time standing.
void ShowAfresh(GameObject& mark) {
    mark.SetActive(false);
    mark.SetActive(true);
}

}  // namespace

void CameraManager::SwitchToTigerFrontCam() {
    LastShot = ShotNames::SwitchToTigerFrontCam;
    const Transform& tiger = Arena::instance->Tiger->GetTransform();
    const Vec3 facing = tiger.Forward();
    IdleCameraShoulderScript->SetEnabled(false);
    EnableLayeredCamera();
    // 2 units in front of the tiger's face and half a unit up, looking back at it.
    Rig().SetPosition(tiger.Position() + facing * 2.0f + Vec3::Up() * 0.5f);
    Rig().SetRotation(Quat::LookRotation(-facing));
}

void CameraManager::SwitchToHeroStalemateCamera() {
    LastShot = ShotNames::SwitchToHeroStalemateCamera;
    EnableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    PlaceAtAnchor(*HeroStalemateCam);
}

void CameraManager::SwitchToTigerWinStalemateCamera() {
    LastShot = ShotNames::SwitchToTigerWinStalemateCamera;
    EnableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    PlaceAtAnchor(*TigerStalemateCam);
}

void CameraManager::SwitchToTigerFailStalemateCamera() {
    LastShot = ShotNames::SwitchToTigerFailStalemateCamera;
    DisableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    PlaceAtAnchor(*TigerFailStalemateCam);
}

void CameraManager::TweenToStalemateCam1() {
    LastShot = ShotNames::TweenToStalemateCam1;
    BlackFlash();
    const View view = StalemateView(+1.0f, 3.0f, 2.0f);
    DisableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    // A 1.5 s move while the hero walks to its clash point.
    IdleCameraTweenTransformScript->TransformTo(view.position, view.rotation, 0.0f, 1.5f, false);
}

void CameraManager::StalemateSlowmoStart() {
    SetFocusFX(true);
    EnableLayeredCamera();
    SetVignetting(true);
}

void CameraManager::StalemateSlowmoExit() {
    SetFocusFX(false);
    DisableLayeredCamera();
    SetVignetting(false);
}

void CameraManager::SwitchToStalemateCam2() {
    LastShot = ShotNames::SwitchToStalemateCam2;
    const View view = StalemateView(-1.0f, 3.0f, 2.0f);
    DisableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    // Of the stalemate views only this one switches the rig tween back on after DisableTween.
    IdleCameraTweenTransformScript->SetEnabled(true);
    IdleCameraTweenTransformScript->TransformTo(view.position, view.rotation, 0.1f, 0.1f, false);
}

void CameraManager::SwitchToStalemateCam3() {
    LastShot = ShotNames::SwitchToStalemateCam3;
    const View view = StalemateView(+1.0f, 2.5f, 1.5f);
    DisableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    IdleCameraTweenTransformScript->TransformTo(view.position, view.rotation, 0.1f, 0.1f, false);
}

Routine CameraManager::StalemateHurtEffect() {
    SetHeadBob(false);
    HurtOverlay->SetActive(true);
    ShowAfresh(*ClawMark);
    Transform& claw = ClawMark->GetTransform();
    claw.localScale.x = 1.0f;
    co_await Seconds(WoundStep);

    BiteMark->SetActive(true);
    ShakeMainCamera();
    co_await Seconds(WoundStep);

    // The second claw comes from the other paw, the moment the first one hides itself: it gets
    // a full showing of its own whichever of the two comes first in the frame.
    ShowAfresh(*ClawMark);
    claw.localScale.x = -1.0f;
    ShakeMainCamera();
    co_await Seconds(WoundStep);

    SetHeadBob(true);
}

Routine CameraManager::StalemateShakeEffect() {
    SetHeadBob(false);
    ShakeMainCamera();
    co_await Seconds(WoundStep);
    ShakeMainCamera();
    co_await Seconds(WoundStep);
    SetHeadBob(true);
}

Routine CameraManager::TigerStalemateHurtEffect() {
    // The two slashes cross: one down, one across, in an order drawn each time.
    const bool downFirst = GetRandom().Value() < 0.5f;
    GameObject& first = *TigerStalemateSlashes[0];
    GameObject& second = *TigerStalemateSlashes[1];
    const int firstAngle = downFirst ? SlashDown : SlashAcross;
    const int secondAngle = downFirst ? SlashAcross : SlashDown;

    SetHeadBob(false);
    first.SetActive(true);
    TurnAboutZ(first, static_cast<float>(firstAngle));
    ShakeMainCamera();
    co_await Seconds(WoundStep);

    second.SetActive(true);
    TurnAboutZ(second, static_cast<float>(secondAngle));
    ShakeMainCamera();
    co_await Seconds(WoundStep);

    SetHeadBob(true);
}

}  // namespace kestrava
