#pragma once
// The silent backend: keeps each voice's track position from pitch and the frame clock.

#include <memory>

#include "runtime/audio/device.h"

namespace rt {

std::unique_ptr<AudioDevice> NullDevice_Create();

}  // namespace rt
