#include "effects/EndOfMatchBanner.h"

#include "arena/Arena.h"
#include "effects/RandomSoundPlayer.h"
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
    const bool won = arena->HeroHealth > 0;
    (won ? WinText : LoseText)->SetActive(true);
    if (!won && LoseSound) {
        LoseSound->SendMessage(RandomSoundPlayer::PlayMessage, {}, SendMessageOptions::RequireReceiver);
    }
}

}  // namespace kestrava
