// libFuzzer entry point for the save file reader: every made-up file must be refused with a
// one-line reason, or read as a table that survives being written back and read again. Any
// broken promise aborts, so libFuzzer keeps the input as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "fuzz/SaveFileRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kestrava::SaveRoundTripOutcome outcome =
        kestrava::CheckSaveFileRoundTrip(std::span<const std::uint8_t>(data, size));
    if (!outcome.fault.empty()) {
        std::fprintf(stderr, "save file promise broken: %s\n", outcome.fault.c_str());
        std::abort();
    }
    return 0;
}
