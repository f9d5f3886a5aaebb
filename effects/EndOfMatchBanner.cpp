#include "effects/EndOfMatchBanner.h"

#include "arena/Arena.h"
#include "engine/GameObject.h"

namespace kestrava {

void EndOfMatchBanner::Update() {
    Arena* arena = Arena::instance;
    if (Shown || !MatchHud || !WinText || !LoseText || !arena || arena->IsEndlessMode() ||
        MatchHud->ActiveSelf()) {
        return;
    }
    // An endless run ends on its own panel; a normal match ends with one fighter at 0.
    Shown = true;
    (arena->HeroHealth > 0 ? WinText : LoseText)->SetActive(true);
}

}  // namespace kestrava
