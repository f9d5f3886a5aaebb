#include "arena/HealthUI.h"

#include "engine/GameObject.h"

namespace kestrava {

void HealthUI::Start() { UpdateHealth(MaxHealth); }

void HealthUI::UpdateHealth(int h) {
    Health = h;
    if (h <= 0) {
        Health = 0;
        for (GameObject* slot : Slots) {
            slot->SetActive(false);
        }
        return;
    }
    const long long slots = static_cast<long long>(Slots.size());
    if (slots == 0) {
        return;
    }
    // Truncating division: the last segment stays until the health is truly gone. A bar set up
    // without a maximum shows full for any health rather than dividing by nothing.
    const long long shownUpTo = MaxHealth > 0 ? slots * h / MaxHealth : slots;
    for (long long i = 0; i < slots; ++i) {
        Slots[static_cast<std::size_t>(i)]->SetActive(i <= shownUpTo);
    }
}

}  // namespace kestrava
