#include "camera/TweenTransform.h"

#include "engine/Transform.h"
#include "engine/World.h"

namespace kestrava {

void TweenTransform::Awake() { T = &GetTransform(); }

void TweenTransform::TransformTo(Vec3 targetPos, Quat targetRotation, float startTime, float endTime,
                                 bool useTimeScale) {
    StartPos = T->Position();
    StartRotation = T->Rotation();
    TargetPos = targetPos;
    TargetRotation = targetRotation;
    UseTimeScale = useTimeScale;
    TotalTime = endTime;
    CurrentTime = startTime;
    Ready = true;
    justRequested_ = true;
}

void TweenTransform::LateUpdate() {
    if (!Ready) {
        return;
    }
    if (!justRequested_) {
        const Time& clock = Clock();
        CurrentTime += UseTimeScale ? clock.deltaTime * clock.timeScale : clock.deltaTime;
    }
    justRequested_ = false;
    // A move of no length (or of a length that is not a number) is a cut, not a division by 0.
    const float s = TotalTime > 0.0f ? Smoothstep(0.0f, 1.0f, CurrentTime / TotalTime) : 1.0f;
    T->SetPosition(StartPos + (TargetPos - StartPos) * s);
    T->SetRotation(Slerp(StartRotation, TargetRotation, s));
    if (s >= 1.0f) {
        Ready = false;
    }
}

}  // namespace kestrava
