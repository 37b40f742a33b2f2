/*
 * Drives the language pack loader with small packs that each test writes under "locale/" in a
 * temporary working directory, then checks what the getters return. The pack list has to be loaded
 * first, because packs are looked up in it by index or name, and sprites have to be loaded before
 * fonts, because a sprite font takes its glyphs from a sprite key. Strings keep the first
 * definition of a key, while sprites and fonts take the latest one that loads. The tables outlive
 * a single load, so loops over several cases clear them between rounds. The last tests pair each
 * faulty input with the default that must take effect and count the debug lines.
 */
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/graphics/font.h"
#include "runtime/graphics/sprite.h"
#include "runtime/graphics/text.h"
#include "tests/text/lang_fixture.h"
#include "text/lang_state.h"

namespace hm::testing {
namespace {

// A two-frame image (220 x 42) and a font file from the shipped packs.
constexpr const char* kRepoImage = "locale/english/sprites/button_fight.png";
// Both paths are relative to the repository root, so they are usable only through CopyFromRepo
// once the fixture has changed the working directory.
constexpr const char* kRepoFont = "locale/english/fonts/terminus-normal.otb";

using LangFileTest = LangFixtureTest;

// The two slashes must be the first two characters of the line. A dropped line takes its line
// break with it, so the six lines written here come back as four with no blank gaps.
TEST_F(LangFileTest, CommentFilterDropsOnlyLinesStartingWithTwoSlashes) {
  Write("a.txt", "// gone\nkept\n  // kept too\n/ kept\nx // kept\n//\n");
  EXPECT_EQ(Lang_LoadFileToString("a.txt"), "kept\n  // kept too\n/ kept\nx // kept\n");
  EXPECT_EQ(Lang_LoadFileToString("missing.txt"), "");
}

TEST_F(LangFileTest, ListKeepsOrderDropsRepeatsAndAnswersByIndexOrName) {
  EXPECT_FALSE(Lang_LoadList());  // no list file
  Write("locale/list.txt", "// packs\n");
  EXPECT_FALSE(Lang_LoadList());  // only a comment
  // The second "en" is dropped and the first keeps its place, so "en" is 0, "ru" is 1 and the
  // count is 2.
  Write("locale/list.txt", "en\nru\nen\n");
  ASSERT_TRUE(Lang_LoadList());
  EXPECT_EQ(Lang_GetNumber(), 2);
  EXPECT_EQ(Lang_GetID("ru"), 1);
  EXPECT_EQ(Lang_GetID("de"), -1);
  EXPECT_EQ(Lang_GetName(0), "en");
  EXPECT_EQ(Lang_GetName(5, "none"), "none");
  EXPECT_TRUE(Lang_IsExists(1));
  EXPECT_TRUE(Lang_IsExists("en"));
  EXPECT_FALSE(Lang_IsExists(5));
  EXPECT_FALSE(Lang_IsExists(-1));
  // The line break that ends the list does not add an empty name. A blank line between two names
  // does, as the next load shows.
  EXPECT_FALSE(Lang_IsExists(""));

  // An empty line names a pack too; loading again replaces the list.
  Write("locale/list.txt", "en\n\nru\n");
  ASSERT_TRUE(Lang_LoadList());
  EXPECT_EQ(Lang_GetNumber(), 3);
  EXPECT_TRUE(Lang_IsExists(""));
  Lang_ClearList();
  EXPECT_EQ(Lang_GetNumber(), 0);
}

// Two packs; "a" has two string files defining the same key.
void WriteStringPacks() {
  WriteFile("locale/list.txt", "a\nb\n");
  // The missing file sits between two good ones, so finding "later" from two.json proves that a
  // gap in the list does not end the load.
  WriteFile("locale/a/string.txt", "// files\none.json\nmissing.json\ntwo.json\n");
  // The first line is no JSON and has to be filtered out before parsing. The values that are not
  // strings make no entry, yet they do not spoil the rest of the file.
  WriteFile("locale/a/one.json",
            "// first\n{\"same\": \"one\", \"only.a\": \"A\", \"number\": 5,"
            " \"object\": {\"x\": \"y\"}, \"url\": \"http://x\",\n"
            // Within one file too the first string of a key wins; a number before it does not
            // count.
            " \"dup\": \"first\", \"dup\": \"second\", \"late\": 5, \"late\": \"string\"}\n");
  WriteFile("locale/a/two.json", "{\"same\": \"two\", \"later\": \"2\"}");
  WriteFile("locale/b/string.txt", "s.json\n");
  // "number" is a string here but a plain 5 in pack "a", which shows that a value of the wrong
  // type does not claim its key.
  WriteFile("locale/b/s.json", "{\"same\": \"b\", \"only.b\": \"B\", \"number\": \"b5\"}");
}

// Loading a pack adds to the strings already there and leaves existing keys alone, so the pack
// loaded first has priority and later ones fill its gaps.
TEST_F(LangFileTest, FirstDefinitionWinsAcrossFilesAndPacks) {
  WriteStringPacks();
  ASSERT_TRUE(Lang_LoadList());
  ASSERT_TRUE(Lang_LoadString(0));
  EXPECT_EQ(Lang_GetString("same"), "one");
  EXPECT_EQ(Lang_GetString("later"), "2");
  EXPECT_EQ(Lang_GetString("url"), "http://x");  // "//" inside a line is text
  EXPECT_EQ(Lang_GetString("number", "dflt"), "dflt");
  EXPECT_FALSE(Lang_IsStringExists("number"));
  EXPECT_FALSE(Lang_IsStringExists("object"));
  EXPECT_FALSE(Lang_IsStringExists("x"));  // members of inner objects are no entries
  EXPECT_EQ(Lang_GetString("dup"), "first");
  EXPECT_EQ(Lang_GetString("late"), "string");

  ASSERT_TRUE(Lang_LoadString("b"));
  EXPECT_EQ(Lang_GetString("same"), "one");
  EXPECT_EQ(Lang_GetString("only.b"), "B");
  EXPECT_EQ(Lang_GetString("number"), "b5");  // still missing after pack 0, so pack 1 fills it

  // Clearing is what lets the "same" of pack "b" show. The pack list survives it, as pack 1 is
  // still found by its index.
  Lang_ClearString();
  EXPECT_FALSE(Lang_IsStringExists("same"));
  ASSERT_TRUE(Lang_LoadString(1));
  EXPECT_EQ(Lang_GetString("same"), "b");
}

// A key no loaded pack defines gives the caller's default and one debug line, once until the
// strings are cleared.
TEST_F(LangFileTest, AMissingStringGivesItsDefaultAndOneDebugLine) {
  WriteStringPacks();
  ASSERT_TRUE(Lang_LoadList());
  ASSERT_TRUE(Lang_LoadString(0));
  // Loading pack "a" reports its missing.json, and that line must not be counted below.
  rt::Debug_ClearCaptured();
  EXPECT_EQ(Lang_GetString("nowhere", "dflt"), "dflt");
  EXPECT_EQ(Lang_GetString("nowhere"), "");
  EXPECT_EQ(Lang_GetString("same"), "one");
  // Two lookups of the same missing key give one line, and the successful lookup of "same" adds
  // none.
  ASSERT_EQ(rt::Debug_Captured().size(), 1u);
  EXPECT_TRUE(rt::Debug_CapturedContains("Language string nowhere is missing"));
  Lang_ClearString();
  Lang_GetString("nowhere");
  // The captured lines were not cleared, so this is the earlier line plus one new one: the key is
  // reported again after the strings are cleared.
  EXPECT_EQ(rt::Debug_Captured().size(), 2u);
}

// A loader returns false when the pack is not in the list or has no file list of the kind asked
// for. True means that the file list was read, not that everything named in it loaded.
TEST_F(LangFileTest, LoadersRefuseUnlistedPacksAndMissingFileLists) {
  WriteStringPacks();
  // The pack's files are already on disk, but an index means nothing until the list has been read.
  EXPECT_FALSE(Lang_LoadString(0));  // list not loaded yet
  ASSERT_TRUE(Lang_LoadList());
  EXPECT_FALSE(Lang_LoadString(2));
  EXPECT_FALSE(Lang_LoadString("c"));
  EXPECT_FALSE(Lang_LoadSprite(0));  // pack a has no sprite.txt
  EXPECT_FALSE(Lang_LoadFont("a"));
  Write("locale/a/sprite.txt", "nothing.ini\n");
  EXPECT_TRUE(Lang_LoadSprite(0));  // listed files that are missing are skipped
}

TEST_F(LangFileTest, BrokenStringFilesAreSkippedWholeWithOneDebugLine) {
  struct Case {
    const char* name;
    const char* text;
  };
  // The unterminated text holds a complete "bad" pair before it breaks off. If entries were taken
  // while reading, "x" would get in first and block "from good", so a file must parse fully before
  // it adds anything. The array and the lone string are valid JSON, but their top level is no
  // object.
  const std::vector<Case> cases = {
      {"unterminated", "{\"bad\": \"x\", \"also\": "},
      {"not json", "bad = x\n"},
      {"array", "[\"bad\", \"x\"]"},
      {"string", "\"bad\""},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first definition wins, so strings left from the previous case would hide what this one
    // loads.
    Lang_ClearString();
    rt::Debug_ClearCaptured();
    Write("locale/list.txt", "a\n");
    Write("locale/a/string.txt", "broken.json\ngood.json\n");
    Write("locale/a/broken.json", c.text);
    Write("locale/a/good.json", "{\"good\": \"yes\", \"bad\": \"from good\"}");
    ASSERT_TRUE(Lang_LoadList());
    EXPECT_TRUE(Lang_LoadString(0));
    EXPECT_EQ(Lang_GetString("good"), "yes");
    EXPECT_EQ(Lang_GetString("bad"), "from good");
    // Both lookups above succeed and add no missing-string line, so the one line left is the
    // report about the broken file.
    EXPECT_EQ(rt::Debug_Captured().size(), 1u);
    EXPECT_TRUE(rt::Debug_CapturedContains("broken.json"));
  }
}

TEST_F(LangFileTest, InfoReadsSectionInfoOfThePack) {
  Write("locale/list.txt", "a\nb\nc\n");
  Write("locale/a/info.ini", "// about\n[info]\nname = Alpha\n[other]\nauthor = x\n");
  // The header without its closing bracket and the lines after it come before the real section.
  // Reading "ok" shows that they do not stop the parser.
  Write("locale/b/info.ini", "[info\nname = = broken\nthis is no ini line\n[info]\nok = 1\n");
  ASSERT_TRUE(Lang_LoadList());
  EXPECT_EQ(Lang_GetInfo(0, "name"), "Alpha");
  EXPECT_EQ(Lang_GetInfo("a", "name"), "Alpha");
  EXPECT_EQ(Lang_GetInfo("a", "author", "?"), "?");  // other section
  EXPECT_EQ(Lang_GetInfo(1, "ok"), "1");             // bad lines skipped, the rest read
  // A pack without info.ini, an index past the end and an unknown name all end in the caller's
  // default. The list is the only thing loaded here: info needs none of the other loaders.
  EXPECT_EQ(Lang_GetInfo(2, "name", "no file"), "no file");
  EXPECT_EQ(Lang_GetInfo(7, "name", "unlisted"), "unlisted");
  EXPECT_EQ(Lang_GetInfo("zz", "name", "unlisted"), "unlisted");
}

TEST(LangColorTest, NamesGiveTheirColoursAndAnythingElseWhite) {
  struct Case {
    const char* name;
    int color;
  };
  // The last three rows are the fallback: a name outside the known set, a known name in the wrong
  // case, and an empty name.
  const std::vector<Case> cases = {
      {"white", rt::Color_Make(255, 255, 255)},
      {"black", rt::Color_Make(0, 0, 0)},
      {"red", rt::Color_Make(255, 0, 0)},
      {"yellow", rt::Color_Make(255, 255, 0)},
      {"gray", rt::Color_Make(128, 128, 128)},
      {"gray_dark", rt::Color_Make(64, 64, 64)},
      {"gray_light", rt::Color_Make(192, 192, 192)},
      {"blue", rt::kColorWhite},
      {"Red", rt::kColorWhite},
      {"", rt::kColorWhite},
  };
  for (const Case& c : cases) EXPECT_EQ(GetColorFromString(c.name), c.color) << c.name;
}

// Pack "a" and pack "b" both define sprite "btn" and font "f"; "b" with other settings so the
// replacement shows.
class LangAssetTest : public LangFixtureTest {
 protected:
  // Writes the files without loading anything, so each test chooses which packs to load and in
  // what order. A `source` is resolved from the folder of its description: "btn.png" in
  // "img/btn.ini" means "locale/a/img/btn.png".
  void WriteAssetPacks() {
    Write("locale/list.txt", "a\nb\n");
    CopyFromRepo(kRepoImage, "locale/a/img/btn.png");
    CopyFromRepo(kRepoImage, "locale/b/btn.png");
    CopyFromRepo(kRepoFont, "locale/a/fonts/font.otb");
    Write("locale/a/img/garbage.png", "this is not an image");
    // Three of the five descriptions fail, each in its own way: no key, no image file, and a file
    // that is no image. A good one comes last, so a failure that ended the load would show up as a
    // missing "glyphs".
    Write("locale/a/sprite.txt",
          "img/btn.ini\nimg/nokey.ini\nimg/noimage.ini\nimg/broken.ini\nimg/glyphs.ini\n");
    Write("locale/a/img/btn.ini",
          "// two frames\n[sprite]\nkey = btn\nsource = btn.png\nimage_number = 2\n"
          "origin_x = 3\norigin_y = 4\n");
    Write("locale/a/img/nokey.ini", "[sprite]\nsource = btn.png\n");
    Write("locale/a/img/noimage.ini", "[sprite]\nkey = ghost\nsource = none.png\n");
    Write("locale/a/img/broken.ini", "[sprite]\nkey = broken\nsource = garbage.png\n");
    Write("locale/a/img/glyphs.ini",
          "[sprite]\nkey = glyphs\nsource = btn.png\nimage_number = 2\n");
    Write("locale/a/font.txt",
          "fonts/file.ini\nfonts/map.ini\nfonts/first.ini\nfonts/nosprite.ini\n");
    // The range has to take in Cyrillic as well as Latin letters: "Ж" is code point 1046, between
    // 32 and 1279.
    Write("locale/a/fonts/file.ini",
          "[font]\nkey = f\nsource = font.otb\nsize = 2\nfirst = 32\nlast = 1279\n");
    // The map gives frame 0 to "A" and frame 1 to "Ж", so the two characters need not be
    // neighbours as they must be with `first`.
    Write(
        "locale/a/fonts/map.ini",
        "[font]\nkey = map\nsource = glyphs\nis_sprite = true\nstring_map = AЖ\nseparation = 2\n");
    Write("locale/a/fonts/first.ini",
          "[font]\nkey = first\nsource = glyphs\nis_sprite = 1\nfirst = 65\n");
    // "ghost" is the sprite whose image is missing, so this font has nothing to take its glyphs
    // from.
    Write("locale/a/fonts/nosprite.ini",
          "[font]\nkey = nosprite\nsource = ghost\nis_sprite = true\n");
    Write("locale/b/sprite.txt", "btn.ini\nbroken.ini\n");
    Write("locale/b/btn.ini", "[sprite]\nkey = btn\nsource = btn.png\nimage_number = 1\n");
    // A broken image under a key pack "a" loaded well keeps pack "a"'s sprite.
    Write("locale/b/broken.ini", "[sprite]\nkey = glyphs\nsource = btn.ini\n");
    Write("locale/b/font.txt", "f.ini\n");
    // The sprite named here is "btn" as pack "b" defines it, with a single frame. Character 48 is
    // "0", the one character this font can draw.
    Write("locale/b/f.ini", "[font]\nkey = f\nsource = btn\nis_sprite = true\nfirst = 48\n");
  }
};

TEST_F(LangAssetTest, SpritesLoadWithFramesAndOriginAndSkipBadDescriptions) {
  WriteAssetPacks();
  ASSERT_TRUE(Lang_LoadList());
  ASSERT_TRUE(Lang_LoadSprite(0));
  const rt::Sprite* btn = rt::Sprite_Get(Lang_GetSprite("btn"));
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(btn->frame_count, 2);
  // The image is 220 wide and holds two frames side by side, so each frame is 110.
  EXPECT_EQ(btn->width, 110);
  EXPECT_EQ(btn->xorigin, 3);
  EXPECT_EQ(btn->yorigin, 4);
  // The description without a key must not end up registered under the empty name.
  EXPECT_FALSE(Lang_IsSpriteExists(""));
  EXPECT_FALSE(Lang_IsSpriteExists("ghost"));
  EXPECT_FALSE(Lang_IsSpriteExists("broken"));
  EXPECT_TRUE(Lang_IsSpriteExists("glyphs"));
}

TEST_F(LangAssetTest, GettersFallBackToAnExistingDefaultOnly) {
  WriteAssetPacks();
  ASSERT_TRUE(Lang_LoadList());
  ASSERT_TRUE(Lang_LoadSprite(0));
  ASSERT_TRUE(Lang_LoadFont(0));
  const int standby = rt::Sprite_GetDefault();
  EXPECT_EQ(Lang_GetSprite("x", standby), standby);
  // The default is checked as well: an index that belongs to no sprite is turned into -1 instead
  // of being handed back. Fonts behave the same way below.
  EXPECT_EQ(Lang_GetSprite("x", 100000), -1);
  EXPECT_EQ(Lang_GetSprite("x"), -1);
  const int fallback = rt::Font_GetFallback();
  EXPECT_EQ(Lang_GetFont("x", fallback), fallback);
  EXPECT_EQ(Lang_GetFont("x", 100000), -1);
  // The default stands in for a missing key only; a loaded font wins over it.
  EXPECT_NE(Lang_GetFont("f", fallback), fallback);
  EXPECT_EQ(Lang_GetString("x", "dflt"), "dflt");
  EXPECT_EQ(Lang_GetString("x"), "");
}

TEST_F(LangAssetTest, FontsComeFromFilesOrPackSprites) {
  WriteAssetPacks();
  ASSERT_TRUE(Lang_LoadList());
  ASSERT_TRUE(Lang_LoadSprite(0));
  ASSERT_TRUE(Lang_LoadFont(0));
  ASSERT_TRUE(Lang_IsFontExists("f"));
  rt::Draw_SetFont(Lang_GetFont("f"));
  EXPECT_EQ(rt::Font_GetLineHeight(Lang_GetFont("f")), 16);  // strike 2 of the bitmap font
  // Each character is 8 wide, and the Cyrillic pair must measure the same as the Latin one. A
  // range that stopped short of "Ж" would show here.
  EXPECT_DOUBLE_EQ(rt::Text_Width("Ab"), 16);
  EXPECT_DOUBLE_EQ(rt::Text_Width("Жж"), 16);

  // Frames of "glyphs" are 110 wide: the map names two characters, `first` counts up.
  rt::Draw_SetFont(Lang_GetFont("map"));
  // The separation is added after every character, the last one included: 2 * (110 + 2) = 224.
  EXPECT_DOUBLE_EQ(rt::Text_Width("AЖ"), 2 * (110 + 2));
  EXPECT_DOUBLE_EQ(rt::Text_Width("B"), 0);
  rt::Draw_SetFont(Lang_GetFont("first"));
  // Counting from 65, "A" is frame 0 and "B" is frame 1, so the text is 2 * 110 wide. "C" would
  // need a third frame and measures nothing.
  EXPECT_DOUBLE_EQ(rt::Text_Width("AB"), 220);
  EXPECT_DOUBLE_EQ(rt::Text_Width("C"), 0);
  EXPECT_FALSE(Lang_IsFontExists("nosprite"));
  // Deselects the font before TearDown frees the language fonts through Lang_Uninit.
  rt::Draw_SetFont(-1);
}

TEST_F(LangAssetTest, LaterPackReplacesSpritesAndFontsAndFreesTheOldOnes) {
  WriteAssetPacks();
  ASSERT_TRUE(Lang_LoadList());
  ASSERT_TRUE(Lang_LoadSprite(0));
  ASSERT_TRUE(Lang_LoadFont(0));
  // The old indexes are kept because, once the keys point to the replacements, they are the only
  // way to ask whether the old resources were freed.
  const int old_btn = Lang_GetSprite("btn");
  const int old_glyphs = Lang_GetSprite("glyphs");
  const int old_font = Lang_GetFont("f");

  // Sprites go first here too: the new "f" is built from "btn" and has to find the one-frame
  // version from pack "b".
  ASSERT_TRUE(Lang_LoadSprite(1));
  ASSERT_TRUE(Lang_LoadFont(1));
  EXPECT_FALSE(rt::Sprite_Exists(old_btn));
  ASSERT_TRUE(Lang_IsSpriteExists("btn"));
  EXPECT_EQ(rt::Sprite_Get(Lang_GetSprite("btn"))->frame_count, 1);
  // The old sprite is given up only once its replacement has loaded. The source in pack "b" is a
  // text file, so the index stays what it was.
  EXPECT_EQ(Lang_GetSprite("glyphs"), old_glyphs);  // the broken replacement was skipped
  EXPECT_FALSE(rt::Font_Exists(old_font));
  ASSERT_TRUE(Lang_IsFontExists("f"));
  rt::Draw_SetFont(Lang_GetFont("f"));
  EXPECT_DOUBLE_EQ(rt::Text_Width("0"), 220);  // now the one-frame sprite font from "b"
  rt::Draw_SetFont(-1);

  const int font = Lang_GetFont("f");
  const int sprite = Lang_GetSprite("btn");
  // TearDown calls this again, so it has to work on tables that are already empty.
  Lang_Uninit();
  EXPECT_FALSE(rt::Font_Exists(font));
  EXPECT_FALSE(rt::Sprite_Exists(sprite));
  EXPECT_FALSE(Lang_IsFontExists("f"));
  EXPECT_EQ(Lang_GetNumber(), 0);
}

TEST_F(LangAssetTest, MalformedDescriptionsNeverCrashAndKeepTheirReadableKeys) {
  Write("locale/list.txt", "a\n");
  CopyFromRepo(kRepoImage, "locale/a/btn.png");
  Write("locale/a/sprite.txt", "s1.ini\ns2.ini\ns3.ini\ns4.ini\n");
  // The header lacks its closing bracket, so the key below it does not count as part of a sprite
  // section.
  Write("locale/a/s1.ini", "[sprite\nkey = nosection\nsource = btn.png\n");
  Write("locale/a/s2.ini",
        "garbage line\n[sprite]\nkey = good\n===\nsource = btn.png\n"
        "image_number = many\n");
  // The length must be given because the text starts with a zero byte, which would otherwise end
  // it at once. The 8 bytes stop inside the header, after "[spri".
  Write("locale/a/s3.ini", std::string("\0\xff\xfe[sprite]\x01", 8));
  // Numbers no int can hold read as their defaults.
  Write("locale/a/s4.ini",
        "[sprite]\nkey = huge\nsource = btn.png\nimage_number = 1e300\norigin_x = nan\n"
        "origin_y = -inf\n");
  Write("locale/a/font.txt", "f1.ini\n");
  Write("locale/a/f1.ini", "[font]\nkey = f\nsource = btn.png\nsize = -4\n");
  ASSERT_TRUE(Lang_LoadList());
  EXPECT_TRUE(Lang_LoadSprite(0));
  EXPECT_TRUE(Lang_LoadFont(0));
  EXPECT_FALSE(Lang_IsSpriteExists("nosection"));
  ASSERT_TRUE(Lang_IsSpriteExists("good"));
  EXPECT_EQ(rt::Sprite_Get(Lang_GetSprite("good"))->frame_count, 1);  // "many" is no number
  const rt::Sprite* huge = rt::Sprite_Get(Lang_GetSprite("huge"));
  ASSERT_NE(huge, nullptr);
  EXPECT_EQ(huge->frame_count, 1);
  EXPECT_EQ(huge->xorigin, 0);
  EXPECT_EQ(huge->yorigin, 0);
  // A font file the font loader cannot open gives the runtime's fallback font: text still
  // measures and draws.
  EXPECT_TRUE(Lang_IsFontExists("f"));
}

// Numbers the runtime would do arithmetic with must fit the ranges the pack format allows;
// beyond them the key keeps its default, and one debug line names the file and the key.
TEST_F(LangAssetTest, NumbersOutsideTheirRangeGiveTheDefaultWithOneDebugLine) {
  // `line` is a section header with one setting. The loop appends the key and the source, so they
  // land in the same section. `holds` runs after loading and looks at the loaded sprite or font.
  struct Case {
    const char* line;
    bool (*holds)();  // the default took effect
  };
  // For fonts the text width tells which value was used. By default `first` is 32, the space, so "
  // !" covers both frames of "glyphs": 2 * 110 = 220. The default separation is 0, which leaves a
  // single space at 110.
  const std::vector<Case> cases = {
      {"[sprite]\nimage_number = 2147483647",
       [] { return rt::Sprite_Get(Lang_GetSprite("s"))->frame_count == 1; }},
      {"[sprite]\norigin_x = -2147483648",
       [] { return rt::Sprite_Get(Lang_GetSprite("s"))->xorigin == 0; }},
      {"[sprite]\norigin_y = 2147483647",
       [] { return rt::Sprite_Get(Lang_GetSprite("s"))->yorigin == 0; }},
      {"[font]\nis_sprite = true\nfirst = 2147483647",
       [] { return rt::Draw_SetFont(Lang_GetFont("f")), rt::Text_Width(" !") == 220; }},
      {"[font]\nis_sprite = true\nseparation = 2147483647",
       [] { return rt::Draw_SetFont(Lang_GetFont("f")), rt::Text_Width(" ") == 110; }},
      {"[font]\nis_sprite = true\nseparation = -2147483648",
       [] { return rt::Draw_SetFont(Lang_GetFont("f")), rt::Text_Width(" ") == 110; }},
  };
  Write("locale/list.txt", "a\n");
  CopyFromRepo(kRepoImage, "locale/a/btn.png");
  Write("locale/a/glyphs.ini", "[sprite]\nkey = glyphs\nsource = btn.png\nimage_number = 2\n");
  ASSERT_TRUE(Lang_LoadList());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const bool font = std::string_view(c.line).starts_with("[font]");
    // Fonts are cleared before the sprites that sprite fonts are made from.
    Lang_ClearFont();
    Lang_ClearSprite();
    // Both descriptions are written in each round with the same section header, so one of them has
    // the wrong section for its kind. Listing just the fitting one, and loading fonts only for
    // font cases, keeps the count at one line.
    Write("locale/a/sprite.txt", font ? "glyphs.ini\n" : "s.ini\n");
    Write("locale/a/s.ini", std::string(c.line) + "\nkey = s\nsource = btn.png\n");
    Write("locale/a/font.txt", "f.ini\n");
    Write("locale/a/f.ini", std::string(c.line) + "\nkey = f\nsource = glyphs\n");
    rt::Debug_ClearCaptured();
    ASSERT_TRUE(Lang_LoadSprite(0));
    if (font) {
      ASSERT_TRUE(Lang_LoadFont(0));
    }
    // The bad number costs only its own setting; the sprite or font itself must still be there.
    ASSERT_TRUE(font ? Lang_IsFontExists("f") : Lang_IsSpriteExists("s"));
    EXPECT_TRUE(c.holds());
    EXPECT_EQ(rt::Debug_Captured().size(), 1u);
    EXPECT_TRUE(rt::Debug_CapturedContains(font ? "f.ini" : "s.ini"));
    rt::Draw_SetFont(-1);
  }
}

// Every broken part of a pack is skipped (or read with its defaults) as lang.h says, and said
// in exactly one debug line that names the file at fault.
class LangFaultTest : public LangFixtureTest {
 protected:
  // Pack "a" with one image, one font file and empty file lists.
  void WriteGoodPack() {
    // The file lists exist but are empty, which is no fault and gives no debug line. Each case
    // then adds its own fault to this pack, and what is reported belongs to that fault.
    Write("locale/list.txt", "a\n");
    CopyFromRepo(kRepoImage, "locale/a/btn.png");
    CopyFromRepo(kRepoFont, "locale/a/font.otb");
    Write("locale/a/string.txt", "");
    Write("locale/a/sprite.txt", "");
    Write("locale/a/font.txt", "");
  }
  // Puts a real, readable file outside "locale/". Without it a refused path and a missing file
  // would look alike.
  static void CopyOutside(const char* from, const char* to) {
    std::filesystem::create_directories(std::filesystem::path(to).parent_path());
    std::filesystem::copy_file(from, to);
  }
  // A pack folder outside "locale/" whose string file defines "leak".
  static void WriteOutsidePack() {
    Write("outside/string.txt", "s.json\n");
    Write("outside/s.json", "{\"leak\": \"read from outside\"}");
  }
  // Runs all loaders on pack 0 and returns only whether the list was read, as the other results
  // differ between cases. Without a list the three later calls fail too, yet they must add no line
  // of their own: the "no list" case expects one in all.
  static bool LoadAll() {
    const bool listed = Lang_LoadList();
    Lang_LoadString(0);
    Lang_LoadSprite(0);
    Lang_LoadFont(0);
    return listed;
  }
};

TEST_F(LangFaultTest, EachFaultGivesOneLineNamingTheFile) {
  // `write` damages the good pack, then `holds` does the loading and checks the outcome, so the
  // debug lines appear while `holds` runs. `named` is text that must occur in them, usually the
  // path of the file at fault.
  struct Case {
    const char* name;
    void (*write)();
    bool (*holds)();  // the documented default took effect
    const char* named;
    size_t lines = 1;
  };
  const std::vector<Case> cases = {
      {"no list", [] { std::filesystem::remove("locale/list.txt"); },
       [] { return !LoadAll() && Lang_GetNumber() == 0; }, "locale/list.txt"},
      {"empty list", [] { Write("locale/list.txt", "// no packs yet\n"); },
       [] { return !LoadAll() && Lang_GetNumber() == 0; }, "locale/list.txt"},
      {"listed pack without a folder", [] { Write("locale/list.txt", "a\nghost\n"); },
       [] { return LoadAll() && Lang_GetID("ghost") == 1 && !Lang_LoadString("ghost"); },
       "locale/ghost"},
      {"pack without a file list", [] { std::filesystem::remove("locale/a/font.txt"); },
       [] { return Lang_LoadList() && Lang_LoadString(0) && !Lang_LoadFont(0); },
       "locale/a/font.txt"},
      {"listed file missing", [] { Write("locale/a/string.txt", "gone.json\n"); },
       [] { return LoadAll(); }, "locale/a/gone.json"},
      {"description without a key",
       [] {
         Write("locale/a/sprite.txt", "s.ini\n"),
             Write("locale/a/s.ini", "[sprite]\nsource = btn.png\n");
       },
       [] { return LoadAll() && Lang_State().sprites.empty(); }, "locale/a/s.ini"},
      {"missing image",
       [] {
         Write("locale/a/sprite.txt", "s.ini\n");
         Write("locale/a/s.ini", "[sprite]\nkey = s\nsource = none.png\n");
       },
       [] { return LoadAll() && !Lang_IsSpriteExists("s"); }, "none.png"},
      {"missing font file",
       [] {
         Write("locale/a/font.txt", "f.ini\n");
         Write("locale/a/f.ini", "[font]\nkey = f\nsource = none.otb\n");
       },
       [] { return LoadAll() && !Lang_IsFontExists("f"); }, "none.otb"},
      {"all fonts missing",
       [] {
         Write("locale/a/font.txt", "f.ini\ng.ini\n");
         Write("locale/a/f.ini", "[font]\nkey = f\nsource = none.otb\n");
         // A second missing font gives a second line, so this case expects two. Only "gone.otb" is
         // looked up by name; the first font is covered by the count.
         Write("locale/a/g.ini", "[font]\nkey = g\nsource = gone.otb\n");
       },
       [] { return LoadAll() && Lang_State().fonts.empty(); }, "gone.otb", 2},
      {"sprite font without its sprite",
       [] {
         Write("locale/a/font.txt", "f.ini\n");
         Write("locale/a/f.ini", "[font]\nkey = f\nsource = nosprite\nis_sprite = true\n");
       },
       [] { return LoadAll() && !Lang_IsFontExists("f"); }, "locale/a/f.ini"},
      {"first above last",
       [] {
         Write("locale/a/font.txt", "f.ini\n");
         Write("locale/a/f.ini", "[font]\nkey = f\nsource = font.otb\nfirst = 200\nlast = 100\n");
       },
       [] {
         // The defaults, 32 to 128: "A" is in the font, "Ж" is not.
         const bool listed = LoadAll();
         rt::Draw_SetFont(Lang_GetFont("f"));
         return listed && rt::Text_Width("A") > 0 && rt::Text_Width("Ж") == 0;
       },
       "locale/a/f.ini"},
      {"list above the limit",
       [] { std::filesystem::resize_file("locale/list.txt", kLangFileMaxBytes + 1); },
       [] { return !LoadAll() && Lang_GetNumber() == 0; }, "locale/list.txt"},
      {"string file above the limit",
       [] {
         Write("locale/a/string.txt", "s.json\n");
         Write("locale/a/s.json", "{\"k\": \"v\"}");
         // The file grows to one byte past the limit with its valid JSON still at the front, so
         // the key would be found if the size were not checked before the content is used.
         std::filesystem::resize_file("locale/a/s.json", kLangFileMaxBytes + 1);
       },
       [] { return LoadAll() && !Lang_IsStringExists("k"); }, "locale/a/s.json"},
      {"description above the limit",
       [] {
         Write("locale/a/sprite.txt", "s.ini\n");
         Write("locale/a/s.ini", "[sprite]\nkey = s\nsource = btn.png\n");
         std::filesystem::resize_file("locale/a/s.ini", kLangFileMaxBytes + 1);
       },
       [] { return LoadAll() && !Lang_IsSpriteExists("s"); }, "locale/a/s.ini"},
      {"image above the limit",
       [] {
         Write("locale/a/sprite.txt", "s.ini\n");
         Write("locale/a/s.ini", "[sprite]\nkey = s\nsource = btn.png\n");
         std::filesystem::resize_file("locale/a/btn.png", kLangAssetMaxBytes + 1);
       },
       [] { return LoadAll() && !Lang_IsSpriteExists("s"); }, "btn.png"},
      {"font file above the limit",
       [] {
         Write("locale/a/font.txt", "f.ini\n");
         Write("locale/a/f.ini", "[font]\nkey = f\nsource = font.otb\n");
         std::filesystem::resize_file("locale/a/font.otb", kLangAssetMaxBytes + 1);
       },
       [] { return LoadAll() && !Lang_IsFontExists("f"); }, "font.otb"},
      // A valid picture past the limit of 8192 pixels a side (a 32768 x 16385 one crashed the
      // bounding box; this one is as refused and quick to write).
      {"image beyond the pixel limits",
       [] {
         Write("locale/a/sprite.txt", "s.ini\n");
         Write("locale/a/s.ini", "[sprite]\nkey = s\nsource = wide.png\n");
         // One pixel wider than the limit of 8192, and only 2 high, so the width alone is what
         // gets it refused.
         SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 8193, 2, 32, SDL_PIXELFORMAT_RGBA32);
         SDL_FillRect(wide, nullptr, 0xFFFFFFFF);
         IMG_SavePNG(wide, "locale/a/wide.png");
         SDL_FreeSurface(wide);
       },
       [] { return LoadAll() && !Lang_IsSpriteExists("s"); }, "wide.png"},
      // File names that leave their folder, each where a pack gives one; the files they name
      // exist, outside "locale/".
      {"pack name climbing out",
       [] {
         // "a" stays at index 0, which is what LoadAll loads. The outside pack gets index 1 and is
         // tried separately; it may be listed, but nothing may be read from it.
         Write("locale/list.txt", "a\n../outside\n");
         WriteOutsidePack();
       },
       [] { return LoadAll() && !Lang_LoadString(1) && !Lang_IsStringExists("leak"); },
       "../outside"},
      {"absolute pack name",
       [] {
         // The path depends on the temporary folder, so the case looks for the wording of the
         // message instead of a fixed path. The last line of the list has no line break and still
         // counts as a pack.
         Write("locale/list.txt", "a\n" + (std::filesystem::current_path() / "outside").string());
         WriteOutsidePack();
       },
       [] { return LoadAll() && !Lang_LoadString(1) && !Lang_IsStringExists("leak"); },
       "is an absolute path"},
      {"string file climbing out",
       [] {
         Write("locale/a/string.txt", "../../outside/s.json\n");
         WriteOutsidePack();
       },
       [] { return LoadAll() && !Lang_IsStringExists("leak"); }, "locale/a/string.txt"},
      {"sprite description given by an absolute path",
       [] {
         Write("outside/s.ini", "[sprite]\nkey = s\nsource = btn.png\n");
         // The image is copied along with the description, so the sprite would load if the
         // absolute path were followed.
         CopyOutside("locale/a/btn.png", "outside/btn.png");
         Write("locale/a/sprite.txt", (std::filesystem::current_path() / "outside/s.ini").string());
       },
       [] { return LoadAll() && !Lang_IsSpriteExists("s"); }, "is an absolute path"},
      {"font description climbing out",
       [] {
         // This description is still inside "locale/" but outside the folder of pack "a". Being
         // refused shows that the boundary is the pack's own folder, not "locale/" as a whole.
         Write("locale/font.ini", "[font]\nkey = f\nsource = a/font.otb\n");
         Write("locale/a/font.txt", "../font.ini\n");
       },
       [] { return LoadAll() && !Lang_IsFontExists("f"); }, "locale/a/font.txt"},
      {"image source climbing out",
       [] {
         CopyOutside("locale/a/btn.png", "outside/btn.png");
         Write("locale/a/sprite.txt", "s.ini\n");
         Write("locale/a/s.ini", "[sprite]\nkey = s\nsource = ../../outside/btn.png\n");
       },
       [] { return LoadAll() && !Lang_IsSpriteExists("s"); }, "locale/a/s.ini"},
      {"font source through a link that leads out",
       [] {
         CopyOutside("locale/a/font.otb", "outside/font.otb");
         // A relative link target is resolved from the folder that holds the link, here
         // "locale/a", so it leads to "outside" beside "locale". The source "link/font.otb" has no
         // ".." in it, so looking at the name alone would not reveal that it leaves the pack.
         std::filesystem::create_directory_symlink("../../outside", "locale/a/link");
         Write("locale/a/font.txt", "f.ini\n");
         Write("locale/a/f.ini", "[font]\nkey = f\nsource = link/font.otb\n");
       },
       [] { return LoadAll() && !Lang_IsFontExists("f"); }, "locale/a/f.ini"},
      {"font size 100000",
       [] {
         Write("locale/a/font.txt", "f.ini\n");
         Write("locale/a/f.ini", "[font]\nkey = f\nsource = font.otb\nsize = 100000\n");
       },
       [] {
         const bool listed = LoadAll();
         // The same file loaded directly at size 12 serves as the reference: equal line heights
         // mean that the refused size fell back to 12.
         const int standard = rt::Font_LoadTtf("size 12", "locale/a/font.otb", 12);
         return listed &&
                rt::Font_GetLineHeight(Lang_GetFont("f")) == rt::Font_GetLineHeight(standard);
       },
       "locale/a/f.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops what the previous case loaded, the pack list included, before its files are deleted
    // and a fresh good pack is written.
    Lang_Uninit();
    std::filesystem::remove_all("locale");
    std::filesystem::remove_all("outside");
    WriteGoodPack();
    c.write();
    // Cleared after the files are written and before `holds`, so the count covers just the
    // loading. The checks on the captured lines have to follow `holds` for the same reason.
    rt::Debug_ClearCaptured();
    EXPECT_TRUE(c.holds());
    EXPECT_EQ(rt::Debug_Captured().size(), c.lines)
        << ::testing::PrintToString(rt::Debug_Captured());
    EXPECT_TRUE(rt::Debug_CapturedContains(c.named));
    // Some cases leave a font of the pack selected, and the Lang_Uninit of the next round frees
    // it.
    rt::Draw_SetFont(-1);
  }
}

}  // namespace
}  // namespace hm::testing
