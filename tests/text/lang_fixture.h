#pragma once
// Language tests: a headless renderer, empty language tables, and (for the fixture packs) a
// fresh temporary working directory holding a "locale/" folder that the tests write.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "runtime/base/debug.h"
#include "runtime/graphics/graphics.h"
#include "text/lang.h"

namespace hm::testing {

// A shipped pack as a test parameter: its index in "locale/list.txt" and the name its cases
// carry in the test list.
struct ShippedPack {
  int index;
  const char* name;
};
inline void PrintTo(const ShippedPack& pack, std::ostream* os) { *os << pack.name; }
inline auto ShippedPacks() {
  return ::testing::Values(ShippedPack{0, "English"}, ShippedPack{1, "Russian"});
}
inline std::string ShippedPackName(const ::testing::TestParamInfo<ShippedPack>& info) {
  return info.param.name;
}

inline void WriteFile(const std::string& path, const std::string& text) {
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
  std::ofstream(path, std::ios::binary) << text;
}

class LangTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Debug_SetEcho(false);
    rt::Debug_ClearCaptured();
    rt::GraphicsConfig config;
    config.headless = true;
    ASSERT_TRUE(rt::Graphics_Init(config));
    Lang_Init();
  }
  void TearDown() override {
    Lang_Uninit();
    rt::Graphics_Quit();
    rt::Debug_SetEcho(true);
  }
};

// Runs in a temporary folder; Write() puts files under it. The repository root (the working
// directory the tests start in) stays reachable through Repo() for real images and fonts.
class LangFixtureTest : public LangTest {
 protected:
  void SetUp() override {
    LangTest::SetUp();
    repo_ = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("hm_lang_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    LangTest::TearDown();
    std::filesystem::current_path(repo_);
    std::filesystem::remove_all(dir_);
  }

  static void Write(const std::string& path, const std::string& text) { WriteFile(path, text); }
  void CopyFromRepo(const std::string& repo_path, const std::string& path) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::copy_file(repo_ / repo_path, path,
                               std::filesystem::copy_options::overwrite_existing);
  }

  std::filesystem::path repo_;
  std::filesystem::path dir_;
};

}  // namespace hm::testing
