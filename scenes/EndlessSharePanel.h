#pragma once

namespace kestrava {

class Arena;
class GameObject;
class Text;
class World;

// The endless game-over panel's sharing: its share controls (a share with the player's name, and
// a quick share of the score), the name panel the first opens (`EndlessShare`, the arena's
// `EndlessShareObject`), the score panel only the quick share's picture shows, and the best run
// the game service recorded. Builds them under `hud` and into `gameOverPanel`; returns the
// object the game-over panel shows only when the run scored (its share controls).
GameObject& BuildEndlessSharing(World& world, GameObject& hud, GameObject& gameOverPanel, Arena& arena);

}  // namespace kestrava
