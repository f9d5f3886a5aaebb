#include "arena/Arena.h"
#include "arena/ArenaNames.h"
#include "engine/GameObject.h"

// Arena: endless mode. Every wound to the tiger is a locket (TigerHurt), the first wound to the
// hero ends the run (HeroHurt, or the offer of a second chance), and the game-over panel's
// restart control starts a new run in place. The score lives only here and is never saved.
namespace kestrava {

void Arena::RestartEndlessMode() {
    // Only the run starts over: health, the tiger's push in the tap contest, the counters of the
    // level results and the lessons carry over. The panel's own hide restores the time scale.
    EndlessModeGameOver = false;
    EndlessModeScore = 0;
    EndlessModeScoreObject->SendMessage(ArenaNames::UpdateScore, 0, SendMessageOptions::RequireReceiver);
    Hero->SendMessage(ArenaNames::EndlessModeForceReset, {}, SendMessageOptions::RequireReceiver);
    Tiger->SendMessage(ArenaNames::EndlessModeForceReset, {}, SendMessageOptions::RequireReceiver);
}

}  // namespace kestrava
