#include "frontend/EndlessShare.h"

#include "arena/Arena.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "frontend/FrontendShareNames.h"
#include "frontend/Sharing.h"

namespace kestrava {
namespace {

// Asks for the frame being made as the shared picture; whether it is coming.
bool Capture(Services& services) {
    const std::string refused =
        services.screenCapture->CaptureToFile(Sharing::SharedFilePath(services), ImageFormat::Jpeg);
    if (!refused.empty()) {
        Log::Error("The endless result is shared without its picture: " + refused);
    }
    return refused.empty();
}

}  // namespace

void EndlessShare::OnEnable() {
    if (Arena::instance) {
        Arena::instance->EndlessSharingPopup = true;
    }
    if (NameInputContainer) {
        NameInputContainer->SetActive(true);
    }
}

std::string EndlessShare::TypedName() const {
    const std::string typed = NameInput ? NameInput->Value() : (NameInputText ? NameInputText->text : "");
    return Sharing::TrimName(typed, NameLimit);
}

void EndlessShare::SubmitName() {
    if (TypedName().empty()) {
        Log::Write("The endless share waits for a name: only spaces or nothing was typed");
        return;
    }
    StartRoutine(TakeScreenshot());
}

Routine EndlessShare::TakeScreenshot() {
    score_ = Arena::instance ? Arena::instance->GetEndlessModeScore() : 0;
    ShareText->text = Sharing::EndlessPanelText(TypedName(), score_);
    NameInputContainer->SetActive(false);
    Services& services = GetServices();
    // The last share's picture goes first: a capture that fails must not send it again.
    const bool cleared = Sharing::RemoveSharedFile(services) && services.dataFolder.Ensure();
    withFile_ = cleared && Capture(services);
    co_await NextFrame{};
    Post();
}

void EndlessShare::Post() {
    // The panel closes, and the arena hears it is no longer open: the back key pauses again.
    if (Arena::instance) {
        Arena::instance->EndlessSharingPopup = false;
    }
    GetGameObject().SetActive(false);
    Sharing::ShareEndlessResult(GetServices(), score_, withFile_, true);
}

const MessageTable& EndlessShare::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&EndlessShare::SubmitName>(FrontendShareNames::SubmitName),
                                    });
    return table;
}

Routine ShareEndlessButton::ShareScore() {
    const int score = Arena::instance ? Arena::instance->GetEndlessModeScore() : 0;
    Services& services = GetServices();
    ShareContainerScoreText->text = std::to_string(score);
    ShareContainer->SetActive(true);
    // The capture takes this frame as it is drawn, with the score panel on it; the panel goes
    // once the frame is drawn, so no other frame shows it.
    const bool withFile =
        Sharing::RemoveSharedFile(services) && services.dataFolder.Ensure() && Capture(services);
    co_await EndOfFrame{};
    ShareContainer->SetActive(false);
    Sharing::ShareEndlessResult(services, score, withFile, false);
}

const MessageTable& ShareEndlessButton::Messages() const {
    static const MessageTable table(
        Component::Messages(), {
                                   Receive<&ShareEndlessButton::ShareScore>(FrontendShareNames::ShareScore),
                               });
    return table;
}

}  // namespace kestrava
