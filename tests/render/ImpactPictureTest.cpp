#include <gtest/gtest.h>

#include <algorithm>

#include "arena/Arena.h"
#include "bot/BotPlayer.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "hero/HeroScript.h"
#include "render/RenderFixture.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "tiger/Tiger.h"

// The close moments as the player sees them, drawn at the game's 75 % scale: a wound's impact on
// each fighter in the shot that is up when it comes, and a gust of wind over the arena. Each is
// drawn with and without the effect, so what it adds to the picture is measured alone. The
// pictures are kept (hero-impact.png, tiger-impact.png, wind.png) to look at.
namespace kestrava::testing {
namespace {

constexpr int MatchFrames = 60 * 60 * 3;

// What an effect adds to a picture: the pixels it changes, the largest rise of one channel, how
// many pixels it lights up clearly and the light it adds to those, channel by channel.
struct Added {
    int changed = 0;
    int most = 0;
    int lit = 0;
    double r = 0.0, g = 0.0, b = 0.0;
};

Added Compare(const Picture& with, const Picture& without) {
    Added added;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const Rgb a = PixelAt(with, x, y), o = PixelAt(without, x, y);
            const int dr = a.r - o.r, dg = a.g - o.g, db = a.b - o.b;
            if (dr == 0 && dg == 0 && db == 0) {
                continue;
            }
            ++added.changed;
            added.most = std::max({added.most, dr, dg, db});
            if (dr + dg + db > 90) {
                ++added.lit;
                added.r += dr;
                added.g += dg;
                added.b += db;
            }
        }
    }
    return added;
}

class ImpactPicture : public RenderedMatch {
protected:
    // The match again, for a player past the lessons, with no gust unless a test calls one.
    void Restart() {
        RestartPastTheLessons();
        tiger = Arena::instance->Tiger->GetComponent<Tiger>();
        hero = Arena::instance->Hero->GetComponent<HeroScript>();
        tiger->ForceStalemateInSeconds = -1.0f;
        Arena::instance->WindEnabled = false;
    }

    // Plays until `impact` shows and a tenth of a second into it; then what it adds to the
    // picture, which is kept as `name`.
    Added ImpactOf(GameObject& impact, const char* name) {
        EXPECT_TRUE(runner.RunUntil([&] { return impact.ActiveSelf(); }, MatchFrames));
        runner.RunFrames(6);
        const Picture with = Draw();
        SavePicture(with, name);
        impact.SetActive(false);
        return Compare(with, Draw());
    }

    // The light is seen at the shot's distance, a good patch of the picture, and it is warm
    // light, not red: no blood.
    static void ExpectAWarmFlash(const Added& added) {
        EXPECT_GT(added.lit, 5000) << "of " << added.changed << " changed";
        ASSERT_GT(added.lit, 0);
        EXPECT_GT(added.g, 0.6 * added.r);
        EXPECT_GT(added.b, 0.3 * added.r);
    }

    Tiger* tiger = nullptr;
    HeroScript* hero = nullptr;
};

TEST_F(ImpactPicture, AWoundOnTheHeroFlashesWarmAndBigInTheShotOfTheLeap) {
    Restart();
    tiger->AttackFrequency = 1.0f;  // a leap at every decision, and no finger dodges
    ExpectAWarmFlash(ImpactOf(*hero->ImpactParticle, "hero-impact.png"));
}

TEST_F(ImpactPicture, AWoundOnTheTigerFlashesAsTheHerosDoesInTheShotOfTheStrike) {
    Restart();
    tiger->AttackFrequency = 0.0f;
    tiger->DodgeSkill = 0.0f;
    BotPlayer& bot = world.CreateObject("Bot").AddComponent<BotPlayer>();
    bot.Fingers = &runner;
    ExpectAWarmFlash(ImpactOf(*tiger->SplashObject, "tiger-impact.png"));
}

TEST_F(ImpactPicture, AGustIsASoftVeilAcrossTheArenaNotBrightLines) {
    Restart();
    tiger->AttackFrequency = 0.0f;
    Arena::instance->Wind->SetActive(true);
    runner.RunFrames(150);  // the gust has risen
    const Picture with = Draw();
    SavePicture(with, "wind.png");
    Arena::instance->Wind->SetActive(false);
    const Added added = Compare(with, Draw());
    // It shows over a wide part of the picture, and softly everywhere: no pixel is lit up as a
    // bright line would light it.
    EXPECT_GT(added.changed, 30000);
    EXPECT_LT(added.most, 100);
}

}  // namespace
}  // namespace kestrava::testing
