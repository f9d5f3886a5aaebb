#include "camera/CameraManager.h"
#include "camera/ShotNames.h"

#include "arena/Arena.h"
#include "camera/Shoulder.h"
#include "camera/TweenTransform.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Vignette.h"
#include "engine/World.h"

// The rig and the duel's shots: scene start, the frame (tracking and zoom), the shoulder view,
// the anchor shots, the views from the middle of the arena, the tiger's death, the switches,
// layered mode, the effects switches and the zoom. The stalemate shots are in
// CameraManagerStalemate.cpp; shake, head bob, the hurt effects and the ends of a match in
// CameraManagerOverlays.cpp.
namespace kestrava {

namespace {

// The views from the middle of the arena stand here, whatever the arena's own centre.
constexpr Vec3 MiddleOfArena{0.0f, 1.0f, 0.0f};
// The field of view a reset returns to, degrees.
constexpr float NormalFieldOfView = 60.0f;

// Rig tween requests (start, total), seconds of game time.
// A cut: the move starts at its end and lands at the next late update.
constexpr float CutStart = 0.1f;
constexpr float CutTotal = 0.1f;
// A nearly finished move: 99.97% of the way at once, the rest in 0.01 s.
constexpr float SnapStart = 0.99f;
constexpr float SnapTotal = 1.0f;
// Into the shoulder view: 78.4% of the way at once, settling over 0.3 s.
constexpr float ShoulderStart = 0.7f;
constexpr float ShoulderTotal = 1.0f;
// The side view of a leap, and the move round a dead tiger: full moves.
constexpr float DodgeMoveTotal = 1.0f;
constexpr float TigerDieMoveTotal = 2.0f;

}  // namespace

CameraManager* CameraManager::GetInstance() { return instance; }

void CameraManager::Awake() { instance = this; }

void CameraManager::Start() { StartRoutine(BeginMatch()); }

Routine CameraManager::BeginMatch() {
    IdleCameraShoulderScript = IdleCamera->GetComponent<Shoulder>();
    IdleCameraTweenTransformScript = IdleCamera->GetComponent<TweenTransform>();
    // The shoulder follow takes the fighters at its own start, which has run by the end of the frame.
    co_await EndOfFrame{};
    SwitchToShoulderCamera();
}

void CameraManager::Update() {
    if (IsTrackingHero) {
        LevelLookAt(Arena::instance->Hero->GetTransform().Position());
    }
    if (IsFOVTweening) {
        CurrentFOVTime += Clock().deltaTime;
        // A zoom of no length is at its end at once.
        const float t = FOVTweenDuration > 0.0f ? Clamp01(CurrentFOVTime / FOVTweenDuration) : 1.0f;
        MainCamera->fieldOfView = Smoothstep(FOVStartAmount, FOVAmount, t);
        if (t >= 1.0f) {
            IsFOVTweening = false;
        }
    }
}

void CameraManager::SwitchToShoulderCamera() {
    LastShot = ShotNames::SwitchToShoulderCamera;
    DisableLayeredCamera();
    const ShoulderPose pose = IdleCameraShoulderScript->GetShoulderPositionAndRotation();
    IdleCameraTweenTransformScript->TransformTo(pose.position, pose.rotation, ShoulderStart, ShoulderTotal,
                                                false);
    // The follow is on at once; the tween has the last word until it has settled the rig.
    IdleCameraShoulderScript->SetEnabled(true);
    SetVignetting(false);
}

void CameraManager::SwitchToStabCamera() {
    LastShot = ShotNames::SwitchToStabCamera;
    EnableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    TweenToAnchor(PickAnchor(StabCamTransforms), CutStart, CutTotal);
    SetVignetting(true);
}

void CameraManager::SwitchToJumpAttackCamera() {
    LastShot = ShotNames::SwitchToJumpAttackCamera;
    EnableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    TweenToAnchor(PickAnchor(JumpAttackCamTransforms), CutStart, CutTotal);
    SetVignetting(true);
}

void CameraManager::SwitchToFrontCamera() {
    LastShot = ShotNames::SwitchToFrontCamera;
    IdleCameraShoulderScript->SetEnabled(false);
    TweenToAnchor(PickAnchor(FrontCamTransforms), SnapStart, SnapTotal);
    SetVignetting(false);
}

void CameraManager::SwitchToArenaHeroCamera() {
    LastShot = ShotNames::SwitchToArenaHeroCamera;
    DisableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    PlaceInMiddleOfArena();
    LevelLookAt(Arena::instance->Hero->GetTransform().Position());
}

void CameraManager::SwitchToArenaTigerCamera() {
    LastShot = ShotNames::SwitchToArenaTigerCamera;
    DisableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    PlaceInMiddleOfArena();
    // The tiger's side of the arena as seen from its centre, not from where the rig stands.
    const Vec3 side =
        Normalize(Arena::instance->Tiger->GetTransform().Position() - Arena::instance->ArenaCenter);
    Rig().SetRotation(Quat::LookRotation({side.x, 0.0f, side.z}));
}

void CameraManager::SwitchToHeroDieCamera() {
    LastShot = ShotNames::SwitchToHeroDieCamera;
    DisableLayeredCamera();
    DisableTween();
    PlaceInMiddleOfArena();
    LevelLookAt(Arena::instance->Hero->GetTransform().Position());
}

void CameraManager::SwitchToTigerDieCamera() {
    LastShot = ShotNames::SwitchToTigerDieCamera;
    const Vec3 centre = Arena::instance->ArenaCenter;
    const Vec3 tiger = Arena::instance->Tiger->GetTransform().Position();
    const Vec3 up = Vec3::Up();
    DisableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);

