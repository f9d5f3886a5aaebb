/*
 * Seats bots by creating named objects in the world and handing them the shared fingers. Looking
 * those names up again is what prevents a second bot, so the only state kept between calls is a
 * frame count. Letting go clears the pointers but leaves the objects in place.
 */
#include "bot/BotSeat.h"

#include <string>

#include "achievements/Achievements.h"
#include "arena/Arena.h"
#include "bot/BotPlayer.h"
#include "bot/ButtonPresser.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "frontend/FrontendNames.h"
#include "save/SceneNames.h"

namespace kestrava {

void BotSeat::KeepPlaying(World& world, FingerScript& fingers) {
    // On the menu the bot chooses the duel, through the buttons as a player would.
    if (world.Scenes().ActiveScene() == SceneNames::Menu && world.Find(MenuBotName) == nullptr) {
        ButtonPresser& presser = world.CreateObject(std::string(MenuBotName)).AddComponent<ButtonPresser>();
        presser.Fingers = &fingers;
        presser.Operations = {std::string(FrontendNames::StartNormalMode),
                              std::string(FrontendNames::PlayButtonClicked)};
    }
    const bool playable = Arena::instance != nullptr || world.FindComponent<Achievements>() != nullptr;
    if (!playable || world.Find(BotObjectName) != nullptr) {
        framesWithoutBot_ = 0;
        return;
    }
    // With SceneStartFrames at 2, the first playable call counts 1 and returns, and the second
    // seats the bot.
    if (++framesWithoutBot_ < SceneStartFrames) {
        return;
    }
    framesWithoutBot_ = 0;
    world.CreateObject(std::string(BotObjectName)).AddComponent<BotPlayer>().Fingers = &fingers;
}

void BotSeat::LetGo(World& world) {
    // Inactive objects are searched too, since a bot switched off still holds its pointer.
    if (GameObject* stillPlaying = world.FindIncludingInactive(BotObjectName)) {
        stillPlaying->GetComponent<BotPlayer>()->Fingers = nullptr;
    }
    if (GameObject* onTheMenu = world.FindIncludingInactive(MenuBotName)) {
        onTheMenu->GetComponent<ButtonPresser>()->Fingers = nullptr;
    }
}

}  // namespace kestrava
