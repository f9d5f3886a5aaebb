#include "engine/ui/TextInput.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace kestrava {
namespace {

constexpr std::string_view Caret = "|";

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is not one
// (a stray continuation byte, a cut-off sequence, an overlong form or a surrogate).
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned int point = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        point = (point << 6) | (byte(i) & 0x3Fu);
    }
    constexpr unsigned int Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return 0;
    }
    return length;
}

}  // namespace

std::string TextInput::Clean(std::string_view text, std::size_t limit) {
    std::string kept;
    std::size_t points = 0;
    while (!text.empty() && points < limit) {
        const std::size_t length = SequenceLength(text);
        if (length == 0) {
            text.remove_prefix(1);
            continue;
        }
        const auto first = static_cast<unsigned char>(text[0]);
        // Control characters (a tab, a new line, DEL) have no place in a one-line name.
        if (length > 1 || (first >= 0x20 && first != 0x7F)) {
            kept.append(text.substr(0, length));
            ++points;
        }
        text.remove_prefix(length);
    }
    return kept;
}

std::size_t TextInput::CodePoints(std::string_view text) {
    std::size_t points = 0;
    for (char c : text) {
        points += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return points;
}

void TextInput::SetValue(std::string_view text) {
    value_ = Clean(text, characterLimit);
    Show();
}

void TextInput::OnEnable() {
    GetInput().SetTextInputWanted(true);
    caretStart_ = Clock().unscaledTime;
    Show();
}

void TextInput::OnDisable() { GetInput().SetTextInputWanted(false); }

void TextInput::Update() {
    Input& input = GetInput();
    // Another field that went away may have switched typing off while this one is still up.
    input.SetTextInputWanted(true);
    bool changed = false;
    if (!input.TypedText().empty()) {
        const std::size_t room = characterLimit - std::min(characterLimit, CodePoints(value_));
        value_ += Clean(input.TypedText(), room);
        changed = true;
    }
    if (input.KeyDown(Key::Backspace) && !value_.empty()) {
        std::size_t cut = value_.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(value_[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        value_.erase(cut);
        changed = true;
    }
    if (changed) {
        caretStart_ = Clock().unscaledTime;  // the caret stays lit while the player types
    }
    Show();
    GameObject& receiver = target ? *target : GetGameObject();
    if (input.KeyDown(Key::Enter) && !submitOperation.empty()) {
        receiver.SendMessage(submitOperation, value_, SendMessageOptions::RequireReceiver);
    } else if (input.KeyDown(Key::Escape) && !cancelOperation.empty()) {
        receiver.SendMessage(cancelOperation, {}, SendMessageOptions::RequireReceiver);
    }
}

void TextInput::Show() {
    if (!label) {
        return;
    }
    const double since = Clock().unscaledTime - caretStart_;
    const auto blink = static_cast<double>(caretBlinkSeconds);
    const bool caretLit = blink <= 0.0 || std::fmod(since, 2.0 * blink) < blink;
    // The caret takes its place even while hidden would move the text; a space keeps it still.
    label->text = value_ + (caretLit ? std::string(Caret) : std::string(" ")) +
                  (value_.empty() ? placeholder : std::string());
}

}  // namespace kestrava
