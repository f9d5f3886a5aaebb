#include "effects/AutoDisable.h"

#include <string>

#include "engine/GameObject.h"

namespace kestrava {

const MessageTable& AutoDisable::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&AutoDisable::Destroy>(DestroyOperation),
                                    });
    return table;
}

// The scheduled call belongs to this component: deactivating the object ends it, so each
// activation counts its own time.
void AutoDisable::OnEnable() { Invoke(std::string(DestroyOperation), Timeout); }

void AutoDisable::Destroy() { GetGameObject().SetActive(false); }

}  // namespace kestrava
