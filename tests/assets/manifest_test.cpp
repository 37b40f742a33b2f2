// Every entry of the shipped manifest names a file that exists and loads with the size the
// manifest gives; the loader registers all of them and survives broken manifests.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/assets.h"
#include "runtime/audio/sound.h"
#include "runtime/base/debug.h"
#include "runtime/data/json.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/sprite.h"

namespace {

// Checks the shipped manifest against the files on disk, then what the loader registers from it,
// and last how the loader answers damaged manifests. The first tests read the JSON through
// ShippedManifest and open the files themselves, so they judge the data without Assets_LoadAll;
// the later ones call it and look the results up by name. Paths are relative, so the working
// directory must hold the assets folder. Captured debug lines are shared between tests, so those
// that count them clear them first. A manifest that cannot be read becomes an empty object here,
// which the first test reports as a missing list.
nlohmann::json ShippedManifest() {
  auto json = rt::Json_Load("assets/manifest.json");
  return json ? *json : nlohmann::json::object();
}

TEST(AssetManifest, EveryEntryIsComplete) {
  const auto manifest = ShippedManifest();
  ASSERT_TRUE(manifest.contains("assets"));
  // Guards against a cut-down list, over which the loop below would pass without checking much.
  ASSERT_GT(manifest["assets"].size(), 100u);
  for (const auto& e : manifest["assets"]) {
    // value() with a default turns a missing key into an empty string, so the entry fails the
    // checks below instead of throwing. An empty file name leaves "assets/", a folder and not a
    // regular file.
    const std::string name = e.value("name", "");
    SCOPED_TRACE(name);
    const std::string kind = e.value("kind", "");
    EXPECT_TRUE(kind == "sprite" || kind == "font" || kind == "sound" || kind == "music");
    EXPECT_TRUE(std::filesystem::is_regular_file("assets/" + e.value("file", "")));
    if (kind == "sprite") {
      const int w = e["width"], h = e["height"];
      const auto& box = e["bbox"];
      ASSERT_EQ(box.size(), 4u);
      // The collision box lies inside the frame.
      EXPECT_LE(0, box[0].get<int>());
      EXPECT_LE(box[0].get<int>(), box[2].get<int>());
      // The box's right and bottom are inclusive, hence the strict comparison: in a frame 20 wide
      // the last allowed column is 19, and a one-pixel picture has the box 0, 0, 0, 0.
      EXPECT_LT(box[2].get<int>(), w);
      EXPECT_LE(0, box[1].get<int>());
      EXPECT_LE(box[1].get<int>(), box[3].get<int>());
      EXPECT_LT(box[3].get<int>(), h);
    }
    if (kind == "music") {
      EXPECT_GE(e["loop_start"].get<double>(), 0.0);
      EXPECT_GT(e["loop_end"].get<double>(), e["loop_start"].get<double>());
      // The loop may end exactly at the end of the music; the small allowance absorbs rounding in
      // the written numbers.
      EXPECT_LE(e["loop_end"].get<double>(), e["seconds"].get<double>() + 1e-6);
    }
  }
}

TEST(AssetManifest, PicturesHaveTheStatedSize) {
  const nlohmann::json manifest = ShippedManifest();  // the loop must not outlive it
  for (const auto& e : manifest["assets"]) {
    const std::string kind = e["kind"];
    if (kind != "sprite" && kind != "font") continue;
    SCOPED_TRACE(e["name"].get<std::string>());
    SDL_Surface* image = IMG_Load(("assets/" + e["file"].get<std::string>()).c_str());
    ASSERT_NE(image, nullptr);
    // Frames lie side by side in a single row: 4 frames of 20 x 30 need a picture of 80 x 30.
    EXPECT_EQ(image->w, e["frames"].get<int>() * e["width"].get<int>());
    EXPECT_EQ(image->h, e["height"].get<int>());
    SDL_FreeSurface(image);
  }
}

// The code points of a UTF-8 text (the manifest's own, so well formed).
std::vector<char32_t> CodePoints(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length of the sequence: below 0x80 one byte, below 0xE0 two, below
    // 0xF0 three, otherwise four.
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The shift leaves the payload bits of the lead byte. For the bytes D0 90, n is 2 and the mask
    // 0x1F, giving 0x10; the loop then appends the low six bits of 0x90, giving 0x410, the letter
    // А.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n && i + k < s.size(); ++k) cp = cp << 6 | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// The lettering font writes Russian words on buttons and captions: every capital of the
// Russian alphabet needs a picture of its own (Щ drawn as Ш turned ПОЩАДА into another word).
// Only Ё may share Е's, as Russian print often does.
TEST(AssetManifest, EveryRussianCapitalOfTheLetteringFontHasItsOwnGlyph) {
  const nlohmann::json manifest = ShippedManifest();
  // Points into the manifest above, which therefore has to stay alive and unchanged until the test
  // ends.
  const nlohmann::json* font = nullptr;
  for (const auto& e : manifest["assets"]) {
    if (e.value("name", "") == "font_crypt_of_tomorrow") font = &e;
  }
  ASSERT_NE(font, nullptr);
  SDL_Surface* loaded = IMG_Load(("assets/" + (*font)["file"].get<std::string>()).c_str());
  ASSERT_NE(loaded, nullptr);
  // Converting to RGBA32 fixes the byte order in memory, so byte 3 of each pixel is its alpha
  // whatever format the file was stored in. The result is a new surface, so the loaded one can be
  // freed at once.
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  const int cell = (*font)["width"].get<int>();
  const std::vector<char32_t> chars = CodePoints((*font)["chars"].get<std::string>());
  // Whether each pixel of the character's frame is inked, row by row.
  auto glyph = [&](char32_t ch) {
    // Stays empty when the font does not list the character, which differs from a listed but blank
    // frame: that one gives a full list of false. The letter loop below relies on this to report a
    // missing letter.
    std::vector<bool> ink;
    for (size_t f = 0; f < chars.size(); ++f) {
      if (chars[f] != ch) continue;
      for (int y = 0; y < image->h; ++y) {
        // Rows are stepped by pitch, not by width times four, because SDL may pad each row.
        const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        // A character's place in chars is its frame number. With cells 20 wide, column 5 of frame
        // 3 is pixel 65 of the row, so its alpha is byte 263. Even faint alpha counts as ink.
        for (int x = 0; x < cell; ++x)
          ink.push_back(row[(static_cast<int>(f) * cell + x) * 4 + 3] > 0);
      }
    }
    return ink;
  };
  std::map<std::vector<bool>, char32_t> seen;
  // А to Я are 32 consecutive code points, U+0410 to U+042F. Ё is U+0401, outside that run, so it
  // gets its own check after the loop.
  for (char32_t ch = U'А'; ch <= U'Я'; ++ch) {
    const std::vector<bool> ink = glyph(ch);
    SCOPED_TRACE(static_cast<unsigned>(ch));
    ASSERT_FALSE(ink.empty()) << "the font lacks the letter";
    // emplace keeps the earlier letter when the same ink comes again, so the failure message can
    // name the letter this one looks like.
    const auto [it, fresh] = seen.emplace(ink, ch);
    EXPECT_TRUE(fresh) << "drawn as U+" << std::hex << static_cast<unsigned>(it->second);
  }
  // Ё has to be listed in the font as well: a missing one would give empty ink, while Е was found
  // to have some. Giving Ё a picture of its own means changing this check.
  EXPECT_EQ(glyph(U'Ё'), glyph(U'Е'));
  SDL_FreeSurface(image);
}

TEST(AssetManifest, SoundsDecodeToTheStatedLength) {
  const nlohmann::json manifest = ShippedManifest();  // the loop must not outlive it
  for (const auto& e : manifest["assets"]) {
    const std::string kind = e["kind"];
    if (kind != "sound" && kind != "music") continue;
    const std::string name = e["name"];
    SCOPED_TRACE(name);
    // The prefix keeps these registrations apart from the plain names that Assets_LoadAll uses.
    const int id = rt::Sound_Load("probe_" + name, "assets/" + e["file"].get<std::string>());
    const rt::Sound* sound = rt::Sound_Get(id);
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->standby);
    EXPECT_NEAR(sound->Length(), e["seconds"].get<double>(), 1e-3);
  }
}

TEST(AssetLoader, RegistersEveryEntryByName) {
  // Lines captured by earlier tests would otherwise break the check that a clean load says
  // nothing.
  rt::Debug_ClearCaptured();
  ASSERT_TRUE(Assets_LoadAll("assets"));
  EXPECT_TRUE(rt::Debug_Captured().empty());
  const nlohmann::json manifest = ShippedManifest();  // the loop must not outlive it
  for (const auto& e : manifest["assets"]) {
    const std::string name = e["name"], kind = e["kind"];
    SCOPED_TRACE(name);
    if (kind == "sprite") {
      const rt::Sprite* s = rt::Sprite_Get(rt::Sprite_Find(name));
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->width, e["width"].get<int>());
      EXPECT_EQ(s->height, e["height"].get<int>());
      EXPECT_EQ(s->frame_count, e["frames"].get<int>());
      EXPECT_EQ(s->xorigin, e["xorigin"].get<int>());
      EXPECT_EQ(s->yorigin, e["yorigin"].get<int>());
      EXPECT_EQ(s->bbox_left, e["bbox"][0].get<int>());
      EXPECT_EQ(s->bbox_bottom, e["bbox"][3].get<int>());
    } else if (kind == "font") {
      EXPECT_TRUE(rt::Font_Exists(rt::Font_Find(name)));
    } else {
      EXPECT_TRUE(rt::Sound_Exists(rt::Sound_Find(name)));
    }
  }
  // Neither number is expected as a result, so a call that returned true without writing them
  // would fail the checks below.
  double start = -2, end = -2;
  ASSERT_TRUE(Assets_GetMusicLoop("bgm_murrik_phase_1", &start, &end));
  EXPECT_EQ(start, 0.0);
  EXPECT_GT(end, 30.0);
  // A sound effect has no loop, so asking for one must give false.
  EXPECT_FALSE(Assets_GetMusicLoop("snd_hurt", &start, &end));
}

