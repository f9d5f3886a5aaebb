#pragma once

namespace kestrava {

// How the program's freed memory goes back to the system under glibc (nothing elsewhere).
//
// While the program starts it makes and lets go of big blocks (every sound's samples once the
// sound output holds its own copies, the first screen's pictures): each block of 128 KiB or more
// gets pages of its own then, handed back as it is freed, instead of leaving its pages in heaps
// that stay resident for the rest of the run.
void GiveBigBlocksBackAtOnce();
// Once the first frame is shown, big blocks come from the heaps again: the software rasteriser
// makes and frees a few of them for every mesh it draws, and pages mapped and unmapped for each
// cost a frame about 2 ms on two cores. What a new screen lets go is handed back by
// GiveFreedPagesBack instead.
void KeepBigBlocksForReuse();
// Hands back the pages of freed blocks that the heaps keep. A few milliseconds at most: asked for
// when a screen's first frame has built its pictures and let the last screen's go, never in play.
void GiveFreedPagesBack();

}  // namespace kestrava
