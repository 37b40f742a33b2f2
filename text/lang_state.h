#pragma once
// The language module's tables and the helpers its loaders share. text/lang*.cpp use it, and
// the test fixture that keeps one loaded pack across the tests of a program.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

struct LangState {
  std::vector<std::string> list;  // pack folder names in list order
  std::map<std::string, std::string, std::less<>> strings;
  // Keys asked for that no loaded pack defines, each reported once until the strings are
  // cleared.
  std::set<std::string, std::less<>> missing_strings;
  // Runtime sprite and font numbers; the module owns them and frees them when replaced.
  std::map<std::string, int, std::less<>> sprites;
  std::map<std::string, int, std::less<>> fonts;
};

LangState& Lang_State();

// The folder name of a listed pack, or nullopt.
std::optional<std::string> Lang_ResolvePack(int pack);
std::optional<std::string> Lang_ResolvePack(std::string_view pack);

// A pack's text file through the comment filter; nullopt when it is missing, and also (with
// one debug line) when it is larger than kLangFileMaxBytes or cannot be read.
std::optional<std::string> Lang_ReadFile(const std::string& path);

// The comment filter over text already read: its lines without those starting with "//",
// each ended by "\n".
std::string Lang_FilterComments(std::string_view text);

// Adds the string members of a string file's text (already filtered) to the table; a key
// keeps its first definition. Text that is not a JSON object adds nothing and gives one debug
// line naming `source`.
void Lang_AddStrings(const std::string& text, const std::string& source);

// "locale/<pack>/" in the game's data folder.
std::string Lang_PackFolder(const std::string& pack);
// Whether the pack's name is a folder inside "locale/" (runtime/data/data_folder.h,
// DataFolder_Inside); `fault` says why not. Nothing of a pack whose name is not is read.
bool Lang_PackFolderIsInside(const std::string& pack, std::string* fault = nullptr);

// The existing files named by the lines of "locale/<pack>/<list_file>", in order; nullopt when
// the list file itself is missing. A line that is no file name inside the pack's folder is
// skipped with one debug line.
std::optional<std::vector<std::string>> Lang_PackFiles(const std::string& pack,
                                                       std::string_view list_file);

// The folder part of a path, with its trailing "/" ("" for a bare file name).
std::string Lang_FolderOf(const std::string& path);

// A runtime name no earlier pack asset used, so a replacement never lands in the number of
// the asset it replaces (the runtime keeps a number per name).
std::string Lang_UniqueAssetName(std::string_view kind, std::string_view key);

}  // namespace hm
