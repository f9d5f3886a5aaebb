/*
 * Plays a randomly picked clip on the object's audio source, in answer to messages; PlayPitch sets
 * the pitch and then goes through Play.
 */
#include "effects/RandomSoundPlayer.h"

#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace kestrava {

const MessageTable& RandomSoundPlayer::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&RandomSoundPlayer::Play>(PlayMessage),
                                        Receive<&RandomSoundPlayer::Stop>(StopMessage),
                                        Receive<&RandomSoundPlayer::PlayPitch>(PlayPitchMessage),
                                    });
    return table;
}

void RandomSoundPlayer::Awake() { A = GetComponent<AudioSource>(); }

void RandomSoundPlayer::Play() {
    A->Stop();
    if (Clips.empty()) {
        // Nothing to pick from: a scene that gave the player no clips stays silent.
        if (!noClipsReported_) {
            noClipsReported_ = true;
            Log::Write(Describe() + " has no clips to play");
        }
        return;
    }
    const int count = static_cast<int>(Clips.size());
    // The index has to stay below count: with 3 clips it is 0, 1 or 2. The same clip may come up
    // twice running.
    A->clip = Clips[static_cast<std::size_t>(GetRandom().Range(0, count))];
    A->Play();
}

void RandomSoundPlayer::PlayPitch(float pitch) {
    // The pitch stays on the source, so a later plain Play uses it too.
    A->pitch = pitch;
    Play();
}

void RandomSoundPlayer::Stop() { A->Stop(); }

}  // namespace kestrava
