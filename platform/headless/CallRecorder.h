#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kestrava {

// The calls a recording service received, one readable line each, oldest first:
// "ReportProgress(CgkIach_poster, 100)". Tests compare these lines.
class CallRecorder {
public:
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

protected:
    void Record(std::string call) { calls_.push_back(std::move(call)); }

private:
    std::vector<std::string> calls_;
};

}  // namespace kestrava
