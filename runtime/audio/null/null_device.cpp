#include "runtime/audio/null/null_device.h"

namespace rt {
namespace {

// Renders nothing. The service keeps every playback's clock itself, so a silent machine runs
// the game exactly as one with a sound card does.
class NullDevice final : public AudioDevice {
 public:
  const char* Name() const override { return "null"; }
  bool Start(int, int, const Sound&, bool) override { return true; }
  void Stop(int) override {}
  void SetPaused(int, bool) override {}
  void SetPitch(int, double) override {}
  void SetGain(int, double) override {}
  void SetPosition(int, double) override {}
  void ForgetSound(int) override {}
};

}  // namespace

std::unique_ptr<AudioDevice> NullDevice_Create() { return std::make_unique<NullDevice>(); }

}  // namespace rt
