#pragma once
// The OpenAL Soft backend.

#include <memory>

#include "runtime/audio/device.h"

namespace rt {

// Whether opening a device is worth trying: a driver list was chosen through ALSOFT_DRIVERS,
// or the machine shows a sound card or a sound server. Opening the default device without
// either makes the ALSA layer print errors, so Auto asks this first.
bool OpenAlDevice_Likely();
// nullptr when no device or context can be made.
std::unique_ptr<AudioDevice> OpenAlDevice_Open();

}  // namespace rt
