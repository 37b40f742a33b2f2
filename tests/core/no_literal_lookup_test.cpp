// Game code never looks an object type or a field up by a name spelled in the code. A lower
// layer reaches a higher one through a typed port the higher layer fills when it registers
// (core/battle_port.h, text/character_port.h), and a layer reaches its own types through
// their classes (T::kType, rt::Instance_Cast<T>, members). A name spelled in a string would
// switch a feature off without an error the day the type or field is renamed.
//
// The rule: in the game's layer folders (the list the build stacks, read from CMakeLists.txt;
// never runtime/, tests/ or tools/), the name argument of rt::ObjectType_Find and of
// rt::Instance_GetField/SetField/FindField/HasField holds no string literal and no identifier
// bound to one (in the same file, or a kConstant in any game file). Names that come from data
// (a typer string, a file, a tween's or shaker's caller) are fine, and so are Anim_* and
// Shaker_* calls. A helper function that returns literals slips through; review catches that.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace hm::testing {
namespace {

namespace fs = std::filesystem;

struct Finding {
  std::string file;
  int line = 0;
  std::string text;  // the source line, trimmed
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the quote at `quote` opens a raw string (R"..., u8R"..., LR"...).
bool IsRawStringPrefix(std::string_view src, size_t quote) {
  size_t begin = quote;
  while (begin > 0 && IsIdentChar(src[begin - 1])) --begin;
  const std::string_view prefix = src.substr(begin, quote - begin);
  return prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR";
}

// The source with comments blanked and the insides of string and character literals blanked
// (their quotes kept), each blanked character a space so offsets and lines stay as they are.
std::string CodeOnly(std::string_view src) {
  std::string out(src);
  auto blank = [&](size_t from, size_t to) {
    for (size_t i = from; i < to && i < out.size(); ++i) {
      if (out[i] != '\n') out[i] = ' ';
    }
  };
  size_t i = 0;
  while (i < src.size()) {
    const char c = src[i];
    if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
      const size_t end = src.find('\n', i);
      const size_t stop = end == std::string_view::npos ? src.size() : end;
      blank(i, stop);
      i = stop;
    } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
      const size_t end = src.find("*/", i + 2);
      const size_t stop = end == std::string_view::npos ? src.size() : end + 2;
      blank(i, stop);
      i = stop;
    } else if (c == '"' && IsRawStringPrefix(src, i)) {
      // A raw string: R"delim( ... )delim".
      const size_t open = src.find('(', i);
      if (open == std::string_view::npos) break;
      const std::string close = ")" + std::string(src.substr(i + 1, open - i - 1)) + "\"";
      const size_t end = src.find(close, open);
      const size_t stop = end == std::string_view::npos ? src.size() : end + close.size();
      blank(i + 1, stop - 1);
      i = stop;
    } else if (c == '"' ||
               (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(src[i - 1]))))) {
      // (A quote after a digit or letter separates digits: 1'000.)
      size_t j = i + 1;
      while (j < src.size() && src[j] != c && src[j] != '\n') j += src[j] == '\\' ? 2 : 1;
      blank(i + 1, j);
      i = j + 1;
    } else {
      ++i;
    }
  }
  return out;
}

// The argument `index` (0-based) of the call whose "(" is at `open`, or "" when it has fewer.
std::string Argument(const std::string& code, size_t open, int index) {
  int depth = 0, arg = 0;
  size_t start = open + 1;
  for (size_t i = open + 1; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
      --depth;
    } else if ((c == ',' && depth == 0) || c == ')') {
      if (arg == index) {
        const size_t first = code.find_first_not_of(" \t\r\n", start);
        const size_t last = code.find_last_not_of(" \t\r\n", i - 1);
        return first == std::string::npos || first >= i ? "" : code.substr(first, last - first + 1);
      }
      if (c == ')') return "";
      ++arg;
      start = i + 1;
    }
  }
  return "";
}

// Identifiers the code binds to a string literal: `kName = "..."` or `kName{"..."}`.
std::set<std::string> LiteralConstants(const std::string& code) {
  std::set<std::string> names;
  static const std::regex binding(R"(\b([A-Za-z_]\w*)\s*(=|\{)\s*")");
  for (std::sregex_iterator it(code.begin(), code.end(), binding), end; it != end; ++it) {
    names.insert((*it)[1]);
  }
  return names;
}

