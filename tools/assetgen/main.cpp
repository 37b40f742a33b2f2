// hollowmere-assets: makes every picture, sound and music piece of the game from the sources
// under tools/ and writes them, with assets/manifest.json, under an output root.
//
//   hollowmere-assets [--source ROOT] [--out ROOT] [--no-sheet]
//                     [--sheet-only PREFIX] [--sheet-zoom N]
//
// Both roots default to the repository. The output is the same byte for byte on every run:
// nothing depends on the clock, the machine or unseeded randomness.

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assetgen/art.h"
#include "assetgen/contact_sheet.h"
#include "assetgen/pixel_map.h"
#include "assetgen/sound_reader.h"
#include "assetgen/writer.h"

namespace {

std::vector<std::string> SortedFiles(const std::filesystem::path& dir, const std::string& ext) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ext)
      out.push_back(entry.path().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string source = HM_SOURCE_ROOT;
  std::string out = HM_SOURCE_ROOT;
  bool sheet = true;
  std::string sheet_only;
  int sheet_zoom = 1;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--source") && i + 1 < argc) {
      source = argv[++i];
    } else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--sheet-only") && i + 1 < argc) {
      sheet_only = argv[++i];  // a closer look at some sprites while drawing them
    } else if (!std::strcmp(argv[i], "--sheet-zoom") && i + 1 < argc) {
      sheet_zoom = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--no-sheet")) {
      sheet = false;
    } else {
      std::fprintf(stderr,
                   "usage: hollowmere-assets [--source ROOT] [--out ROOT] [--no-sheet]\n"
                   "       [--sheet-only PREFIX] [--sheet-zoom N]\n");
      return 2;
    }
  }
  IMG_Init(IMG_INIT_PNG);
  const std::filesystem::path tools = std::filesystem::path(source) / "tools";
  gen::AssetSet assets;
  gen::PixelMapReader maps(assets);
  for (const auto& f : SortedFiles(tools / "art", ".txt")) maps.ReadFile(f);
  if (!assets.FindFont("font_crypt_of_tomorrow")) {
    assets.Fail("the game font is missing from tools/art");
    return 1;
  }
  gen::DrawBossArt(assets);
  gen::DrawBulletArt(assets);
  gen::DrawBattleArt(assets);
  gen::DrawInterfaceArt(assets);
  gen::DrawFieldArt(assets);
  gen::DrawIconArt(assets);
  for (const auto& f : SortedFiles(tools / "sound", ".txt")) gen::ReadSoundFile(f, assets);
  for (const auto& f : SortedFiles(tools / "music", ".txt")) gen::ReadMusicFile(f, assets);
  if (assets.Failed()) return 1;

  if (!gen::WriteAssets(assets, out)) return 1;
  if (sheet) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(out) / "docs", ec);
    const std::string path = (std::filesystem::path(out) / "docs" / "contact_sheet.png").string();
    if (!gen::WriteContactSheet(assets, path, sheet_only, sheet_zoom)) {
      std::fprintf(stderr, "hollowmere-assets: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  std::printf("hollowmere-assets: %zu sprites, %zu fonts, %zu sounds written under %s\n",
              assets.Sprites().size(), assets.Fonts().size(), assets.Sounds().size(), out.c_str());
  IMG_Quit();
  return 0;
}
