#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/Arena.h"
#include "common/MatchStory.h"
#include "engine/Animator.h"
#include "engine/Burst.h"
#include "engine/DrawableCheck.h"
#include "engine/Figure.h"
#include "engine/GameObject.h"
#include "engine/Glow.h"
#include "engine/MeshRenderer.h"
#include "engine/ModelLibrary.h"
#include "engine/PictureLibrary.h"
#include "engine/SceneTint.h"
#include "engine/SkyDome.h"
#include "engine/WeaponTrail.h"
#include "engine/WindStreaks.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMotion.h"
#include "hero/HeroScript.h"
#include "save/SceneNames.h"
#include "scenes/models/FighterFigures.h"
#include "tiger/Tiger.h"
#include "tiger/TigerNames.h"

// What the match scenes will have drawn, checked headless: every drawable piece names a picture
// or a model the game registered, so a renamed picture cannot turn into an invisible one.
namespace kestrava::testing {
namespace {

class MatchDrawables : public MatchStory {};

TEST_F(MatchDrawables, EverySceneNamesOnlyPicturesAndModelsTheGameRegistered) {
    for (const std::string_view scene :
         {SceneNames::Loading, SceneNames::Game, SceneNames::Endless, SceneNames::Achievements}) {
        world.LoadSceneNow(scene);
        runner.RunFrames(2);
        EXPECT_EQ(world.Scenes().ActiveScene(), scene);
        EXPECT_GT(world.Pictures().Size(), 0u);
        EXPECT_GT(world.Models().Size(), 0u);
        EXPECT_EQ(UnknownDrawables(world), std::vector<std::string>{}) << scene;
    }
}

TEST_F(MatchDrawables, TheFightersTheArenaTheHudAndTheEffectsAreDrawable) {
    Load(SceneNames::Game);
    const ModelLibrary& models = world.Models();
    // The fighters are figures of parts, posed by their graphs; the hero leads with the spear.
    for (const char* fighter : {"Hero", "Tiger"}) {
        const GameObject* object = world.Find(fighter);
        ASSERT_NE(object, nullptr) << fighter;
        const Figure* figure = object->GetComponentInChildren<Figure>();
        ASSERT_NE(figure, nullptr) << fighter << " has no figure";
        const Model* model = models.Find(figure->model);
        ASSERT_NE(model, nullptr) << figure->model;
        EXPECT_GT(model->PartCount(), 5u) << figure->model;
        EXPECT_NE(figure->GetGameObject().GetComponent<Animator>(), nullptr) << fighter << " is not posed";
        EXPECT_GT(figure->shadowRadius, 0.0f);
    }
    const Figure& heroFigure = *world.Find("Hero")->GetComponentInChildren<Figure>();
    std::vector<PartPose> pose;
    std::vector<Matrix4> parts;
    const std::optional<Vec3> tip = PosedTip(heroFigure, *models.Find(heroFigure.model), pose, parts);
    ASSERT_TRUE(tip.has_value());
    EXPECT_GT(tip->y, 1.5f) << "the spear is held upright, its tip above the hero's head";
    // The trail follows that figure's tip.
    const WeaponTrail* trail = world.FindComponent<WeaponTrail>(true);
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->GetGameObject().GetComponentInParent<Figure>(), &heroFigure);

    // The arena and its sky.
    const GameObject& arenaObject = *world.Find("Arena");
    ASSERT_NE(arenaObject.GetComponent<MeshRenderer>(), nullptr);
    EXPECT_TRUE(models.Has(arenaObject.GetComponent<MeshRenderer>()->mesh));
    ASSERT_NE(arenaObject.GetComponent<SkyDome>(), nullptr);

    // The effects the fighters switch on each draw something: the glows, the stalemate's light and
    // the wind. The spear's glows shine at the hero's tip.
    const HeroScript& h = *world.FindComponent<HeroScript>();
    const Tiger& t = *world.FindComponent<Tiger>();
    for (const GameObject* effect :
         {h.DustPuffParticle, h.SpearGlowParticle, h.SpearPowerParticle, t.SplashObject, h.ImpactParticle}) {
        ASSERT_NE(effect, nullptr);
        const Glow* glow = effect->GetComponent<Glow>();
        ASSERT_NE(glow, nullptr) << effect->name << " draws nothing";
        EXPECT_GT(glow->color.a, 0.0f) << effect->name;
        EXPECT_GT(glow->size, 0.0f) << effect->name;
    }
    // A wound's impact throws sparks as well, on either fighter, and is drawn with the fighters:
    // a close-up's softened background would grey it.
    for (const GameObject* impact : {h.ImpactParticle, t.SplashObject}) {
        const Burst* sparks = impact->GetComponent<Burst>();
        ASSERT_NE(sparks, nullptr) << impact->name;
        EXPECT_GT(sparks->count, 0) << impact->name;
        EXPECT_EQ(impact->layer, world.Find("HeroModel")->layer) << impact->name;
    }
    EXPECT_EQ(h.SpearGlowParticle->GetComponent<Glow>()->atTipOf, &heroFigure);
    EXPECT_EQ(h.SpearPowerParticle->GetComponent<Glow>()->atTipOf, &heroFigure);
    ASSERT_NE(h.StalemateBgEffect->GetComponent<SceneTint>(), nullptr);
    EXPECT_NE(h.StalemateBgEffect->GetComponent<SceneTint>()->color, Color::White());
    EXPECT_NE(Arena::instance->Wind->GetComponent<WindStreaks>(), nullptr);

