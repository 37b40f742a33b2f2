#include "runtime/data/text_file.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "tests/runtime/data/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using TextFileTest = TempDirTest;

size_t EntriesIn(const fs::path& folder) {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST_F(TextFileTest, MissingFileIsReportedNotRead) {
  EXPECT_FALSE(rt::File_ReadText(Path("absent")).has_value());
  EXPECT_FALSE(rt::File_ReadLines(Path("absent")).has_value());
  EXPECT_FALSE(rt::File_Exists(Path("absent")));
  EXPECT_FALSE(rt::File_ReadText(dir_.string()).has_value()) << "a folder is not a file";
  EXPECT_FALSE(rt::File_Exists(dir_.string()));
}

// Something other than a file where a file is read: said so, and never opened (a pipe would
// wait for a writer, /dev/zero never ends).
TEST_F(TextFileTest, AFolderAPipeOrADeviceIsNoFile) {
  fs::create_directories(Path("folder"));
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", Path("zero"));
  for (const char* name : {"folder", "pipe", "zero"}) {
    SCOPED_TRACE(name);
    rt::FileFault fault = rt::FileFault::kNone;
    EXPECT_FALSE(rt::File_ReadText(Path(name), rt::kFileMaxBytes, &fault).has_value());
    EXPECT_EQ(fault, rt::FileFault::kNotAFile);
    EXPECT_EQ(rt::File_FaultText(fault, 0),
              "it is not a regular file (a folder, a pipe or a device)");
    EXPECT_FALSE(rt::File_Exists(Path(name)));
  }
  rt::FileFault fault = rt::FileFault::kNone;
  EXPECT_FALSE(rt::File_ReadText(Path("absent"), rt::kFileMaxBytes, &fault).has_value());
  EXPECT_EQ(fault, rt::FileFault::kMissing);
}

TEST_F(TextFileTest, ReadsRefuseFilesAboveTheirLimit) {
  ASSERT_TRUE(rt::File_WriteText(Path("ten"), "0123456789"));
  rt::FileFault fault = rt::FileFault::kNone;
  EXPECT_EQ(rt::File_ReadText(Path("ten"), 10, &fault), "0123456789");
  EXPECT_EQ(fault, rt::FileFault::kNone);
  EXPECT_FALSE(rt::File_ReadText(Path("ten"), 9, &fault).has_value());
  EXPECT_EQ(fault, rt::FileFault::kTooLarge);
  EXPECT_FALSE(rt::File_ReadLines(Path("ten"), 9, &fault).has_value());
  EXPECT_EQ(fault, rt::FileFault::kTooLarge);
  EXPECT_FALSE(rt::File_ReadText(Path("absent"), 9, &fault).has_value());
  EXPECT_EQ(fault, rt::FileFault::kMissing);
  // The size is checked before anything is read: a huge sparse file costs nothing.
  fs::resize_file(Path("ten"), uintmax_t{1} << 33);
  EXPECT_FALSE(rt::File_ReadText(Path("ten"), rt::kFileMaxBytes, &fault).has_value());
  EXPECT_EQ(fault, rt::FileFault::kTooLarge);
  EXPECT_TRUE(rt::Debug_Captured().empty()) << "the caller reports it";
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
  EXPECT_EQ(EntriesIn(Path("a/b./c")), 1u) << "no temporary file is left beside the target";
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
  // The disk fills up in the middle of the write: a file size limit stands in for it.
  const std::string path = Path("static");
  ASSERT_TRUE(rt::File_WriteText(path, "old"));
  rt::Debug_ClearCaptured();
  rlimit old_limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = rt::File_WriteText(path, std::string(100000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(written);
  EXPECT_EQ(rt::File_ReadText(path), "old");
  EXPECT_EQ(rt::Debug_Captured().size(), 1u);
  EXPECT_TRUE(rt::Debug_CapturedContains(path));
  EXPECT_EQ(EntriesIn(dir_), 1u) << "no temporary file is left beside the target";

  // The rename cannot replace a non-empty folder: the temporary file must not stay behind.
  const std::string folder = Path("folder");
  fs::create_directories(folder + "/inside");
  EXPECT_FALSE(rt::File_WriteText(folder, "new"));
  EXPECT_TRUE(fs::is_directory(folder + "/inside"));
  EXPECT_EQ(EntriesIn(dir_), 2u);

  const std::string path_short = Path("settings");
  ASSERT_TRUE(rt::File_WriteText(path_short, "old"));

  // A parent that is a file cannot become a folder.
  EXPECT_FALSE(rt::File_WriteText(path_short + "/child", "x"));
  EXPECT_EQ(rt::File_ReadText(path_short), "old");
  EXPECT_FALSE(rt::File_WriteText("", "x"));
}

// A crash between writing the temporary file and renaming it leaves the temporary file; the
// next save of that file removes it (and one of the fixed name older versions used), unless
// the process that wrote it still runs and may yet rename it.
TEST_F(TextFileTest, NextSaveRemovesTemporaryFilesOfEndedProcesses) {
  const std::string path = Path("settings");
  const std::string dead = path + ".tmp-999999999-3";  // above any process number
  const std::string running = path + ".tmp-1-1";       // process 1 runs as long as the system
  for (const std::string& leftover :
       {path + ".tmp", dead, running, Path("other.tmp-999999999-1")}) {
    ASSERT_TRUE(rt::File_WriteText(leftover, "half a save"));
  }
  ASSERT_TRUE(rt::File_WriteText(path, "new"));
  EXPECT_EQ(rt::File_ReadText(path), "new");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(Path("other.tmp-999999999-1"))) << "another file's leftovers stay";
}

TEST_F(TextFileTest, DirectoryCreateMakesParentsAndRefusesFiles) {
  EXPECT_TRUE(rt::Directory_Create(Path("x/y/z")));
  EXPECT_TRUE(fs::is_directory(Path("x/y/z")));
  EXPECT_TRUE(rt::Directory_Create(Path("x/y/z"))) << "an existing folder is fine";
  ASSERT_TRUE(rt::File_WriteText(Path("file"), ""));
  EXPECT_FALSE(rt::Directory_Create(Path("file")));
}

}  // namespace
