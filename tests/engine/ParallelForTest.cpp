/*
 * Counts how often each job index runs for various job and thread counts, including no jobs, a
 * thread limit of 0 and more threads than jobs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/ParallelFor.h"

namespace kestrava {
namespace {

TEST(ParallelFor, RunsEveryJobExactlyOnceWhateverTheThreadCount) {
    struct Case {
        std::size_t count;
        unsigned maxThreads;
    };
    for (const Case c : {Case{0, 4}, Case{1, 4}, Case{3, 0}, Case{5, 1}, Case{200, 6}, Case{7, 64}}) {
        // The counters are atomic because jobs may run on several threads at once.
        std::vector<std::atomic<int>> runs(c.count);
        ParallelFor(c.count, c.maxThreads, [&](std::size_t i) { ++runs[i]; });
        for (std::size_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(runs[i].load(), 1) << "job " << i << " of " << c.count << " on " << c.maxThreads;
        }
    }
}

}  // namespace
}  // namespace kestrava
