/*
 * Posts animation event names to the relay's game object with SendMessage and reads the outcome
 * from the hero's timing fields, switches and position, the world's routine count and the log.
 * Well-formed texts must set both times and turn moving and turning on, while faulty ones must
 * leave the hero as it was. The last tests run frames around an event, so there the hero's own
 * per-frame movement takes part in the result. Each test calls Build() before it touches relay()
 * or hero().
 */
#include "hero/AnimationEventHandler.h"

#include <clocale>
#include <locale>
#include <string>

#include "arena/Arena.h"
#include "common/ExpectNear.h"
#include "common/HeroFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "hero/HeroScript.h"

// The relay of the hero's animation events: the "move time,rotation time" texts, whatever the
// machine's language, the faulty texts, and the end events that snap the hero onto its point.
namespace kestrava::testing {
namespace {

using HeroRelay = HeroDuel;

struct TimesCase {
    // Becomes the suffix of the generated test's name, so GoogleTest needs it unique within the
    // suite and made of letters, digits or underscores.
    const char* name;
    const char* text;
    float moveTime;
    float rotationTime;
};

class RelayTimes : public HeroDuel, public ::testing::WithParamInterface<TimesCase> {};

TEST_P(RelayTimes, TheRollInReadsTheMoveTimeThenTheRotationTime) {
    const TimesCase& c = GetParam();
    Build();
    relay().GetGameObject().SendMessage("RollBeforeAttack_Start", std::string(c.text));
    // No frame runs between the message and these checks, so the event has to set the times and
    // switches within SendMessage itself.
    EXPECT_FLOAT_EQ(hero().TimeToMove, c.moveTime);
    EXPECT_FLOAT_EQ(hero().TimeToRotate, c.rotationTime);
    EXPECT_TRUE(hero().CanMoveToTarget);
    EXPECT_TRUE(hero().CanRotateToTarget);
}

// Blanks and tabs around a field are skipped, and an exponent counts: "2.5e-1,1E0" gives a move
// time of 0.25 and a rotation time of 1.
INSTANTIATE_TEST_SUITE_P(Texts, RelayTimes,
                         ::testing::Values(TimesCase{"Plain", "0.5,0.2", 0.5f, 0.2f},
                                           TimesCase{"SpaceAfterTheComma", "0.5, 0.2", 0.5f, 0.2f},
                                           TimesCase{"SpacesAround", " 0.5 ,\t0.2 ", 0.5f, 0.2f},
                                           TimesCase{"AThirdFieldIsIgnored", "0.5,0.2,9", 0.5f, 0.2f},
                                           TimesCase{"WholeNumbers", "1,2", 1.0f, 2.0f},
                                           TimesCase{"Exponent", "2.5e-1,1E0", 0.25f, 1.0f}),
                         [](const ::testing::TestParamInfo<TimesCase>& param) {
                             return std::string(param.param.name);
                         });

// Numbers written with a comma for decimals: the machine's language must not change how the
// event texts read.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

TEST_F(HeroRelay, AMachineThatWritesCommaDecimalsReadsTheSameTimes) {
    // The locale owns the new facet and deletes it. The combined locale has no name, so making it
    // global cannot be relied on to change the C library's locale, which is switched separately
    // below.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // A null name only queries. The result is copied because a later setlocale call may overwrite
    // the returned buffer.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // Where the machine has a comma-decimal language installed, switch the C library to it too.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // Returns null and changes nothing when the language is not installed. If none is, the
        // test still runs with the C++ locale changed.
        if (std::setlocale(LC_ALL, name)) {
            break;
        }
    }
    Build();
    relay().GetGameObject().SendMessage("JumpAttack_Start", std::string("0.75,0.25"));
    // Copied out so that both locales, which are process-wide, are restored before anything is
    // checked.
    const float moveTime = hero().TimeToMove;
    const float rotationTime = hero().TimeToRotate;
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_FLOAT_EQ(moveTime, 0.75f);
    EXPECT_FLOAT_EQ(rotationTime, 0.25f);
}

struct FaultCase {
    const char* name;
    const char* event;
    const char* text;
};

class RelayFaults : public HeroDuel, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RelayFaults, AFaultyTextMakesTheEventDoNothingAndWritesOneLineNamingIt) {
    const FaultCase& c = GetParam();
    Build();
    // Both counts are taken after Build(), so lines and routines from the set-up do not enter the
    // comparison.
    const std::size_t before = Log::Lines().size();
    const std::size_t routines = world.Routines().Count();
    relay().GetGameObject().SendMessage(c.event, std::string(c.text));
    EXPECT_FALSE(hero().CanMoveToTarget);
    EXPECT_FALSE(hero().CanRotateToTarget);
    EXPECT_EQ(world.Routines().Count(), routines);
    // An ASSERT, because back() below needs at least one line.
    ASSERT_EQ(Log::Lines().size(), before + 1);
    const std::string& line = Log::Lines().back();
    EXPECT_NE(line.find(c.event), std::string::npos) << line;
    // The quotes pin both ends of the text: for "0.5," the trailing comma must be in the line too.
    EXPECT_NE(line.find(std::string("\"") + c.text + "\""), std::string::npos) << line;
}

// A field must be a decimal number to its last character: "0.5s" begins with a readable 0.5, and
// C's strtof would take "0x2" as 2, yet both are faults.
INSTANTIATE_TEST_SUITE_P(Texts, RelayFaults,
                         ::testing::Values(FaultCase{"OneField", "RollBeforeAttack_Start", "0.5"},
                                           FaultCase{"Empty", "JumpAttack_Start", ""},
                                           FaultCase{"EmptySecondField", "RollAfterAttack_Start", "0.5,"},
                                           FaultCase{"NotANumber", "RollBeforeAttack_Start", "fast,0.2"},
                                           FaultCase{"TrailingLetters", "JumpAttack_Start", "0.5s,0.2"},
                                           FaultCase{"HexIsNotADecimal", "RollAfterAttack_Start", "0.5,0x2"}),
                         [](const ::testing::TestParamInfo<FaultCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(HeroRelay, AnEndEventBeforeTheMoveArrivesSnapsTheHeroOntoItsTargetAndReportsReady) {
    Build();
    hero().StartMoveToTarget({2.0f, 0.0f, -1.0f}, 0.0f, 5.0f);
    // Ten frames are a sixth of a second of a five-second move, so only the event can bring the
    // hero to the target.
    runner.RunFrames(10);
    relay().GetGameObject().SendMessage("Dodge_End");
    EXPECT_FALSE(hero().CanMoveToTarget);
    ExpectNear(HeroPosition(), {2.0f, 0.0f, -1.0f});
    EXPECT_TRUE(arena().HeroReady);
}

TEST_F(HeroRelay, ARollDoneWithNoRotationTimeStartsATurnThatDoesNothing) {
    Build();
    const Vec3 facing = heroObject().GetTransform().Forward();
    // Puts the tiger 45 degrees off the hero's facing, so a turn that did take effect would show.
    tigerObject().GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    relay().GetGameObject().SendMessage("RollAfterAttack_RollDone", 0.0f);
    runner.RunFrames(2);
    EXPECT_FALSE(hero().CanRotateToTarget);
    ExpectNear(heroObject().GetTransform().Forward(), facing);
}

}  // namespace
}  // namespace kestrava::testing