    // The HUD: every image under the canvas names a painted picture, the bars, the meter and the
    // pause button among them; the lessons' hands move by themselves.
    int images = 0;
    for (const Image* image : world.Find("HUD")->GetComponentsInChildren<Image>(true)) {
        ++images;
        EXPECT_TRUE(image->picture.empty() || world.Pictures().Has(image->picture)) << image->picture;
    }
    EXPECT_GT(images, 40);
    for (const char* hand : {"TapIcon", "WalkLeftHand", "WalkRightHand", "AttackHelpHand", "DodgeHelpHand"}) {
        const GameObject* object = world.FindIncludingInactive(hand);
        ASSERT_NE(object, nullptr) << hand;
        EXPECT_NE(object->GetComponent<UiMotion>(), nullptr) << hand << " stands still";
    }
}

// The tiger's head, posed as drawn: where its muzzle points on the ground, and its jaw's front.
struct TigerHead {
    Vec3 looks;
    Vec3 body;
    float chin = 0.0f;
};
TigerHead PoseTiger(const World& world, const Tiger& tiger) {
    const Figure& figure = *tiger.GetGameObject().GetComponentInChildren<Figure>();
    const Model& model = *world.Models().Find(figure.model);
    std::vector<PartPose> pose;
    std::vector<Matrix4> parts;
    PosedParts(figure, model, pose, parts);
    auto flat = [](Vec3 v) { return Normalize(Vec3{v.x, 0.0f, v.z}); };
    const Matrix4& head = parts[model.FindPart("head")];
    const Matrix4& body = parts[model.FindPart("body")];
    const Matrix4& jaw = parts[model.FindPart(TigerJawPart)];
    return {flat(head.MultiplyVector(Vec3::Forward())), flat(body.MultiplyVector(Vec3::Forward())),
            jaw.MultiplyPoint({0.0f, -0.03f, 0.14f}).y - head.MultiplyPoint(Vec3::Zero()).y};
}

TEST_F(MatchDrawables, TheCirclingTigerTurnsItsHeadTowardsTheHeroAndSnarlsAsItsExpressionSays) {
    SaveHeroLevel(3);  // no lessons: the tiger starts circling soon
    Load(SceneNames::Game);
    ASSERT_NE(tiger, nullptr);
    ASSERT_NE(hero, nullptr);
    int circles = 0;
    for (int lap = 0; lap < 3; ++lap) {
        // Until the tiger circles, has turned onto the circle and the turn has settled.
        ASSERT_TRUE(Play(
            [&] {
                return tiger->State == tiger->STATE_WALKING &&
                       (tiger->Anim->IsInState("CircleLeft") || tiger->Anim->IsInState("CircleRight"));
            },
            60 * 30))
            << "the tiger never circled";
        runner.RunFrames(20);
        if (tiger->State != tiger->STATE_WALKING) {
            continue;
        }
        ++circles;
        for (const float expression : {0.0f, 1.0f}) {
            tiger->Anim->SetFloat(TigerNames::WalkExpression, expression);
            const TigerHead posed = PoseTiger(world, *tiger);
            const Vec3 toHero = hero->GetGameObject().GetTransform().Position() -
                                tiger->GetGameObject().GetTransform().Position();
            const Vec3 flatToHero = Normalize(Vec3{toHero.x, 0.0f, toHero.z});
            // The head looks round towards the hero, well away from where the body walks.
            EXPECT_GT(Dot(posed.looks, flatToHero), Dot(posed.body, flatToHero) + 0.3f) << "lap " << lap;
            EXPECT_LT(Dot(posed.looks, posed.body), 0.8f);
            if (expression > 0.5f) {
                EXPECT_LT(posed.chin, -0.2f) << "the jaw does not drop in a snarl";
            } else {
                EXPECT_GT(posed.chin, -0.2f) << "the jaw drops with no snarl";
            }
        }
        tiger->Anim->SetFloat(TigerNames::WalkExpression, 0.0f);
        runner.RunFrames(60 * 4);
    }
    EXPECT_GT(circles, 0);
}

TEST_F(MatchDrawables, AFigureNamingAModelNobodyBuiltIsReportedByObjectAndName) {
    Load(SceneNames::Game);
    world.CreateObject("Ghost").AddComponent<Figure>().model = "NoSuchModel";
    const std::vector<std::string> faults = UnknownDrawables(world);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("'Ghost'"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("'NoSuchModel'"), std::string::npos) << faults[0];
}

TEST_F(MatchDrawables, AnImageNamingAPictureNobodyPaintedIsReportedByObjectAndName) {
    Load(SceneNames::Game);
    GameObject& hud = *world.Find("HUD");
    world.CreateObject("Stray", &hud).AddComponent<Image>().picture = "NoSuchPicture";
    const std::vector<std::string> faults = UnknownDrawables(world);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("'Stray'"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("'NoSuchPicture'"), std::string::npos) << faults[0];
}

}  // namespace
}  // namespace kestrava::testing