// The constants (kName) a header or source binds to a literal, which other files may use.
std::set<std::string> SharedConstants(const std::string& code) {
  std::set<std::string> names;
  for (const std::string& name : LiteralConstants(code)) {
    if (name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]))) {
      names.insert(name);
    }
  }
  return names;
}

// Whether a name argument spells its name: it holds a string literal or any identifier bound
// to one (a constant, a choice between constants, a name built from one).
bool SpellsAName(const std::string& argument, const std::set<std::string>& constants) {
  if (argument.find('"') != std::string::npos) return true;
  static const std::regex identifier(R"([A-Za-z_]\w*)");
  for (std::sregex_iterator it(argument.begin(), argument.end(), identifier), end; it != end;
       ++it) {
    if (constants.count(it->str())) return true;
  }
  return false;
}

std::string LineAt(std::string_view src, size_t offset) {
  const size_t begin = src.rfind('\n', offset);
  const size_t from = begin == std::string_view::npos ? 0 : begin + 1;
  const size_t end = src.find('\n', offset);
  std::string line(src.substr(from, end == std::string_view::npos ? src.npos : end - from));
  const size_t first = line.find_first_not_of(" \t");
  return first == std::string::npos ? "" : line.substr(first);
}

// The lookups in one file's source. `shared` adds constants bound in other files.
std::vector<Finding> FindLiteralLookups(std::string_view source, const std::string& file,
                                        const std::set<std::string>& shared = {}) {
  const std::string code = CodeOnly(source);
  std::set<std::string> constants = LiteralConstants(code);
  constants.insert(shared.begin(), shared.end());
  static const std::regex call(
      R"(\b(ObjectType_Find|Instance_GetField|Instance_SetField|Instance_FindField|Instance_HasField)\s*\()");
  std::vector<Finding> found;
  for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
    const size_t at = static_cast<size_t>(it->position(0));
    const size_t open = at + static_cast<size_t>(it->length(0)) - 1;
    const int name_arg = (*it)[1] == "ObjectType_Find" ? 0 : 1;
    const std::string name = Argument(code, open, name_arg);
    if (!SpellsAName(name, constants)) continue;
    const int line = 1 + static_cast<int>(std::count(source.begin(), source.begin() + at, '\n'));
    found.push_back({file, line, LineAt(source, at)});
  }
  return found;
}

// The game's layer folders, in the order the build stacks them.
std::vector<std::string> GameLayers(const fs::path& root) {
  const std::string cmake = ReadFile(root / "CMakeLists.txt");
  std::smatch m;
  std::vector<std::string> layers;
  if (!std::regex_search(cmake, m, std::regex(R"(hm_game_layers\(([^)]*)\))"))) return layers;
  std::istringstream words(m[1].str());
  for (std::string w; words >> w;) layers.push_back(w);
  return layers;
}

std::vector<Finding> ScanLayers(const fs::path& root, const std::vector<std::string>& layers) {
  std::vector<std::pair<std::string, std::string>> sources;  // file, source
  for (const std::string& layer : layers) {
    std::error_code ec;
    if (!fs::is_directory(root / layer, ec)) continue;  // a layer not written yet
    for (const auto& entry : fs::recursive_directory_iterator(root / layer, ec)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      sources.emplace_back(fs::relative(entry.path(), root).generic_string(),
                           ReadFile(entry.path()));
    }
  }
  std::set<std::string> shared;
  for (const auto& [file, source] : sources) {
    for (const std::string& name : SharedConstants(CodeOnly(source))) shared.insert(name);
  }
  std::vector<Finding> found;
  for (const auto& [file, source] : sources) {
    for (Finding& f : FindLiteralLookups(source, file, shared)) found.push_back(f);
  }
  return found;
}

std::string Report(const std::vector<Finding>& found) {
  std::string out;
  for (const Finding& f : found) {
    out += f.file + ":" + std::to_string(f.line) + ": " + f.text + "\n";
  }
  return out;
}

std::vector<int> Lines(const std::vector<Finding>& found) {
  std::vector<int> lines;
  for (const Finding& f : found) lines.push_back(f.line);
  return lines;
}

