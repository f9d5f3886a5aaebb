/*
 * Numbers devices from one atomic counter, starting at 1, shared by all worlds.
 */
#include "engine/AudioDevice.h"

#include <atomic>

namespace kestrava {
namespace {

std::atomic<std::uint64_t> nextSerial{1};

}  // namespace

AudioDevice::AudioDevice() : serial_(nextSerial++) {}

AudioDevice::~AudioDevice() = default;

}  // namespace kestrava
