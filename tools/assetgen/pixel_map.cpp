/*
 * Turns text pixel maps into palettes, sprites and bitmap fonts, and hands the sprites and fonts
 * to the asset set. ReadFile goes through a source line by line and collects character rows for
 * the open block; at the block's end, Build or the finish_font lambda looks the characters up in a
 * palette and makes the images. Palettes and sprite rows stay in the reader between calls, so a
 * file can use what an earlier one declared, and a variant is Build run again on kept rows with
 * another palette. A palette must therefore be read before the block that uses it ends.
 */
#include "assetgen/pixel_map.h"


#include "assetgen/text_words.h"

namespace gen {
namespace {

// Accepts "clear", "#rrggbb" or "#rrggbbaa". Any other length or a missing '#' returns false and
// leaves *out untouched.
bool ParseColor(const std::string& text, Color* out) {
  if (text == "clear") {
    *out = kClear;
    return true;
  }
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  unsigned v[4] = {0, 0, 0, 255};
  // The length decides the number of digit pairs: 7 characters give three and leave alpha at its
  // preset 255, 9 give four. Pair k starts at 1 + 2k, so "#ff800040" becomes 255, 128, 0, 64.
  for (size_t k = 0; k < (text.size() - 1) / 2; ++k) {
    v[k] = static_cast<unsigned>(std::stoul(text.substr(1 + 2 * k, 2), nullptr, 16));
  }
  *out = Rgb(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
             static_cast<int>(v[3]));
  return true;
}

// Splits a UTF-8 string into its characters.
std::vector<std::string> Utf8Chars(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length in bytes: "é" starts with 0xC3, which is below 0xE0, so two
    // bytes are taken. substr stops at the end of the string if the last character is cut short.
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// Words that are read as directives even while a frame or glyph is open. A new directive must be
// added here too, or ReadFile would store its line as a row of pixels; in turn, no pixel row may
// start with one of these as a word.
const char* const kKeywords[] = {"palette", "end",  "sprite", "scale", "origin", "bbox",   "note",
                                 "frame",   "font", "height", "glyph", "alias",  "variant"};

bool IsKeyword(const std::string& word) {
  for (const char* k : kKeywords)
    if (word == k) return true;
  return false;
}

}  // namespace

// An unknown palette or key gives kClear and reports nothing, so a misspelt name shows up as
// missing pixels and not as a failed run.
Color PixelMapReader::PaletteColor(const std::string& palette, char key) const {
  auto p = palettes_.find(palette);
  if (p == palettes_.end()) return kClear;
  auto c = p->second.find(key);
  return c == p->second.end() ? kClear : c->second;
}

// Makes one sprite from kept rows and adds it to the asset set. The first fault is reported and
// ends the build, so a half-made sprite is never added. ReadFile ignores the result, since the
// fault is already recorded.
bool PixelMapReader::Build(const std::string& name, const Source& src, const std::string& palette,
                           const std::string& where) {
  auto pal = palettes_.find(palette);
  if (pal == palettes_.end()) {
    assets_.Fail(where + ": unknown palette '" + palette + "' for " + name);
    return false;
  }
  SpriteAsset sprite;
  sprite.name = name;
  sprite.note = src.note;
  for (const auto& rows : src.frames) {
    if (rows.empty()) {
      assets_.Fail(where + ": empty frame in " + name);
      return false;
    }
    // The first row sets the width of the frame, and a row of another length is refused below.
    Image img(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (size_t j = 0; j < rows.size(); ++j) {
      if (rows[j].size() != rows[0].size()) {
        assets_.Fail(where + ": ragged rows in " + name);
        return false;
      }
      for (size_t i = 0; i < rows[j].size(); ++i) {
        auto c = pal->second.find(rows[j][i]);
        if (c == pal->second.end()) {
          assets_.Fail(where + ": character '" + std::string(1, rows[j][i]) + "' not in palette " +
                       palette + " (" + name + ")");
          return false;
        }
        img.Set(static_cast<int>(i), static_cast<int>(j), c->second);
      }
    }
    // Scaling comes before the origin and box are worked out, which is why both are given in
    // scaled pixels.
    sprite.frames.push_back(src.scale > 1 ? img.Scaled(src.scale) : img);
  }
  const int w = sprite.frames[0].Width(), h = sprite.frames[0].Height();
  // A 5 x 5 map at scale 2 is 10 x 10 here, so "center" gives (5, 5) and "bottom" gives (5, 10).
  // Odd sizes round down. The first frame stands for all of them, and any other wording with one
  // word or none keeps the default of SpriteAsset.
  const auto ow = Words(src.origin);
  if (ow.size() == 1 && ow[0] == "center") {
    sprite.xorigin = w / 2;
    sprite.yorigin = h / 2;
  } else if (ow.size() == 1 && ow[0] == "bottom") {
    sprite.xorigin = w / 2;
    sprite.yorigin = h;
  } else if (ow.size() == 2) {
    sprite.xorigin = std::stoi(ow[0]);
    sprite.yorigin = std::stoi(ow[1]);
  }
  // "bbox auto" is a single word, so it falls through here and the automatic box stays in force.
  const auto bw = Words(src.bbox);
  if (bw.size() == 4) {
    sprite.auto_bbox = false;
    for (int k = 0; k < 4; ++k) sprite.bbox[k] = std::stoi(bw[static_cast<size_t>(k)]);
  }
  assets_.Add(std::move(sprite));
  return true;
}

void PixelMapReader::ReadFile(const std::string& path) {
  enum class Block { None, Palette, Sprite, Font };
  Block block = Block::None;
  std::string name, palette;
  Source src;
  std::vector<std::string>* rows = nullptr;  // the frame or glyph being read
  FontAsset font;
  std::vector<std::vector<std::string>> glyph_rows;
  std::vector<int> glyph_blank_width;  // -1 for drawn glyphs
  int font_height = 0;

  // Runs at the font's 'end', because the cell width is known only once every glyph has been read.
  // It also means the palette line may stand anywhere in the block.
  auto finish_font = [&](const std::string& where) {
    auto pal = palettes_.find(palette);
    if (pal == palettes_.end()) {
      assets_.Fail(where + ": unknown palette for font " + name);
      return;
    }
    // All glyph images share the width of the widest glyph, while the advance keeps each glyph's
    // own width. Glyphs 3 and 5 wide both get a 5 wide image, with advances 3 and 5, and the spare
    // columns stay clear.
    int cell = 1;
    for (size_t g = 0; g < glyph_rows.size(); ++g) {
      const int w = glyph_blank_width[g] >= 0 ? glyph_blank_width[g]
                                              : static_cast<int>(glyph_rows[g][0].size());
      cell = std::max(cell, w);
    }
    for (size_t g = 0; g < glyph_rows.size(); ++g) {
      Image img(cell, font_height);
      int advance = glyph_blank_width[g];
      if (advance < 0) {
        const auto& gr = glyph_rows[g];
        if (static_cast<int>(gr.size()) != font_height) {
          assets_.Fail(where + ": glyph '" + font.chars[g] + "' of font " + name + " has " +
                       std::to_string(gr.size()) + " rows");
          return;
        }
        advance = static_cast<int>(gr[0].size());
        for (size_t j = 0; j < gr.size(); ++j) {
          if (gr[j].size() != gr[0].size()) {
            assets_.Fail(where + ": ragged glyph '" + font.chars[g] + "' in " + name);
            return;
          }
          for (size_t i = 0; i < gr[j].size(); ++i) {
            auto c = pal->second.find(gr[j][i]);
            if (c == pal->second.end()) {
              assets_.Fail(where + ": bad character in glyph '" + font.chars[g] + "' of " + name);
              return;
            }
            img.Set(static_cast<int>(i), static_cast<int>(j), c->second);
          }
        }
      }
      font.glyphs.push_back(img);
      font.advances.push_back(advance);
    }
    font.name = name;
    font.line_height = font_height;
    assets_.Add(std::move(font));
  };

  const bool read = ForEachSourceLine(
      path, assets_,
      [&](const std::string& where, const std::string& t, const std::vector<std::string>& w) {
        const std::string& key = w[0];

        if (block == Block::None) {
          if (key == "palette" && w.size() == 2) {
            block = Block::Palette;
            name = w[1];
            // Declaring a palette again replaces it as a whole, also when the earlier one came
            // from another file. Sprites already built keep their colours.
            palettes_[name].clear();
          } else if (key == "sprite" && w.size() == 2) {
            block = Block::Sprite;
            name = w[1];
            src = Source{};
            palette.clear();
            rows = nullptr;
          } else if (key == "font" && w.size() == 2) {
            block = Block::Font;
            name = w[1];
            font = FontAsset{};
            glyph_rows.clear();
            glyph_blank_width.clear();
            font_height = 0;
            palette.clear();
            rows = nullptr;
          } else if (key == "variant" && w.size() == 6 && w[2] == "of" && w[4] == "palette") {
            auto s = sources_.find(w[3]);
            if (s == sources_.end()) {
              assets_.Fail(where + ": variant of unknown sprite " + w[3]);
            } else {
              // The copy is kept under the new name, so a variant can itself be the base of a
              // later one. Adding to a std::map leaves the iterator s valid for the Build call.
              sources_[w[1]] = s->second;
              Build(w[1], s->second, w[5], where);
            }
          } else {
            assets_.Fail(where + ": unexpected '" + t + "'");
          }
          return;
        }

        if (block == Block::Palette) {
          if (key == "end") {
            block = Block::None;
          } else if (w.size() == 2 && key.size() == 1) {
            Color c;
            if (!ParseColor(w[1], &c)) {
              // The entry is left out, so rows that use this character are reported as well.
              assets_.Fail(where + ": bad colour '" + w[1] + "'");
            } else {
              palettes_[name][key[0]] = c;
            }
          } else {
            assets_.Fail(where + ": bad palette entry '" + t + "'");
          }
          return;
        }

        const bool keyword = IsKeyword(key);
        // A row is stored as the whole line. With no frame or glyph open, the same line falls
        // through to the "unexpected" report.
        if (!keyword && rows) {
          rows->push_back(t);
          return;
        }
        if (key == "end") {
          if (block == Block::Sprite) {
            // Kept before Build runs, so later variants find the rows even if this sprite fails
            // with its own palette.
            sources_[name] = src;
            Build(name, src, palette, where);
          } else {
            finish_font(where);
          }
          block = Block::None;
          rows = nullptr;
        } else if (key == "palette" && w.size() == 2) {
          palette = w[1];
        } else if (key == "scale" && w.size() == 2 && block == Block::Sprite) {
          src.scale = std::stoi(w[1]);
        } else if (key == "origin" && block == Block::Sprite) {
          // Only the directive's six letters are cut off; Build splits the rest into words once
          // the frame size is known.
          src.origin = t.substr(6);
        } else if (key == "bbox" && block == Block::Sprite) {
          src.bbox = t.substr(4);
        } else if (key == "note") {
          (block == Block::Sprite ? src.note : font.note) = Trim(t.substr(4));
        } else if (key == "frame" && block == Block::Sprite) {
          src.frames.emplace_back();
          // Taken again after each emplace_back, because growing the list can move the frames
          // already in it.
          rows = &src.frames.back();
        } else if (key == "height" && w.size() == 2 && block == Block::Font) {
          font_height = std::stoi(w[1]);
        } else if (key == "glyph" && block == Block::Font && (w.size() == 2 || w.size() == 3)) {
          const std::string ch = w[1] == "space" ? " " : w[1];
          if (Utf8Chars(ch).size() != 1) {
            assets_.Fail(where + ": glyph name must be one character: " + w[1]);
            return;
          }
          // chars, glyph_rows and glyph_blank_width are parallel lists: whatever adds to one must
          // add to all three, as finish_font reads them with one index.
          font.chars.push_back(ch);
          glyph_rows.emplace_back();
          glyph_blank_width.push_back(w.size() == 3 ? std::stoi(w[2]) : -1);
          rows = w.size() == 3 ? nullptr : &glyph_rows.back();
        } else if (key == "alias" && block == Block::Font && w.size() == 3) {
          // The rows are copied as they stand now, so an alias has to come after the glyph it
          // copies is fully drawn.
          size_t k = 0;
          while (k < font.chars.size() && font.chars[k] != w[2]) ++k;
          if (k == font.chars.size()) {
            assets_.Fail(where + ": alias of unknown glyph " + w[2]);
            return;
          }
          font.chars.push_back(w[1]);
          glyph_rows.push_back(glyph_rows[k]);
          glyph_blank_width.push_back(glyph_blank_width[k]);
          // The push_back above may have moved the row lists, so the old pointer must not be used
          // again.
          rows = nullptr;
        } else {
          assets_.Fail(where + ": unexpected '" + t + "'");
        }
      });
  if (!read) return;
  if (block != Block::None) assets_.Fail(path + ": missing 'end'");
}

}  // namespace gen
