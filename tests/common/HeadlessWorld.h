#pragma once

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/TemporaryFolder.h"

namespace kestrava::testing {

// A world stepped at a fixed 1/60 s with scripted input, a quiet fresh log, recording services
// (reach them through `services`) and a data folder of its own that is removed afterwards.
class HeadlessWorld : public ::testing::Test {
protected:
    HeadlessWorld() {
        Log::SetEchoToStderr(false);
        Log::Clear();
        world.SetServices(std::move(services.services));
    }

    TemporaryFolder dataFolder{"test"};
    HeadlessServices services = MakeHeadlessServices(dataFolder.Path());
    World world{1};
    HeadlessRunner runner{world};
};

}  // namespace kestrava::testing
