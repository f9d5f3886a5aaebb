#include "engine/ui/PointerTrigger.h"

namespace kestrava {

void PointerTrigger::Send(const std::string& operation) const {
    if (!operation.empty()) {
        GameObject& receiver = target ? *target : GetGameObject();
        const std::string name = operation;  // the operation may reconfigure this trigger
        receiver.SendMessage(name);
    }
}

}  // namespace kestrava
