/*
 * Turns each message a fighter's object receives into a journal line, by mapping message names to
 * recording methods that all end in one writer.
 */
#include "common/FighterRecorder.h"

#include "engine/GameObject.h"

namespace kestrava::testing {

const MessageTable& FighterRecorder::Messages() const {
    static const MessageTable table(
        Component::Messages(), {
                                   Receive<&FighterRecorder::StartAI>("StartAI"),
                                   Receive<&FighterRecorder::RestartAI>("RestartAI"),
                                   Receive<&FighterRecorder::Die>("Die"),
                                   Receive<&FighterRecorder::SetStalemateWon>("SetStalemateWon"),
                                   Receive<&FighterRecorder::EndlessModeForceReset>("EndlessModeForceReset"),
                               });
    return table;
}

// A recorder with no journal set drops the line; `Die` on an object named Tiger gives "Tiger:
// Die".
void FighterRecorder::Note(const std::string& what) const {
    if (journal) {
        journal->Write(GetGameObject().name + ": " + what);
    }
}

}  // namespace kestrava::testing