TEST(NoLiteralLookup, CheckerFindsNamesSpelledInTheCodeOnly) {
  struct Case {
    const char* what;
    const char* source;
    std::vector<int> lines;
  };
  const std::vector<Case> cases = {
      {"type by literal", "int t = rt::ObjectType_Find(\"battle\");", {1}},
      {"spaced out", "x();\nint t = ObjectType_Find (  \"battle\" );", {2}},
      {"field set and get",
       "rt::Instance_SetField(*p, \"x\", 1);\nInstance_GetField(i, \"y\", &v);",
       {1, 2}},
      {"find and has",
       "Instance_FindField(*Pick(a, b), \"x\");\nInstance_HasField(i, \"y\");",
       {1, 2}},
      {"call over lines", "Instance_SetField(\n    *p,\n    \"x\", 1);", {1}},
      {"built name", "Instance_SetField(c, \"move[\" + std::to_string(d) + \"]\", a);", {1}},
      {"constant bound to a literal",
       "constexpr const char* kLock = \"_moveable_dialog\";\nInstance_SetField(*p, kLock, 0);",
       {2}},
      {"type constant", "constexpr const char* kType{\"char\"};\nObjectType_Find(kType);", {2}},
      {"choice between constants",
       "constexpr const char* kA = \"a\", *kB = \"b\";\nObjectType_Find(v ? kA : kB);",
       {2}},
      {"names from data", "Instance_SetField(*p, var_name, 1);\nObjectType_Find(words[1]);", {}},
      {"literal in another argument", "Instance_SetField(*Find(\"a\"), name, 1);", {}},
      {"tweens and shakers",
       "Anim_Create(id(), \"_alpha\", 0, 0, 0, 1, 10);\n"
       "Shaker_Create(id(), \"x\", 2, 1);",
       {}},
      {"in a comment",
       "// rt::ObjectType_Find(\"battle\")\n/* Instance_SetField(*p, \"x\", 1) */",
       {}},
      {"in a string", "Debug_Log(\"ObjectType_Find(\\\"battle\\\")\");", {}},
      {"in a raw string", "auto s = R\"(Instance_SetField(*p, \"x\", 1))\";", {}},
      {"a longer name", "MyObjectType_Finder(\"x\");", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Lines(FindLiteralLookups(c.source, "sample.cpp")), c.lines);
  }
}

TEST(NoLiteralLookup, LayersAreTheOnesTheBuildStacks) {
  const std::vector<std::string> layers = GameLayers(fs::current_path());
  ASSERT_FALSE(layers.empty()) << "no hm_game_layers(...) in CMakeLists.txt";
  EXPECT_EQ(layers.front(), "core");
  for (const char* outside : {"runtime", "tests", "tools", "app"}) {
    EXPECT_EQ(std::count(layers.begin(), layers.end(), outside), 0) << outside;
  }
}

TEST(NoLiteralLookup, ScanNamesTheFileAndLineOfAPlantedLookup) {
  const fs::path root = fs::temp_directory_path() / "hm_no_literal_lookup";
  fs::remove_all(root);
  fs::create_directories(root / "text" / "deep");
  fs::create_directories(root / "core");
  fs::create_directories(root / "runtime");
  std::ofstream(root / "text" / "deep" / "planted.cpp")
      << "#include \"x.h\"\n\nint T() { return rt::ObjectType_Find(\"char_player\"); }\n";
  std::ofstream(root / "text" / "clean.h") << "int T();\n";
  // A constant in a header of one layer, used in a source of another.
  std::ofstream(root / "text" / "names.h") << "constexpr const char* kLockField = \"_lock\";\n";
  std::ofstream(root / "core" / "lock.cpp") << "void L(rt::Instance& p) {\n"
                                               "  rt::Instance_SetField(p, kLockField, 0);\n}\n";
  std::ofstream(root / "runtime" / "types.cpp") << "int t = ObjectType_Find(\"circle\");\n";
  std::vector<std::string> reports;
  for (const Finding& f : ScanLayers(root, {"core", "text"})) reports.push_back(Report({f}));
  std::sort(reports.begin(), reports.end());
  EXPECT_EQ(reports,
            (std::vector<std::string>{"core/lock.cpp:2: rt::Instance_SetField(p, kLockField, 0);\n",
                                      "text/deep/planted.cpp:3: int T() { return "
                                      "rt::ObjectType_Find(\"char_player\"); }\n"}));
  fs::remove_all(root);
}

TEST(NoLiteralLookup, GameCodeLooksNoTypeOrFieldUpByALiteralName) {
  const fs::path root = fs::current_path();
  const std::vector<std::string> layers = GameLayers(root);
  ASSERT_FALSE(layers.empty()) << "run from the source root";
  const std::vector<Finding> found = ScanLayers(root, layers);
  EXPECT_TRUE(found.empty()) << "look these up through a port or the type's class instead:\n"
                             << Report(found);
}

}  // namespace
}  // namespace hm::testing
