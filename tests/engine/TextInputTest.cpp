/*
 * Drives a text field with scripted keys and text in a headless world, then checks its value, its
 * label and the messages it sends. The fixture puts label, listener and field on one object; the
 * listener's message table turns the operation names set on the field into calls. The helpers run
 * frames after each input, so the assertions see its effect. The last test needs no world and
 * passes raw bytes straight to the cleaning function.
 */
#include "engine/ui/TextInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

// A name typed into a field as the player types it, through the scripted keyboard.
namespace kestrava::testing {
namespace {

// Keeps what the field sends.
class FieldListener : public Component {
public:
    KESTRAVA_COMPONENT(FieldListener)
    std::vector<std::string> submitted;
    int cancelled = 0;
    void Submit(std::string text) { submitted.push_back(std::move(text)); }
    void Cancel() { ++cancelled; }
    const MessageTable& Messages() const override {
        static const MessageTable table(Component::Messages(), {Receive<&FieldListener::Submit>("Submit"),
                                                                Receive<&FieldListener::Cancel>("Cancel")});
        return table;
    }
};

class TextField : public HeadlessWorld {
protected:
    TextField() {
        GameObject& object = world.CreateObject("Field");
        label = &object.AddComponent<Text>();
        listener = &object.AddComponent<FieldListener>();
        field = &object.AddComponent<TextInput>();
        field->label = label;
        field->submitOperation = "Submit";
        field->cancelOperation = "Cancel";
        runner.RunFrames(1);
    }
    // Two frames per press: the key goes down in one and up in the next, so two Backspaces count
    // as separate presses, not one held key.
    void Press(Key key) {
        runner.PressKey(key);
        runner.RunFrames(1);
        runner.ReleaseKey(key);
        runner.RunFrames(1);
    }
    void Type(std::string_view text) {
        runner.Type(text);
        runner.RunFrames(1);
    }

    Text* label = nullptr;
    FieldListener* listener = nullptr;
    TextInput* field = nullptr;
};

TEST_F(TextField, TypesUtf8UpToItsCapBacksOverWholeCharactersAndSubmitsOnEnter) {
    EXPECT_TRUE(world.GetInput().TextInputWanted());
    Type("Zoë ");
    Type("Łukasz-");
    Type("😀");
    EXPECT_EQ(field->Value(), "Zoë Łukasz-😀");
    // The field holds 12 characters here; the two presses remove the four-byte emoji and then the
    // hyphen, leaving 10.
    Press(Key::Backspace);
    Press(Key::Backspace);
    EXPECT_EQ(field->Value(), "Zoë Łukasz");
    Type("abcdefghijklmnopqrstuvwxyz");  // 10 + 26 characters: the field keeps 24
    EXPECT_EQ(TextInput::CodePoints(field->Value()), 24u);
    EXPECT_EQ(field->Value(), "Zoë Łukaszabcdefghijklmn");
    Press(Key::Enter);
    EXPECT_EQ(listener->submitted, (std::vector<std::string>{"Zoë Łukaszabcdefghijklmn"}));
    // Searching backwards from position 0 is a prefix test, so the label may show more after the
    // typed text.
    EXPECT_EQ(label->text.rfind("Zoë Łukaszabcdefghijklmn", 0), 0u) << "the label shows what was typed";
    Press(Key::Escape);
    EXPECT_EQ(listener->cancelled, 1);
}

TEST_F(TextField, TakesNothingWhileSwitchedOffAndHandsTheKeyboardBack) {
    field->GetGameObject().SetActive(false);
    EXPECT_FALSE(world.GetInput().TextInputWanted());
    Type("lost");
    // Text typed while inactive is dropped, not queued: the value is still empty a frame after the
    // field returns.
    field->GetGameObject().SetActive(true);
    runner.RunFrames(1);
    EXPECT_EQ(field->Value(), "");
    EXPECT_NE(label->text.find(field->placeholder), std::string::npos);
}

TEST(TextInputClean, KeepsWellFormedPrintableTextOnly) {
    struct Case {
        std::string in;
        std::size_t limit;
        std::string out;
    };
    // Decoded naively, C0 AF gives 2F, ED A0 80 gives U+D800 and F4 90 80 80 gives U+110000. A
    // character written right after a hex escape must not be a hex digit, or it becomes part of
    // the escape.
    const std::vector<Case> cases{
        {"Ana", 24, "Ana"},
        {"a\tb\nc\x7F", 24, "abc"},    // control characters
        {"\xC3", 24, ""},              // a cut-off sequence
        {"x\x80y", 24, "xy"},          // a stray continuation byte
        {"\xC0\xAF", 24, ""},          // an overlong '/'
        {"\xED\xA0\x80z", 24, "z"},    // a surrogate
        {"\xF4\x90\x80\x80", 24, ""},  // beyond U+10FFFF
        {"ééé", 2, "éé"},              // the cap counts characters, not bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextInput::Clean(c.in, c.limit), c.out) << "for " << c.in;
    }
}

}  // namespace
}  // namespace kestrava::testing
