#pragma once

#include <cstddef>
#include <functional>

namespace kestrava {

// Runs job(0) … job(count - 1) on up to `maxThreads` threads, the calling one included, each
// thread taking the next index until none is left; returns when every job has run. For work
// whose pieces do not depend on one another (the game's sounds and pictures made at start):
// each piece comes out the same whichever thread made it. Where no thread can be had, the
// calling thread does all of it.
void ParallelFor(std::size_t count, unsigned maxThreads, const std::function<void(std::size_t)>& job);

}  // namespace kestrava
