#pragma once
// The silent backend: accepts every voice and renders none.

#include <memory>

#include "runtime/audio/device.h"

namespace rt {

std::unique_ptr<AudioDevice> NullDevice_Create();

}  // namespace rt
