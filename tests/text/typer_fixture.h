#pragma once
// Typer tests: a clean runtime with the core and the typer registered, the headless renderer,
// the null audio backend, the game's assets and the English pack loaded (once per test program,
// see shared_pack_fixture.h), and an empty room.
// Buttons are pressed through input overrides for exactly one frame.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/input.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/text.h"
#include "runtime/platform/graphics_renderer.h"
#include "tests/core/core_fixture.h"
#include "tests/text/shared_pack_fixture.h"
#include "text/lang.h"
#include "text/text_single.h"
#include "text/text_typer.h"

namespace hm::testing {

class TyperTest : public CoreTest {
 protected:
  static constexpr int kTestRoom = 990;

  void SetUp() override {
    CoreTest::SetUp();
    rt::GraphicsConfig config;
    config.headless = true;
    ASSERT_TRUE(rt::Graphics_Init(config));
    rt::Audio_Init(rt::AudioBackend::Null);
    static const bool loaded = Assets_LoadAll();
    ASSERT_TRUE(loaded);
    Input_Init();
    Flag_Init();
    ASSERT_TRUE(SharedEnglishPack::Take(PackParts::kEverything));
    Typer_Register();
    LaunchRoom({}, kTestRoom);
  }
  void TearDown() override {
    SharedEnglishPack::Park();
    rt::Renderer_Set(nullptr);
    CoreTest::TearDown();
    rt::Audio_Shutdown();
    rt::Graphics_Quit();
  }

  static text_typer* Make(const std::string& text, double x = 0, double y = 0, double depth = 0) {
    return Typer_Create(x, y, depth, text);
  }

  // One frame with these buttons pressed in it (and released again afterwards).
  static void Frame(std::initializer_list<int> pressed = {}) {
    for (int input : pressed) Input_SetStateOverride(input, INPUT_STATE_PRESSED);
    rt::Game_Frame();
    for (int input : pressed) Input_RemoveStateOverride(input);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  static std::vector<text_single*> Letters(const text_typer& t) {
    std::vector<text_single*> out;
    for (size_t i = 0; i < t._list_inst.size(); ++i) {
      if (text_single* letter = Typer_GetLetter(t, i)) out.push_back(letter);
    }
    return out;
  }
  // The typed characters, in placement order.
  static std::string Shown(const text_typer& t) {
    std::string out;
    for (const text_single* letter : Letters(t)) out += letter->text;
    return out;
  }

  // The English pack's dialog font and its line advance at scale 1.
  static int DialogFont() { return Lang_GetFont(Lang_GetString("font.dialog.0")); }
  static double MeasureIn(int font, const std::string& text, bool height) {
    const int old = rt::Draw_GetFont();
    rt::Draw_SetFont(font);
    const double v = height ? rt::Text_Height(text) : rt::Text_Width(text);
    rt::Draw_SetFont(old);
    return v;
  }

  // Playbacks started since `mark` (taken with PlaybackMark): a probe playback's handle tells.
  static int PlaybackMark() {
    const int h = rt::Audio_Play(rt::Sound_Find("snd_nothing"), 0, false);
    rt::Audio_Stop(h);
    return h;
  }
  static int PlaybacksSince(int mark) { return PlaybackMark() - mark - 1; }
};

}  // namespace hm::testing
