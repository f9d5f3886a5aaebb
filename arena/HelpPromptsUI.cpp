/*
 * Keeps one fade group per prompt and writes the same alpha to them each frame.
 */
#include "arena/HelpPromptsUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/CanvasGroup.h"

namespace kestrava {

void HelpPromptsUI::Start() {
    groups_.clear();
    for (GameObject* prompt : Prompts) {
        if (!prompt) {
            continue;
        }
        CanvasGroup* group = prompt->GetComponent<CanvasGroup>();
        groups_.push_back(group ? group : &prompt->AddComponent<CanvasGroup>());
    }
    // Applied at once, so the prompts begin hidden if a panel already holds the screen.
    LateUpdate();
}

void HelpPromptsUI::LateUpdate() {
    const float alpha = Backdrop::HoldsScreen(GetWorld()) ? 0.0f : 1.0f;
    for (CanvasGroup* group : groups_) {
        group->alpha = alpha;
    }
}

}  // namespace kestrava
