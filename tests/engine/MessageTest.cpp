/*
 * Sends named messages to game objects in a headless world and checks which component methods run,
 * with what argument, and what is logged. Receiver writes each call as text into `calls`, so
 * comparing one vector shows both delivery and order. A class publishes its operations through a
 * static table chained to its base's, which is how DerivedReceiver answers to names it does not
 * list itself. Several tests also count log lines, so they need the log to be empty when they
 * start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/Component.h"

namespace kestrava {
namespace {

// Records every operation it receives, in order.
class Receiver : public Component {
public:
    KESTRAVA_COMPONENT(Receiver)
    std::vector<std::string> calls;

    void Ping() { calls.push_back("Ping"); }
    void TakeInt(int v) { calls.push_back("TakeInt " + std::to_string(v)); }
    // std::to_string prints a float with six decimals, so 0.5f is recorded as "TakeFloat
    // 0.500000".
    void TakeFloat(float v) { calls.push_back("TakeFloat " + std::to_string(v)); }
    void TakeBool(bool v) { calls.push_back(v ? "TakeBool true" : "TakeBool false"); }
    void TakeText(const std::string& v) { calls.push_back("TakeText " + v); }
    // A null object is recorded as "null" instead of being asked for its name.
    void TakeObject(GameObject* v) { calls.push_back("TakeObject " + (v ? v->name : std::string("null"))); }
    // The co_await splits the record in two: "Countdown 0" is written before the routine first
    // waits, "Countdown 1" only if it is resumed in a later frame.
    Routine Countdown() {
        calls.push_back("Countdown 0");
        co_await NextFrame{};
        calls.push_back("Countdown 1");
    }
    virtual void Overridable() { calls.push_back("Receiver.Overridable"); }

    // The table is built on the first call and shared by all receivers, so it holds methods and no
    // state of one instance. The base is named explicitly in Component::Messages(); an unqualified
    // call would dispatch back to this override while its static is still being built.
    const MessageTable& Messages() const override {
        static const MessageTable table(Component::Messages(),
                                        {
                                            Receive<&Receiver::Ping>("Ping"),
                                            Receive<&Receiver::TakeInt>("TakeInt"),
                                            Receive<&Receiver::TakeFloat>("TakeFloat"),
                                            Receive<&Receiver::TakeBool>("TakeBool"),
                                            Receive<&Receiver::TakeText>("TakeText"),
                                            Receive<&Receiver::TakeObject>("TakeObject"),
                                            Receive<&Receiver::Countdown>("Countdown"),
                                            Receive<&Receiver::Overridable>("Overridable"),
                                        });
        return table;
    }
};

// Overrides one operation and adds one of its own; inherits the rest of the table.
class DerivedReceiver : public Receiver {
public:
    KESTRAVA_COMPONENT(DerivedReceiver)
    void Overridable() override { calls.push_back("DerivedReceiver.Overridable"); }
    void Extra() { calls.push_back("Extra"); }
    const MessageTable& Messages() const override {
        // Overridable is not listed again: the inherited entry names a virtual method, so calling
        // it on this class lands in the override.
        static const MessageTable table(Receiver::Messages(), {Receive<&DerivedReceiver::Extra>("Extra")});
        return table;
    }
};

// Adds no operations to the table it inherits, so it can stand on an object without counting as a
// receiver.
class Bystander : public Component {
public:
    KESTRAVA_COMPONENT(Bystander)
};

using Messages = testing::HeadlessWorld;

TEST_F(Messages, EachArgumentKindReachesItsOperation) {
    GameObject& target = world.CreateObject("Target");
    GameObject& other = world.CreateObject("Other");
    auto& receiver = target.AddComponent<Receiver>();
    target.SendMessage("Ping");
    target.SendMessage("TakeInt", 7);
    target.SendMessage("TakeFloat", 0.5f);
    target.SendMessage("TakeBool", true);
    // The comma and the digits must arrive untouched: text that looks like numbers is still
    // delivered as one string.
    target.SendMessage("TakeText", std::string("0.3,1.5"));
    target.SendMessage("TakeObject", &other);
    EXPECT_EQ(receiver.calls,
              (std::vector<std::string>{"Ping", "TakeInt 7", "TakeFloat 0.500000", "TakeBool true",
                                        "TakeText 0.3,1.5", "TakeObject Other"}));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(Messages, AParameterlessOperationIgnoresTheArgument) {
    GameObject& target = world.CreateObject("Target");
    auto& receiver = target.AddComponent<Receiver>();
    target.SendMessage("Ping", 0.25f);
    target.SendMessage("Ping", std::string("ignored"));
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Ping", "Ping"}));
}

TEST_F(Messages, AnArgumentOfTheWrongKindCallsNothingAndSaysSo) {
    GameObject& target = world.CreateObject("Target");
    auto& receiver = target.AddComponent<Receiver>();
    struct Case {
        const char* operation;
        MessageArg arg;
    };
    // Kinds must match exactly, with no conversion even between numbers: TakeFloat refuses the int
    // 1 and TakeInt refuses 1.0f. An empty MessageArg does not pass for empty text either.
    const std::vector<Case> cases = {
        {"TakeFloat", std::string("1.0")}, {"TakeFloat", 1}, {"TakeInt", 1.0f},
        {"TakeText", MessageArg{}},        {"TakeBool", 1},  {"TakeObject", std::string("Other")},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the single line counted below belongs to this send.
        Log::Clear();
        target.SendMessage(c.operation, c.arg);
        // ASSERT rather than EXPECT, because the next checks index the first line.
        ASSERT_EQ(Log::Lines().size(), 1u) << c.operation;
        EXPECT_NE(Log::Lines()[0].find(c.operation), std::string::npos) << Log::Lines()[0];
        EXPECT_NE(Log::Lines()[0].find("'Target'"), std::string::npos) << Log::Lines()[0];
    }
    EXPECT_TRUE(receiver.calls.empty());
}

TEST_F(Messages, EveryComponentWithTheOperationReceivesItOthersAreSkipped) {
    GameObject& target = world.CreateObject("Target");
    auto& first = target.AddComponent<Receiver>();
    target.AddComponent<Bystander>();
    auto& second = target.AddComponent<Receiver>();
    second.SetEnabled(false);  // disabled components still receive messages
    target.SendMessage("TakeInt", 3);
    EXPECT_EQ(first.calls, std::vector<std::string>{"TakeInt 3"});
    EXPECT_EQ(second.calls, std::vector<std::string>{"TakeInt 3"});
}

TEST_F(Messages, AMissingReceiverIsAnErrorOnlyWhenRequired) {
    GameObject& target = world.CreateObject("Tiger");
    target.AddComponent<Bystander>();
    // This send comes first because the log accumulates: it must leave nothing behind for the
    // later line to be the only one.
    target.SendMessage("PlayerStateChanged", std::string("idle"), SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(Log::Lines().empty());
    target.SendMessage("PlayerStateChanged", std::string("idle"));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0], "SendMessage 'PlayerStateChanged' has no receiver on 'Tiger'");
}

TEST_F(Messages, NothingIsDeliveredToAnInactiveObject) {
    GameObject& parent = world.CreateObject("Parent");
    GameObject& child = world.CreateObject("Child", &parent);
    auto& receiver = child.AddComponent<Receiver>();
    // The child's own active flag is not touched; it is inactive only through its parent.
    parent.SetActive(false);
    child.SendMessage("Ping");
    child.SendMessage("Unknown");  // not even a missing-receiver error
    EXPECT_TRUE(receiver.calls.empty());
    EXPECT_TRUE(Log::Lines().empty());
    parent.SetActive(true);
    child.SendMessage("Ping");
    // A single "Ping" shows that the earlier one was dropped, not kept until the object became
    // active again.
    EXPECT_EQ(receiver.calls, std::vector<std::string>{"Ping"});
}

TEST_F(Messages, ARoutineOperationStartsAsARoutineOnTheReceiver) {
    GameObject& target = world.CreateObject("Target");
    auto& receiver = target.AddComponent<Receiver>();
    target.SendMessage("Countdown");
    EXPECT_EQ(receiver.calls, std::vector<std::string>{"Countdown 0"});  // the first step runs at once
    EXPECT_TRUE(world.Routines().HasRoutines(receiver));
    // One frame is enough to pass the NextFrame wait and write the second entry.
    runner.RunFrames(1);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Countdown 0", "Countdown 1"}));
    // Owned by the receiver: deactivating its object would have ended it.
    target.SendMessage("Countdown");
    // The record now ends in a second "Countdown 0". Had the routine survived being switched off
    // and on, the two frames below would have added "Countdown 1" after it.
    target.SetActive(false);
    target.SetActive(true);
    runner.RunFrames(2);
    EXPECT_EQ(receiver.calls.back(), "Countdown 0");
}

TEST_F(Messages, ADerivedClassOverridesAndExtendsItsBaseTable) {
    GameObject& target = world.CreateObject("Target");
    auto& receiver = target.AddComponent<DerivedReceiver>();
    target.SendMessage("Overridable");
    target.SendMessage("Extra");
    // TakeInt is listed only in Receiver's table, so this send has to go through the parent table.
    target.SendMessage("TakeInt", 1);
    EXPECT_EQ(receiver.calls,
              (std::vector<std::string>{"DerivedReceiver.Overridable", "Extra", "TakeInt 1"}));
}

TEST_F(Messages, BroadcastReachesActiveObjectsBelow) {
    GameObject& root = world.CreateObject("Root");
    GameObject& a = world.CreateObject("A", &root);
    GameObject& b = world.CreateObject("B", &a);
    GameObject& hidden = world.CreateObject("Hidden", &root);
    auto& ra = a.AddComponent<Receiver>();
    auto& rb = b.AddComponent<Receiver>();
    auto& rh = hidden.AddComponent<Receiver>();
    hidden.SetActive(false);
    root.BroadcastMessage("Ping");
    // Exactly one call each: B sits two levels below the root, and must be reached through A
    // without being served twice.
    EXPECT_EQ(ra.calls.size(), 1u);
    EXPECT_EQ(rb.calls.size(), 1u);
    EXPECT_TRUE(rh.calls.empty());
}

}  // namespace
}  // namespace kestrava
