// Choosing the backend.

#include <cstdlib>
#include <optional>
#include <string>

#include "runtime/audio/openal/openal_device.h"
#include "tests/runtime/audio/audio_fixture.h"

namespace rt::audio_test {
namespace {

// The base fixture has already started the null backend and cleared the messages, so each test
// here chooses a backend again on a running service.
class BackendTest : public AudioTest {};

// Sets or clears an environment variable for one test and puts it back afterwards.
class EnvOverride {
 public:
  // A null value unsets the variable. The old value is copied because setenv may invalidate what
  // getenv returned; the name is kept only as a pointer and must outlive the object.
  EnvOverride(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvOverride() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(BackendTest, NullIsUsedWhenAskedFor) {
  EXPECT_TRUE(Audio_Init(AudioBackend::Null));
  EXPECT_STREQ(Audio_GetBackendName(), "null");
  EXPECT_TRUE(Debug_Captured().empty());
}

TEST_F(BackendTest, AutoOpensOpenAlWhenADriverIsChosen) {
  EnvOverride drivers("ALSOFT_DRIVERS", "null");
  EXPECT_TRUE(OpenAlDevice_Likely());
  EXPECT_TRUE(Audio_Init(AudioBackend::Auto));
  // A likely device may still fail to open, and Auto then settles on another backend.
  if (std::string(Audio_GetBackendName()) != "openal") {
    GTEST_SKIP() << "OpenAL Soft's null output could not be opened here";
  }
  EXPECT_TRUE(Debug_Captured().empty());
}

TEST_F(BackendTest, AutoFallsBackToNullWithOneLineOnAMachineWithoutSound) {
  // All three must be cleared for the probe to find nothing; the destructors restore them even
  // when the test skips.
  EnvOverride drivers("ALSOFT_DRIVERS", nullptr);
  EnvOverride pulse("PULSE_SERVER", nullptr);
  EnvOverride runtime_dir("XDG_RUNTIME_DIR", nullptr);
  if (OpenAlDevice_Likely()) GTEST_SKIP() << "this machine has a sound card";
  EXPECT_TRUE(Audio_Init(AudioBackend::Auto));
  EXPECT_STREQ(Audio_GetBackendName(), "null");
  EXPECT_EQ(Debug_Captured().size(), 1u);
  // The silent service still keeps time.
  const int h = Audio_Play(Tone("tone", 1.0), 0, true);
  Frames(6);
  EXPECT_NEAR(Audio_GetPosition(h), 0.1, 1e-9);
}

}  // namespace
}  // namespace rt::audio_test
