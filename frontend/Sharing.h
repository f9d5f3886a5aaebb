#pragma once

#include <string>
#include <string_view>

#include "engine/services/ShareSheet.h"

namespace kestrava {

struct Picture;
struct Services;

// The game's shares through the platform's share sheet: what each sends, the shared picture's
// file and the result's log line. The components that start a share (the menu, the achievements
// screen, the endless panels) call these.
namespace Sharing {

// The web address of the game's store page that every share carries (a build setting).
std::string_view StoreLink();
// The data folder's "imagetoshare.jpg".
std::string SharedFilePath(const Services& services);
// Removes the last share's picture, so that a capture or an encode that fails can never send
// it again; whether no file is left.
bool RemoveSharedFile(const Services& services);
// Writes "Share result: <result>, selected app: <app>" to the log.
void LogResult(ShareResult result, const std::string& chosenApp);

// The menu's share: subject, text and link; no picture.
void ShareGame(Services& services);
// An achievement's share: `picture` as a JPEG in the shared file, then the share with the item's
// message, and the picture alone straight to the direct app when it is installed. A picture that
// cannot be encoded or written is shared without the file (the direct share is then skipped),
// with a log line.
void ShareAchievement(Services& services, const Picture& picture, std::string_view message);
// An endless result of `score` lockets, with the shared file when `withFile` (a capture that did
// not arrive is shared without it); the direct app too when `direct` and it is installed.
void ShareEndlessResult(Services& services, int score, bool withFile, bool direct);

// "I collected 7 lockets for Kestrava. Can you beat me collecting more?"
std::string EndlessText(int score);
// "Ana collected 1 locket\nCan you beat him?"
std::string EndlessPanelText(std::string_view name, int score);
// The name as typed, without the spaces around it and cut to `limit` characters.
std::string TrimName(std::string_view name, std::size_t limit);

}  // namespace Sharing
}  // namespace kestrava
