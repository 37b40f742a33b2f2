/*
 * Reads a source file line by line, trims each line, splits it into words and hands it to the
 * caller's handler with its place in the file.
 */
#include "assetgen/text_words.h"

#include <fstream>
#include <sstream>

namespace gen {

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

bool ForEachSourceLine(const std::string& path, AssetSet& assets, const SourceLineHandler& handle) {
  std::ifstream in(path);
  if (!in) {
    assets.Fail("cannot read " + path);
    return false;
  }
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    // Skipped lines are counted too, so the number matches what an editor shows.
    ++line_no;
    const std::string text = Trim(line);
    // Only a line that starts with "//" is a comment; one later in the line stays part of the
    // text.
    if (text.empty() || text.rfind("//", 0) == 0) continue;
    handle(path + ":" + std::to_string(line_no), text, Words(text));
  }
  return true;
}

}  // namespace gen
