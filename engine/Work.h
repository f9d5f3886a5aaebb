#pragma once

#include <future>
#include <system_error>
#include <type_traits>

namespace kestrava {

// Whether this build can run work on threads of its own: not the browser's, which has none (a
// thread it "starts" never runs, and whatever waits for it waits for ever).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool HasThreads = false;
#else
inline constexpr bool HasThreads = true;
#endif

// Starts `work` on a thread of its own; where there is no thread to be had, it runs on the
// thread that first asks the future for its result.
template <typename Work>
std::future<std::invoke_result_t<Work&>> StartWork(Work work) {
    if constexpr (HasThreads) {
        try {
            return std::async(std::launch::async, work);
        } catch (const std::system_error&) {
        }
    }
    return std::async(std::launch::deferred, work);
}

}  // namespace kestrava
