/*
 * Fills a model library with one good model and three faulty ones, and checks lookup, part poses,
 * the version number and the logged reasons. The version must change when a model is accepted and
 * stay put when one is refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ModelLibrary.h"

namespace kestrava {
namespace {

Model Box(std::string name) {
    Model model{std::move(name)};
    model.BeginPart("body", {0.0f, 1.0f, 0.0f});
    model.Mesh().Box(Vec3::Zero(), Vec3::One(), Color::White());
    // The position is in the model's space, not the body's: the head at y = 2 sits 1 above the
    // body at y = 1.
    model.BeginPart("head", {0.0f, 2.0f, 0.0f}, Quat::Identity(), "body");
    model.Mesh().Box(Vec3::Zero(), Vec3::One() * 0.5f, Color::White());
    model.Finish();
    return model;
}

TEST(ModelLibrary, KeepsModelsByNameWithTheirPartsAndRefusesFaultyOnesSayingWhy) {
    Log::SetEchoToStderr(false);
    // The log is shared between tests, and the checks at the end read its lines by index.
    Log::Clear();
    ModelLibrary library;
    const std::uint64_t empty = library.Version();
    ASSERT_TRUE(library.Add(Box("Crate")));
    EXPECT_NE(library.Version(), empty);
    const Model* crate = library.Find("Crate");
    ASSERT_NE(crate, nullptr);
    ASSERT_EQ(crate->PartCount(), 2u);
    EXPECT_EQ(crate->PartAt(0).count + crate->PartAt(1).count, crate->Vertices().size());
    EXPECT_EQ(crate->FindPart("head"), 1u);
    // An unknown name gives the part count, here 2, which is one past the last valid index.
    EXPECT_EQ(crate->FindPart("tail"), 2u);

    // A part hangs from its parent: the head rides up with the body's pose.
    PartPose lifted{"body", Vec3{0.0f, 3.0f, 0.0f}, std::nullopt, std::nullopt, std::nullopt};
    std::vector<Matrix4> parts;
    crate->PartMatrices({lifted}, parts);
    // The body moves to y = 3 and the head keeps its offset of 1, so it ends at 4.
    EXPECT_FLOAT_EQ(parts[1].MultiplyPoint(Vec3::Zero()).y, 4.0f);

    const std::uint64_t before = library.Version();
    EXPECT_FALSE(library.Add(Model{"Nothing"}));
    EXPECT_FALSE(library.Add(Box("")));
    EXPECT_FALSE(library.Add(std::shared_ptr<const Model>{}));
    EXPECT_EQ(library.Version(), before);
    EXPECT_EQ(library.Names(), std::vector<std::string>{"Crate"});
    ASSERT_GE(Log::Lines().size(), 2u);
    EXPECT_NE(Log::Lines()[0].find("'Nothing'"), std::string::npos) << Log::Lines()[0];
    EXPECT_NE(Log::Lines()[0].find("0 vertices"), std::string::npos) << Log::Lines()[0];
    EXPECT_NE(Log::Lines()[1].find("no name"), std::string::npos) << Log::Lines()[1];
}

}  // namespace
}  // namespace kestrava
