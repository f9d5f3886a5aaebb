/*
 * Runs a chain of timed steps over the list of logos, with Index as the only state between them.
 * Start enters FadeIn, whose tween ends in FadeInComplete; that schedules FadeOut, whose tween
 * ends in FadeOutComplete, which enters FadeIn again for the next logo. The links are message
 * names, not direct calls, so the names given to the tweens and Invoke have to match the table in
 * Messages.
 */
#include "frontend/IntroLogoShow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "frontend/FrontendNames.h"

namespace kestrava {

namespace Names = FrontendNames;

const MessageTable& IntroLogoShow::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&IntroLogoShow::FadeIn>(Names::FadeIn),
                                        Receive<&IntroLogoShow::FadeOut>(Names::FadeOut),
                                        Receive<&IntroLogoShow::UpdateTween>(Names::UpdateTween),
                                        Receive<&IntroLogoShow::FadeInComplete>(Names::FadeInComplete),
                                        Receive<&IntroLogoShow::FadeOutComplete>(Names::FadeOutComplete),
                                    });
    return table;
}

void IntroLogoShow::Start() {
    for (CanvasGroup* logo : Logos) {
        if (logo) {
            logo->alpha = 0.0f;
        }
    }
    Index = -1;
    FadeIn();
}

void IntroLogoShow::FadeIn() {
    // Start leaves Index at -1, so the first call lands on logo 0. With three logos the fourth
    // call makes it 3, which ends the chain.
    ++Index;
    if (Index >= static_cast<int>(Logos.size())) {
        if (CallbackTarget && !CompleteCallback.empty()) {
            CallbackTarget->SendMessage(CompleteCallback);
        } else {
            Log::Write(Describe() + ": the logos are shown and nobody is told");
        }
        return;
    }
    Tween::Value(GetGameObject(), 0.0f, 1.0f, FadeSeconds)
        .OnUpdate(std::string(Names::UpdateTween))
        .OnComplete(std::string(Names::FadeInComplete));
}

void IntroLogoShow::FadeOut() {
    Tween::Value(GetGameObject(), 1.0f, 0.0f, FadeSeconds)
        .OnUpdate(std::string(Names::UpdateTween))
        .OnComplete(std::string(Names::FadeOutComplete));
}

void IntroLogoShow::UpdateTween(float value) {
    // A null entry is skipped here but still takes its full turn: 1 + 2 + 1 = 4 seconds of nothing
    // at the default StillTime.
    if (Index >= 0 && Index < static_cast<int>(Logos.size()) && Logos[static_cast<std::size_t>(Index)]) {
        Logos[static_cast<std::size_t>(Index)]->alpha = value;
    }
}

void IntroLogoShow::FadeInComplete() { Invoke(std::string(Names::FadeOut), StillTime); }

void IntroLogoShow::FadeOutComplete() { FadeIn(); }

}  // namespace kestrava
