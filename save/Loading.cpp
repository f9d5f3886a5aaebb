#include "save/Loading.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "save/Common.h"

namespace kestrava {

void Loading::Start() { StartRoutine(LoadNextScene()); }

Routine Loading::LoadNextScene() {
    // Game time: while the time scale is 0 the loading screen waits.
    co_await Seconds(1.0);
    const std::optional<std::string> next = Common::GetNextSceneToLoad();
    if (!next) {
        Log::Write("Loading: no scene to load next; staying on the loading screen");
        co_return;
    }
    GetWorld().Scenes().LoadScene(*next);
}

}  // namespace kestrava
