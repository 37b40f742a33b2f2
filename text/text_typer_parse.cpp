// Reading a command: "{", the command name, then arguments each after exactly one space, then
// "}". A word in backquotes is a string (spaces and "}" inside belong to it); a bare word is a
// macro's value when it names one, else a number. A backslash takes the next character
// literally.

#include "runtime/base/debug.h"
#include "text/typer_internal.h"

namespace hm::typer {
namespace {

rt::Value ConvertBareWord(const text_typer& t, const std::string& word) {
  const auto found = t._map_macro.find(word);
  if (found != t._map_macro.end()) return found->second;
  return ParseNumberWord(word);
}

}  // namespace

void ReadCommand(text_typer& t) {
  const std::string& text = t.text;
  size_t i = static_cast<size_t>(t._char_proc - 1) + 1;  // past "{"
  t._list_cmd.clear();
  std::string word;
  bool in_string = false;
  bool was_string = false;
  while (i < text.size()) {
    const char c = text[i];
    const bool ends_word = (c == ' ' || c == '}') && !in_string;
    if (ends_word) {
      if (!was_string && !t._list_cmd.empty()) {
        t._list_cmd.push_back(ConvertBareWord(t, word));
      } else {
        t._list_cmd.emplace_back(word);
      }
      word.clear();
      in_string = false;
      was_string = false;
    } else if (c == '`') {
      was_string = true;
      in_string = !in_string;
    } else if (!was_string || in_string) {
      char add = c;
      if (c == '\\' && i + 1 < text.size()) add = text[++i];
      word += add;
    }
    if (c == '}' && ends_word) {
      t._char_proc = static_cast<int>(i) + 2;  // the character after "}"
      RunCommand(t);
      return;
    }
    ++i;
  }
  rt::Debug_Log("WARNING! Text typer command is not valid in \"" + text + "\"!");
  t._char_proc = static_cast<int>(text.size()) + 1;
}

}  // namespace hm::typer
