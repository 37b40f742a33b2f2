#include "runtime/data/text_file.h"

#include <filesystem>

#include "tests/runtime/data/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using TextFileTest = TempDirTest;

TEST_F(TextFileTest, MissingFileIsReportedNotRead) {
  EXPECT_FALSE(rt::File_ReadText(Path("absent")).has_value());
  EXPECT_FALSE(rt::File_ReadLines(Path("absent")).has_value());
  EXPECT_FALSE(rt::File_Exists(Path("absent")));
  EXPECT_FALSE(rt::File_ReadText(dir_.string()).has_value()) << "a folder is not a file";
  EXPECT_FALSE(rt::File_Exists(dir_.string()));
}

TEST_F(TextFileTest, WriteCreatesFoldersAndKeepsBytesExactly) {
  const std::string path = Path("a/b./c/static");
  const std::string text("one\r\ntwo\0three\xff", 15);
  ASSERT_TRUE(rt::File_WriteText(path, text));
  EXPECT_TRUE(rt::File_Exists(path));
  EXPECT_EQ(rt::File_ReadText(path), text);
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  ASSERT_TRUE(rt::File_WriteText(path, "shorter"));
  EXPECT_EQ(rt::File_ReadText(path), "shorter");
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("a/b./c")), fs::directory_iterator()), 1)
      << "no temporary file is left beside the target";
}

TEST_F(TextFileTest, ReadLinesSplitsAndStripsLineEnds) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"\n", {""}},
      {"one", {"one"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\n\nthree", {"one", "", "three"}},
      {"\xEF\xBB\xBFq\xD0\xB9\r", {"q\xD0\xB9"}},
      {"keep\r\r\n", {"keep\r"}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(rt::File_WriteText(Path("lines"), c.text));
    EXPECT_EQ(rt::File_ReadLines(Path("lines")), c.lines) << testing::PrintToString(c.text);
  }
}

TEST_F(TextFileTest, FailedWriteLeavesOldFileAndNoTemp) {
  const std::string path = Path("settings");
  ASSERT_TRUE(rt::File_WriteText(path, "old"));

  // The temporary file cannot be created because a folder sits in its place.
  fs::create_directory(path + ".tmp");
  EXPECT_FALSE(rt::File_WriteText(path, "new"));
  EXPECT_EQ(rt::File_ReadText(path), "old");
  EXPECT_TRUE(rt::Debug_CapturedContains(path));
  fs::remove(path + ".tmp");

  // The rename cannot replace a non-empty folder: the temporary file must not stay behind.
  const std::string folder = Path("folder");
  fs::create_directories(folder + "/inside");
  EXPECT_FALSE(rt::File_WriteText(folder, "new"));
  EXPECT_TRUE(fs::is_directory(folder + "/inside"));
  EXPECT_FALSE(fs::exists(folder + ".tmp"));

  // A parent that is a file cannot become a folder.
  EXPECT_FALSE(rt::File_WriteText(path + "/child", "x"));
  EXPECT_EQ(rt::File_ReadText(path), "old");
  EXPECT_FALSE(rt::File_WriteText("", "x"));
}

TEST_F(TextFileTest, DirectoryCreateMakesParentsAndRefusesFiles) {
  EXPECT_TRUE(rt::Directory_Create(Path("x/y/z")));
  EXPECT_TRUE(fs::is_directory(Path("x/y/z")));
  EXPECT_TRUE(rt::Directory_Create(Path("x/y/z"))) << "an existing folder is fine";
  ASSERT_TRUE(rt::File_WriteText(Path("file"), ""));
  EXPECT_FALSE(rt::Directory_Create(Path("file")));
}

}  // namespace