    // Beside the centre, aimed at a point 1 above the tiger...
    Transform& rig = Rig();
    rig.SetPosition(centre + Vec3::Right() * 2.0f + up);
    rig.SetRotation(Quat::LookRotation(tiger - rig.Position() + up));

    // ...then round to stand 1 unit out from the centre towards it, 2 to its side and 2 up.
    const Vec3 towardsTiger = Normalize(tiger - centre);
    const Vec3 side = Normalize(Cross(towardsTiger, up));
    const Vec3 end = centre + towardsTiger + side * 2.0f + up * 2.0f;
    IdleCameraTweenTransformScript->TransformTo(end, Quat::LookRotation(tiger - end + up), 0.0f,
                                                TigerDieMoveTotal, false);
}

void CameraManager::DisableTween() {
    IdleCameraShoulderScript->SetEnabled(false);
    IdleCameraTweenTransformScript->SetEnabled(false);
}

void CameraManager::TrackHero() {
    DisableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    IsTrackingHero = true;
}

void CameraManager::StopTracking() { IsTrackingHero = false; }

void CameraManager::SwitchToTigerRoarCamera() {
    LastShot = ShotNames::SwitchToTigerRoarCamera;
    EnableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    // A rig tween still running overrides this placement at its next late update.
    PlaceAtAnchor(*TigerRoarCamTransform);
}

void CameraManager::SwitchToTigerVictoryCamera() {
    LastShot = ShotNames::SwitchToTigerVictoryCamera;
    EnableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    // The hero's death switched the rig tween off.
    IdleCameraTweenTransformScript->SetEnabled(true);
    TweenToAnchor(*TigerRoarCamTransform, SnapStart, SnapTotal);
}

void CameraManager::TweenToDodgeCamera() {
    LastShot = ShotNames::TweenToDodgeCamera;
    DisableLayeredCamera();
    IdleCameraShoulderScript->SetEnabled(false);
    TweenToAnchor(*DodgeCamTransform, 0.0f, DodgeMoveTotal);
}

Routine CameraManager::TweenToShoulderCamera(float startTime, float duration) {
    LastShot = ShotNames::TweenToShoulderCamera;
    DisableLayeredCamera();
    // The view for where the fighters stand now; they may move during the wait.
    const ShoulderPose pose = IdleCameraShoulderScript->GetShoulderPositionAndRotation();
    IdleCameraTweenTransformScript->TransformTo(pose.position, pose.rotation, startTime, duration, false);
    // The whole duration, so the follow starts `startTime` seconds after the move has ended.
    co_await Seconds(static_cast<double>(duration));
    IdleCameraShoulderScript->SetEnabled(true);
    SetVignetting(false);
}

void CameraManager::DisableLayeredCamera() {
    MainCamera->layerMask = DefaultLayerMask;
    MainCamera->clearMode = ClearMode::SolidColor;
    BgCamera->SetEnabled(false);
}

void CameraManager::EnableLayeredCamera() {
    MainCamera->layerMask = FocusLayer;
    // The background camera's picture stays; the focus layers are drawn over it.
    MainCamera->clearMode = ClearMode::DepthOnly;
    BgCamera->SetEnabled(true);
}

void CameraManager::SetVignetting(bool s) { MainCamera->GetComponent<Vignette>()->SetEnabled(s); }

void CameraManager::SetFocusFX(bool s) { FocusFx->SetActive(s); }

void CameraManager::BlackFlash() { StalemateFlash->SetActive(true); }

void CameraManager::SetFOV(float amount, float startTime, float duration) {
    FOVAmount = amount;
    FOVStartAmount = MainCamera->fieldOfView;
    CurrentFOVTime = startTime;
    FOVTweenDuration = duration;
    IsFOVTweening = true;
}

void CameraManager::ResetFOV() {
    MainCamera->fieldOfView = NormalFieldOfView;
    IsFOVTweening = false;
}

void CameraManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

const MessageTable& CameraManager::Messages() const {
    static const MessageTable table(
        Component::Messages(),
        {
            // The hero, when it has lost a stalemate: the routine runs on the director.
            Receive<&CameraManager::StalemateHurtEffect>(StalemateHurtEffectMessage),
            // The endless panel's restart control.
            Receive<&CameraManager::HideEndlessModeGameOver>(HideEndlessModeGameOverMessage),
        });
    return table;
}

Transform& CameraManager::Rig() const { return IdleCamera->GetTransform(); }

void CameraManager::TweenToAnchor(const GameObject& anchor, float startTime, float endTime) {
    const Transform& pose = anchor.GetTransform();
    IdleCameraTweenTransformScript->TransformTo(pose.Position(), pose.Rotation(), startTime, endTime, false);
}

void CameraManager::PlaceAtAnchor(const GameObject& anchor) {
    Rig().SetPosition(anchor.GetTransform().Position());
    Rig().SetRotation(anchor.GetTransform().Rotation());
}

GameObject& CameraManager::PickAnchor(const std::vector<GameObject*>& anchors) {
    return *anchors[static_cast<std::size_t>(GetRandom().Range(0, static_cast<int>(anchors.size())))];
}

void CameraManager::PlaceInMiddleOfArena() { Rig().SetPosition(MiddleOfArena); }

void CameraManager::LevelLookAt(Vec3 point) {
    Vec3 direction = Normalize(point - Rig().Position());
    direction.y = 0.0f;
    Rig().SetRotation(Quat::LookRotation(direction));
}

}  // namespace kestrava
