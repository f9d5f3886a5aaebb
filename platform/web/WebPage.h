#pragma once

// The page's side of the browser build: functions of platform/web/kestrava_page.js, linked into
// kestrava.js. Strings are UTF-8 and NUL-terminated.
extern "C" {
// Opens `url` (http or https only, as the browser reads it) in a new tab that cannot reach back
// into the game's page; 0 when the address is refused or the browser blocked the tab.
int KestravaOpenUrl(const char* url);
// Puts `text` on the clipboard; 0 when the page cannot even try. The write finishes later.
int KestravaCopyText(const char* text);
// Outcomes of KestravaCopyShare.
enum KestravaCopied { KestravaCopyRefused = 0, KestravaCopiedText = 1, KestravaCopiedTextAndPicture = 2 };
// Puts `text` on the clipboard with the JPEG at `picturePath` in the page's file system (as PNG,
// the one picture type browsers take; "" for no picture), or the text alone where the browser
// takes no picture. Calls `done(context, outcome)` once the browser has answered, never before
// returning.
void KestravaCopyShare(const char* text, const char* picturePath, void (*done)(int context, int outcome),
                       int context);
// Offers the file at `path` (in the page's file system) for download as `name` of MIME `type`.
int KestravaOfferDownload(const char* path, const char* name, const char* type);
// Dots per inch of one CSS pixel: 160 on a touch screen, 96 elsewhere.
int KestravaCssDpi();
// The canvas's size on the page in CSS pixels.
int KestravaCanvasCssWidth();
int KestravaCanvasCssHeight();
// Whether the sound's Web Audio contexts run; asks the suspended ones to start.
int KestravaAudioRunning();
void KestravaResumeAudio();
// Tells the page the game ended, cannot draw (`reason`), or showed its first frame.
void KestravaShowEnded();
void KestravaShowFault(const char* reason);
void KestravaFirstFrame();
// Hands one frame's time (ms) to the page, for the measuring script (Module.frameTimes).
void KestravaNoteFrameTime(double milliseconds);
}
