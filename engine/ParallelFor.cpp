/*
 * Hands out indices from one atomic counter, so no index runs twice and a quick thread simply
 * takes more.
 */
#include "engine/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace kestrava {

void ParallelFor(std::size_t count, unsigned maxThreads, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            job(i);
        }
    };
    // The core count may be reported as 0, and a maxThreads of 0 would put the upper bound below
    // the lower; both become 1.
    const unsigned wanted = std::clamp(std::thread::hardware_concurrency(), 1u, std::max(maxThreads, 1u));
    std::vector<std::thread> threads;
    // Counts from 1 for the calling thread: 3 jobs start at most 2 threads.
    for (unsigned i = 1; i < wanted && i < count; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the others share the work
        }
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

}  // namespace kestrava
