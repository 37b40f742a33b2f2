#pragma once
// Fixtures for the core tests: a clean runtime with the core registered, and a temporary
// working directory for tests that write save files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/core.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/object_ids.h"
#include "core/world.h"
#include "runtime/graphics/graphics.h"
#include "tests/runtime/objects/test_world.h"

namespace hm::testing {

// Module tables are not part of the runtime reset, so they are emptied here too.
class CoreTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    ResetCore();
    Core_Register();
  }
  void TearDown() override {
    RuntimeTest::TearDown();
    ResetCore();
  }

  static void ResetCore() {
    Flag_Uninit();
    Input_Uninit();
    rt::Window_SetFullscreen(false);
  }

  static void Launch() { ASSERT_TRUE(rt::Game_Launch(Core_FirstRoom())); }
  static world* World() { return static_cast<world*>(rt::Instance_First(OBJ_WORLD)); }
  // Queues key changes for the next frame, then runs it.
  static void FrameWithKeys(std::initializer_list<std::pair<int, bool>> keys) {
    for (const auto& [key, down] : keys) rt::Input_InjectKey(key, down);
    rt::Game_Frame();
  }
};

// Makes a fresh temporary folder the working directory and restores the old one afterwards.
class TempWorkingDir {
 public:
  TempWorkingDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "hm_core_" + std::to_string(::getpid()) + "_" + info->test_suite_name() +
                       "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised test names
    dir_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    // The folder as the process sees it (the temp folder may be reached through a link).
    dir_ = std::filesystem::current_path();
  }
  ~TempWorkingDir() {
    std::error_code ignored;
    std::filesystem::current_path(old_, ignored);
    std::filesystem::remove_all(dir_, ignored);
  }
  TempWorkingDir(const TempWorkingDir&) = delete;
  TempWorkingDir& operator=(const TempWorkingDir&) = delete;

  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path old_;
};

}  // namespace hm::testing
