#pragma once

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/headless/HeadlessRunner.h"

namespace kestrava::testing {

// A world stepped at a fixed 1/60 s with scripted input and a quiet, fresh log.
class HeadlessWorld : public ::testing::Test {
protected:
    HeadlessWorld() {
        Log::SetEchoToStderr(false);
        Log::Clear();
    }

    World world{1};
    HeadlessRunner runner{world};
};

}  // namespace kestrava::testing
