#pragma once

#include <string>

#include "common/MessageJournal.h"
#include "engine/Component.h"

namespace kestrava::testing {

// Stands in for the hero's or the tiger's controller in arena tests: it answers the messages the
// arena sends a fighter and writes each into the journal as "<object>: <message>(<argument>)".
class FighterRecorder : public Component {
public:
    KESTRAVA_COMPONENT(FighterRecorder)

    MessageJournal* journal = nullptr;

    void StartAI() { Note("StartAI"); }
    void RestartAI() { Note("RestartAI"); }
    void Die() { Note("Die"); }
    void SetStalemateWon(bool won) { Note(std::string("SetStalemateWon(") + (won ? "true" : "false") + ")"); }
    void EndlessModeForceReset() { Note("EndlessModeForceReset"); }

    const MessageTable& Messages() const override;

private:
    void Note(const std::string& what) const;
};

}  // namespace kestrava::testing
