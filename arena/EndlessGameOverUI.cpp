/*
 * Picks one of two anchored positions for the restart every frame, so it follows the share control
 * whenever that is switched.
 */
#include "arena/EndlessGameOverUI.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace kestrava {

void EndlessGameOverUI::LateUpdate() {
    if (!ShareControl || !RestartControl) {
        return;
    }
    if (RectTransform* rect = RestartControl->GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(ShareControl->ActiveSelf() ? RestartBesideShare : RestartAlone);
    }
}

}  // namespace kestrava
