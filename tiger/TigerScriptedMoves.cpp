#include "arena/Arena.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tiger/Tiger.h"
#include "tiger/TigerNames.h"

// The four recoveries that bring the tiger back to a waiting pose after a leap: a jump-and-turn
// to either side when it landed away from the hero, a stand-and-turn when it landed close. Each
// is started by a trigger; its animation states then call the stages by name with their times.
//
// Throughout: O is the arena's centre, n the direction of the hero seen from O, s = n × up (at a
// right angle to n), and Q = O − 3n the point of the circle opposite the hero.
namespace kestrava {

namespace {
constexpr float CircleRadius = 3.0f;

struct Frame {
    Vec3 n;
    Vec3 s;
    Vec3 q;
};

Frame FrameAround(Vec3 hero) {
    const Vec3 centre = Arena::instance->ArenaCenter;
    const Vec3 n = Normalize(hero - centre);
    return {n, Cross(n, Vec3::Up()), centre - n * CircleRadius};
}
}  // namespace

void Tiger::ScriptedJumpAndTurnRight() { Anim->SetTrigger(TigerNames::JumpAndTurnRight); }
void Tiger::ScriptedJumpAndTurnLeft() { Anim->SetTrigger(TigerNames::JumpAndTurnLeft); }
void Tiger::ScriptedStandAndTurnRight() { Anim->SetTrigger(TigerNames::StandAndTurnRight); }
void Tiger::ScriptedStandAndTurnLeft() { Anim->SetTrigger(TigerNames::StandAndTurnLeft); }

// The tiger is put 3 units to one side of its own centre and runs along the line from 2 units
// behind that point towards Q. Only this starting point uses the tiger's own centre.
void Tiger::JumpAndTurnStage1(float side, float time) {
    const Frame f = FrameAround(HT->GetTransform().Position());
    const Vec3 p = ArenaCenter + f.s * (CircleRadius * side);
    T->SetPosition(p);
    MoveTargetPosition = p + Normalize(f.q - p) * 3.0f;
    T->SetRotation(Quat::LookRotation(f.q - p));
    T->SetPosition(p - T->Forward() * 2.0f);
    TurnTargetRotation = f.n;
    StartMoveToTarget(MoveTargetPosition, 0.0f, time);
}

void Tiger::ScriptedLATR_S1_Start(float time) { JumpAndTurnStage1(-1.0f, time); }
void Tiger::ScriptedLATL_S1_Start(float time) { JumpAndTurnStage1(1.0f, time); }

void Tiger::ScriptedLATR_S2_Start(float time) {
    MoveTargetPosition = MoveTargetPosition + T->Forward();
    StartMoveToTarget(MoveTargetPosition, 0.0f, time);
}

void Tiger::ScriptedLATL_S2_Start(float time) {
    MoveTargetPosition = MoveTargetPosition + T->Forward();
    StartMoveToTarget(MoveTargetPosition, 0.0f, time);
}

// The right variant ends at Q, the left one a unit further along its heading; both are then set
// exactly opposite the hero.
Routine Tiger::ScriptedLATR_S3_Start(float time) {
    MoveTargetPosition = FrameAround(HT->GetTransform().Position()).q;
    StartMoveToTarget(MoveTargetPosition, 0.0f, time);
    co_await JumpAndTurnFinish(time);
}

Routine Tiger::ScriptedLATL_S3_Start(float time) {
    MoveTargetPosition = MoveTargetPosition + T->Forward();
    StartMoveToTarget(MoveTargetPosition, 0.0f, time);
    co_await JumpAndTurnFinish(time);
}

Routine Tiger::JumpAndTurnFinish(float time) {
    co_await Seconds(static_cast<double>(time) + 1.0);
    PlaceAtOppositePosition();
    Reset();
}

// One unit beside Q, facing it, onto Q; the tiger reports ready while it is still sliding.
void Tiger::StandAndTurn(float side, float time) {
    const Frame f = FrameAround(HT->GetTransform().Position());
    MoveTargetPosition = f.q;
    T->SetPosition(f.q + f.s * side);
    T->SetRotation(Quat::LookRotation(f.s * -side));
    TurnTargetRotation = f.n;
    StartMoveToTarget(f.q, 0.0f, time);
    Reset();
}

void Tiger::ScriptedSATL_S1_Start(float time) { StandAndTurn(1.0f, time); }
void Tiger::ScriptedSATR_S1_Start(float time) { StandAndTurn(-1.0f, time); }

}  // namespace kestrava