TEST(AssetLoader, ThePixelSpriteIsOneWhitePixelAtTheTopLeft) {
  // Loads the assets itself, so the test does not depend on another one having run before it.
  ASSERT_TRUE(Assets_LoadAll("assets"));
  const rt::Sprite* s = rt::Sprite_Get(rt::Sprite_Find("spr_pixel"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->width, 1);
  EXPECT_EQ(s->height, 1);
  EXPECT_EQ(s->xorigin, 0);
  EXPECT_EQ(s->yorigin, 0);
  EXPECT_TRUE(rt::Sprite_IsPixelOpaque(rt::Sprite_Find("spr_pixel"), 0, 0, 0));
}

// One damaged manifest and what the loader should say about it. The name also becomes part of the
// scratch folder's name and of the test's name, so it must be unique and made of letters, digits
// and underscores.
struct BrokenCase {
  const char* name;
  const char* manifest;   // nullptr: no manifest file at all
  const char* says = "";  // what the line says, when that matters
};
// Named in test output instead of as raw pointers.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// A scratch assets folder holding one manifest text and the shipped pixel picture.
class BrokenManifest : public ::testing::TestWithParam<BrokenCase> {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("hm_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            GetParam().name);
    // Clears what an interrupted run may have left; a folder that does not exist is no error here.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "sprites");
    // With a real picture in place, a case is refused for what its manifest says and not because
    // the picture is absent.
    std::filesystem::copy_file("assets/sprites/spr_pixel.png", dir_ / "sprites" / "spr_pixel.png");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the loader opens it.
    if (GetParam().manifest) std::ofstream(dir_ / "manifest.json") << GetParam().manifest;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_P(BrokenManifest, GivesOneDebugLineAndFalse) {
  rt::Debug_ClearCaptured();
  EXPECT_FALSE(Assets_LoadAll(dir_.string()));
  // Exactly one line: a fault must not be silent, nor be reported again by a later step.
  EXPECT_EQ(rt::Debug_Captured().size(), 1u);
  EXPECT_TRUE(rt::Debug_CapturedContains(GetParam().says));
}

const char* const kGoodEntry =
    R"({"name": "spr_scratch_good", "kind": "sprite", "file": "sprites/spr_pixel.png",
        "frames": 1, "width": 1, "height": 1, "xorigin": 0, "yorigin": 0, "bbox": [0, 0, 0, 0]})";

// Some numbers are picked for what they do to an int: 4294967297 is 2^32 + 1 and would become a
// plausible 1 if cut to 32 bits, -2147483648 cannot be negated, and adding 1 to 2147483647
// overflows. The climbing path leads back to the copied picture, so a check that the file exists
// would not refuse it; that case and the absolute path therefore also name the expected message.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenManifest,
    ::testing::Values(
        BrokenCase{"missing", nullptr}, BrokenCase{"not_json", "{\"assets\": [ oops"},
        BrokenCase{"no_list", "{\"format\": 1}"}, BrokenCase{"list_is_text", "{\"assets\": \"x\"}"},
        BrokenCase{"top_is_array", "[1, 2]"},
        BrokenCase{"entry_without_file",
                   "{\"assets\": [{\"name\": \"spr_scratch_a\", \"kind\": \"sprite\"}]}"},
        BrokenCase{"missing_file",
                   "{\"assets\": [{\"name\": \"spr_scratch_b\", \"kind\": \"sprite\", "
                   "\"file\": \"sprites/none.png\"}]}"},
        BrokenCase{"unknown_kind",
                   "{\"assets\": [{\"name\": \"x\", \"kind\": \"shader\", \"file\": "
                   "\"sprites/spr_pixel.png\"}]}"},
        BrokenCase{"bad_box",
                   "{\"assets\": [{\"name\": \"spr_scratch_c\", \"kind\": "
                   "\"sprite\", \"file\": \"sprites/spr_pixel.png\", \"bbox\": "
                   "[0, \"a\", 0, 0]}]}"},
        BrokenCase{"entry_is_number", "{\"assets\": [7]}"},
        // Numbers the sprite arithmetic cannot take, and ones no int holds.
        BrokenCase{"origin_at_the_int_limit",
                   "{\"assets\": [{\"name\": \"spr_scratch_d\", \"kind\": \"sprite\", "
                   "\"file\": \"sprites/spr_pixel.png\", \"xorigin\": -2147483648}]}"},
        BrokenCase{"frames_beyond_an_int",
                   "{\"assets\": [{\"name\": \"spr_scratch_e\", \"kind\": \"sprite\", "
                   "\"file\": \"sprites/spr_pixel.png\", \"frames\": 4294967297}]}"},
        // File names that leave the assets folder, though the files exist.
        BrokenCase{"file_climbing_out",
                   "{\"assets\": [{\"name\": \"spr_scratch_g\", \"kind\": \"sprite\", "
                   "\"file\": \"sprites/../sprites/spr_pixel.png\"}]}",
                   "climbs out of its folder"},
        BrokenCase{"absolute_file",
                   "{\"assets\": [{\"name\": \"spr_scratch_h\", \"kind\": \"sprite\", "
                   "\"file\": \"/proc/self/cwd/assets/sprites/spr_pixel.png\"}]}",
                   "is an absolute path"},
        BrokenCase{"box_beyond_range",
                   "{\"assets\": [{\"name\": \"spr_scratch_f\", \"kind\": \"sprite\", "
                   "\"file\": \"sprites/spr_pixel.png\", \"bbox\": [0, 0, 2147483647, 0]}]}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetLoader, AManifestAboveTheLimitLoadsNothing) {
  const auto dir = std::filesystem::temp_directory_path() / "hm_assets_big";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "manifest.json") << "{\"assets\": []}";
  // Growing the file pads it with zero bytes to one byte above the limit, while its start remains
  // a valid, empty manifest.
  std::filesystem::resize_file(dir / "manifest.json", kAssetsManifestMaxBytes + 1);
  rt::Debug_ClearCaptured();
  EXPECT_FALSE(Assets_LoadAll(dir.string()));
  ASSERT_EQ(rt::Debug_Captured().size(), 1u);
  // The limit must appear in the message, which tells a refusal for size from a parse error over
  // the padding.
  EXPECT_TRUE(rt::Debug_CapturedContains(std::to_string(kAssetsManifestMaxBytes)));
  std::filesystem::remove_all(dir);
}

TEST(AssetLoader, BrokenEntriesDoNotStopTheOthers) {
  const auto dir = std::filesystem::temp_directory_path() / "hm_assets_mixed";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "sprites");
  std::filesystem::copy_file("assets/sprites/spr_pixel.png", dir / "sprites" / "spr_pixel.png");
  // The broken entry stands first, so finding the good one afterwards shows that loading went on
  // past the failure.
  std::ofstream(dir / "manifest.json")
      << "{\"assets\": [{\"name\": \"spr_scratch_bad\", \"kind\": \"sprite\", \"file\": "
         "\"sprites/gone.png\"}, "
      << kGoodEntry << "]}";
  rt::Debug_ClearCaptured();
  // One bad entry is enough for false, even though the other was registered; a false result
  // therefore does not mean that nothing was loaded.
  EXPECT_FALSE(Assets_LoadAll(dir.string()));
  EXPECT_EQ(rt::Debug_Captured().size(), 1u);
  EXPECT_GE(rt::Sprite_Find("spr_scratch_good"), 0);
  EXPECT_EQ(rt::Sprite_Find("spr_scratch_bad"), -1);
  std::filesystem::remove_all(dir);
}

}  // namespace
