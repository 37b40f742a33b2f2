// Atomic writes against a crash and against a second writer: real processes (the hm_save_loop
// helper) save in a loop while this test kills them at random moments or runs two at once.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "runtime/data/text_file.h"
#include "tests/runtime/data/save_versions.h"
#include "tests/runtime/data/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using hm_test::SaveVersionOf;

// A running hm_save_loop whose standard output comes through a pipe.
struct Saver {
  pid_t pid = -1;
  int out = -1;
  std::string text;  // what it has printed so far
};

Saver Start(const std::vector<std::string>& args) {
  int pipe_ends[2];
  EXPECT_EQ(::pipe(pipe_ends), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::vector<std::string> all = {HM_SAVE_LOOP};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  Saver saver;
  EXPECT_EQ(posix_spawn(&saver.pid, HM_SAVE_LOOP, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[1]);
  saver.out = pipe_ends[0];
  return saver;
}

// Waits until the saver has reported its first save (or has ended).
void AwaitFirstSave(Saver& saver) {
  char chunk[256];
  while (saver.text.find('\n') == std::string::npos) {
    const ssize_t n = ::read(saver.out, chunk, sizeof chunk);
    if (n <= 0) return;
    saver.text.append(chunk, static_cast<size_t>(n));
  }
}

// Waits for the saver to end; its exit status (-1 when killed) and the versions it reported.
int Finish(Saver& saver, std::vector<long>* reported) {
  std::string& text = saver.text;
  char chunk[4096];
  for (ssize_t n; (n = ::read(saver.out, chunk, sizeof chunk)) > 0;) text.append(chunk, n);
  ::close(saver.out);
  int status = 0;
  ::waitpid(saver.pid, &status, 0);
  for (const std::string& line : rt::File_SplitLines(text)) reported->push_back(std::stol(line));
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

using SaveCrashTest = TempDirTest;

TEST_F(SaveCrashTest, AKillAtAnyMomentLeavesTheOldOrTheNewFile) {
  const std::string path = Path("hollowmere_engine./flag/0/static");
  std::mt19937 random(20240611);
  long on_disk = 0;  // the last version known to be complete on disk
  for (int kill = 0; kill < 250; ++kill) {
    Saver saver = Start({path, "w"});
    // Mostly while it saves, whatever the machine's speed; now and then before its first save.
    if (random() % 8 != 0) AwaitFirstSave(saver);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 10000));
    ::kill(saver.pid, SIGKILL);
    std::vector<long> reported;
    ASSERT_EQ(Finish(saver, &reported), -1) << "the saver ended by itself";
    const long before = reported.empty() ? on_disk : reported.back();
    const std::optional<std::string> text = rt::File_ReadText(path);
    if (!text && on_disk == 0 && reported.empty()) continue;  // killed before its first save
    ASSERT_TRUE(text) << "kill " << kill << " lost the file";
    const std::optional<long> version = SaveVersionOf("w", *text);
    ASSERT_TRUE(version) << "kill " << kill << " left a torn file of " << text->size() << " bytes";
    ASSERT_TRUE(*version == before || *version == before + 1)
        << "kill " << kill << ": version " << *version << " after " << before;
    on_disk = *version;
  }

  // The next save clears whatever temporary files the kills left behind.
  Saver last = Start({path, "w", "1"});
  std::vector<long> reported;
  ASSERT_EQ(Finish(last, &reported), 0);
  EXPECT_EQ(SaveVersionOf("w", rt::File_ReadText(path).value_or("")), on_disk + 1);
  EXPECT_EQ(FolderEntries(fs::path(path).parent_path()), std::vector<std::string>{"static"});
}

TEST_F(SaveCrashTest, TwoProcessesSavingInOneFolderLoseNothing) {
  const std::string shared = Path("flag/settings");
  constexpr long kSaves = 300;
  Saver a = Start({shared, "a", std::to_string(kSaves)});
  Saver b = Start({shared, "b", std::to_string(kSaves)});
  // Meanwhile every read finds one whole version of one writer.
  for (int i = 0; i < 2000; ++i) {
    const std::optional<std::string> text = rt::File_ReadText(shared);
    if (!text) continue;  // not written yet
    ASSERT_TRUE(SaveVersionOf("a", *text) || SaveVersionOf("b", *text))
        << "read " << i << " found a torn or mixed file of " << text->size() << " bytes";
  }
  std::vector<long> from_a, from_b;
  EXPECT_EQ(Finish(a, &from_a), 0) << "a save of a failed";
  EXPECT_EQ(Finish(b, &from_b), 0) << "a save of b failed";
  EXPECT_EQ(from_a.size(), static_cast<size_t>(kSaves));
  EXPECT_EQ(from_b.size(), static_cast<size_t>(kSaves));
  const std::string last = rt::File_ReadText(shared).value_or("");
  EXPECT_TRUE(SaveVersionOf("a", last) == kSaves || SaveVersionOf("b", last) == kSaves)
      << "the file holds neither writer's last save";
  EXPECT_EQ(FolderEntries(fs::path(shared).parent_path()), std::vector<std::string>{"settings"});
}

}  // namespace
