/*
 * Checks how a picture library stores pictures by name, either finished or as a painter that makes
 * the pixels on demand. Finished pictures are checked for faults when added, painted ones when
 * first wanted. Copies of a library share what either of them has painted.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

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
    // Four bytes a pixel, so the second pixel starts at byte 4. Its red of 1.0 is stored as 255
    // and its green of 0.5, or 127.5, is rounded to 128.
    EXPECT_EQ(found->rgba[4], 255);
    EXPECT_EQ(found->rgba[5], 128);
    EXPECT_EQ(library.Find("Nothing"), nullptr);
    // Names come sorted, not in the order they were added: Dot went in first.
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Alpha", "Dot"}));
}

TEST(PictureLibrary, RefusesAPictureWithAFaultAndSaysWhy) {
    struct Case {
        Picture picture;
        const char* reason;
    };
    Picture torn = Picture::Blank("Torn", 2, 2);
    // A 2x2 picture needs 2 * 2 * 4 = 16 bytes; dropping one leaves the 15 named in the reason
    // below.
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

// A picture known by its painter is painted when first wanted, once, and again only after its
// pixels were let go; a copy of the library shares the painting.
TEST(PictureLibrary, PaintsAPictureWhenFirstWantedAndAgainAfterItsPixelsWentAway) {
    // Declared before the library because the painter holds a reference to it and must not outlive
    // it.
    std::atomic<int> paints{0};
    PictureLibrary library;
    library.AddPainter("Dot", [&paints] {
        ++paints;
        return Picture::Blank("Dot", 2, 2);
    });
    library.AddPainter("Other", [] { return Picture::Blank("Other", 1, 1); });
    ASSERT_TRUE(library.Add(Picture::Blank("Kept", 1, 1)));

    EXPECT_TRUE(library.Has("Dot"));
    EXPECT_FALSE(library.IsPainted("Dot"));
    EXPECT_EQ(paints, 0) << "Has paints nothing";
    // Copied while Dot is still unpainted, so the sharing checked below cannot come from pixels
    // that already existed.
    const PictureLibrary copy = library;
    ASSERT_NE(copy.Find("Dot"), nullptr);
    EXPECT_EQ(copy.Find("Dot")->width, 2);
    EXPECT_TRUE(library.IsPainted("Dot")) << "the copy painted it for both";
    EXPECT_EQ(library.Find("Dot"), copy.Find("Dot"));
    EXPECT_EQ(paints, 1);

    library.Release("Dot");
    library.Release("Kept");
    EXPECT_FALSE(library.IsPainted("Dot"));
    EXPECT_TRUE(library.IsPainted("Kept")) << "nothing could paint it again";
    const std::vector<std::string> screen = {"Dot", "Other", "Missing"};
    // Missing has neither pixels nor a painter; it must not keep the others from being painted,
    // nor turn up among the names.
    library.Paint(screen);
    EXPECT_TRUE(library.IsPainted("Dot"));
    EXPECT_TRUE(library.IsPainted("Other"));
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Dot", "Kept", "Other"}));
}

// A painter that gives a picture with a fault, or one of another name, is refused when it paints:
// said once, and the picture stays missing.
TEST(PictureLibrary, RefusesWhatAPainterGivesWhenItHasAFault) {
    Log::Clear();
    int paints = 0;
    PictureLibrary library;
    library.AddPainter("Torn", [&paints] {
        ++paints;
        Picture torn = Picture::Blank("Torn", 2, 2);
        torn.rgba.pop_back();
        return torn;
    });
    library.AddPainter("Named", [] { return Picture::Blank("Misnamed", 1, 1); });
    // Has is true as soon as a painter is registered, before anyone knows whether its picture is
    // any good.
    EXPECT_TRUE(library.Has("Torn"));
    EXPECT_EQ(library.Find("Torn"), nullptr);
    EXPECT_EQ(library.Find("Torn"), nullptr);
    // The second Find did not try again: the failure is remembered, which also keeps the log at
    // one line for each faulty picture.
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(library.Find("Named"), nullptr);
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_TRUE(Log::Contains("Picture 'Torn' is not added to the game's pictures: it has 15 bytes"));
    EXPECT_TRUE(
        Log::Contains("Picture 'Named' is not added to the game's pictures: its painter named it "
                      "'Misnamed'"));
}

}  // namespace
}  // namespace kestrava
