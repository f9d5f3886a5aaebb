/*
 * Hides its object half a second after each activation: OnEnable schedules Destroy under the same
 * name that the message table gives the method.
 */
#include "effects/BiteMark.h"

#include <string>

#include "engine/GameObject.h"

namespace kestrava {

const MessageTable& BiteMark::Messages() const {
    static const MessageTable table(Component::Messages(), {
                                                               Receive<&BiteMark::Destroy>(DestroyOperation),
                                                           });
    return table;
}

void BiteMark::OnEnable() { Invoke(std::string(DestroyOperation), ShownFor); }

void BiteMark::Destroy() { GetGameObject().SetActive(false); }

}  // namespace kestrava
