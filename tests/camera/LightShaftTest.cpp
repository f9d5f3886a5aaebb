#include "effects/LightShaft.h"

#include <gtest/gtest.h>

#include "CameraTestSupport.h"
#include "WidgetWorld.h"
#include "camera/CameraManager.h"

namespace kestrava {
namespace {

using testing::ExpectNear;
using testing::ExpectSameRotation;

class LightShaftTest : public testing::WidgetWorld {
protected:
    LightShaftTest() {
        shaftObject.GetTransform().localPosition = {2, 0, 2};
        shaftObject.GetTransform().localRotation = RotY(30.0f);
    }
    // The director's rig; the director itself stays switched off (it needs a whole match to
    // run its shots), but it is there, as in a match scene.
    GameObject& Rig(Vec3 position) {
        GameObject& rig = world.CreateObject("IdleCamera");
        rig.GetTransform().localPosition = position;
        auto& director = world.CreateObject("CameraManager").AddComponent<CameraManager>();
        director.SetEnabled(false);
        director.IdleCamera = &rig;
        return rig;
    }
    GameObject& shaftObject = world.CreateObject("LightShaft");
};

TEST_F(LightShaftTest, TheShaftTurnsAboutTheVerticalToFaceTheCameraRigWhereverItGoes) {
    GameObject& rig = Rig({2, 5, -3});  // in front along -z, high above
    Add<LightShaft>(shaftObject);
    runner.RunFrames(1);
    ExpectNear(shaftObject.GetTransform().Forward(), {0, 0, -1});  // level: the height is ignored
    ExpectSameRotation(shaftObject.GetTransform().localRotation, RotY(180.0f));

    rig.GetTransform().localPosition = {7, 1, 2};  // the director cuts to a shot on the shaft's right
    runner.RunFrames(1);
    ExpectNear(shaftObject.GetTransform().Forward(), {1, 0, 0});
}

TEST_F(LightShaftTest, WithoutARigTheShaftStaysAsItIsUntilOneComes) {
    Add<LightShaft>(shaftObject);
    runner.RunFrames(3);
    ExpectSameRotation(shaftObject.GetTransform().localRotation, RotY(30.0f));
    Rig({-8, 1, 2});
    runner.RunFrames(1);
    ExpectNear(shaftObject.GetTransform().Forward(), {-1, 0, 0});
}

}  // namespace
}  // namespace kestrava
