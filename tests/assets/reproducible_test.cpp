// Running the generator again makes exactly the files that are committed under assets/.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/data/json.h"

namespace {

// Gives an empty text when the file cannot be opened, so two missing files would compare as equal.
// Callers rule that out by asserting that the made file is not empty.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(AssetGenerator, ReproducesTheCommittedFilesByteForByte) {
#ifndef HM_ASSET_GENERATOR
  GTEST_SKIP() << "built without the asset generator";
#else
  // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/hm_assetgen_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path out = pattern;
  // Both paths are quoted for the shell, as either may contain spaces.
  const std::string command = std::string("\"") + HM_ASSET_GENERATOR + "\" --no-sheet --out \"" +
                              out.string() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  EXPECT_EQ(ReadBytes(out / "assets" / "manifest.json"), ReadBytes("assets/manifest.json"));
  auto json = rt::Json_Load("assets/manifest.json");
  ASSERT_TRUE(json);
  int compared = 0;
  for (const auto& e : (*json)["assets"]) {
    const std::string file = e["file"];
    SCOPED_TRACE(file);
    const std::string made = ReadBytes(out / "assets" / file);
    ASSERT_FALSE(made.empty());
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole binary files; the
    // trace names the file instead.
    EXPECT_TRUE(made == ReadBytes(std::filesystem::path("assets") / file));
    ++compared;
  }
  EXPECT_EQ(compared, static_cast<int>((*json)["assets"].size()));
  // The language packs' pictures made by the generator, at their paths under the root.
  for (const auto& e : (*json)["pack_pictures"]) {
    const std::string file = e["file"];
    SCOPED_TRACE(file);
    const std::string made = ReadBytes(out / file);
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(made == ReadBytes(file));
  }
  std::filesystem::remove_all(out);
#endif
}

}  // namespace
