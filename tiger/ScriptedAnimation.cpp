#include "tiger/ScriptedAnimation.h"

#include "arena/Arena.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "tiger/TigerNames.h"

namespace kestrava {

void ScriptedAnimation::Start() {
    HT = Arena::instance->Hero;
    ArenaCenter = Arena::instance->ArenaCenter;
    Anim = GetComponentInChildren<Animator>();
    T = &GetTransform();
}

Routine ScriptedAnimation::JumpAndTurnRight() {
    const Vec3 n = Normalize(HT->GetTransform().Position() - ArenaCenter);
    const Vec3 s = Cross(n, Vec3::Up());
    const Vec3 p = ArenaCenter - s * 3.0f;
    T->SetPosition(p);
    T->SetRotation(Quat::LookRotation(ArenaCenter - n * 3.0f - p));
    Anim->SetTrigger(TigerNames::JumpAndTurnRight);
    // Outside a development environment there is no debugger to break into: the request is a
    // log line and the recovery plays on.
    Log::Write("ScriptedAnimation: break requested");
    co_await Seconds(5.0);
    SendMessage(TigerNames::Reset);
}

const MessageTable& ScriptedAnimation::Messages() const {
    static const MessageTable table(
        Component::Messages(),
        {
            Receive<&ScriptedAnimation::JumpAndTurnRight>(TigerNames::JumpAndTurnRight),
        });
    return table;
}

}  // namespace kestrava
