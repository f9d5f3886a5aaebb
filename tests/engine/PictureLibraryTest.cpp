#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "engine/PictureLibrary.h"

namespace kestrava {
namespace {

TEST(PictureLibrary, KeepsPaintedPicturesByNameAndSharesTheirPixels) {
    PictureLibrary library;
    Picture dot = Picture::Blank("Dot", 2, 1);
    dot.Set(1, 0, {1.0f, 0.5f, 0.0f, 1.0f});
    ASSERT_TRUE(library.Add(std::move(dot)));
    auto shared = std::make_shared<const Picture>(Picture::Blank("Alpha", 1, 1));
    ASSERT_TRUE(library.Add(shared));

    EXPECT_EQ(library.Find("Alpha"), shared.get());
    const Picture* found = library.Find("Dot");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->At(0, 0), Color::Clear());
    EXPECT_EQ(found->rgba[4], 255);
    EXPECT_EQ(found->rgba[5], 128);
    EXPECT_EQ(library.Find("Nothing"), nullptr);
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Alpha", "Dot"}));
}

TEST(PictureLibrary, RefusesAPictureWithAFaultAndSaysWhy) {
    struct Case {
        Picture picture;
        const char* reason;
    };
    Picture torn = Picture::Blank("Torn", 2, 2);
    torn.rgba.pop_back();
    const Case cases[] = {
        {Picture::Blank("", 1, 1), "no name"},
        {Picture::Blank("Empty", 0, 4), "0x4"},
        {torn, "15 bytes of pixels for 2x2"},
    };
    for (const Case& c : cases) {
        Log::Clear();
        PictureLibrary library;
        EXPECT_FALSE(library.Add(c.picture)) << c.reason;
        EXPECT_EQ(library.Size(), 0u);
        EXPECT_TRUE(Log::Contains(c.reason));
    }
    EXPECT_FALSE(PictureLibrary{}.Add(std::shared_ptr<const Picture>{}));
}

}  // namespace
}  // namespace kestrava
