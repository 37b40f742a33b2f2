#pragma once
// Tests of the boss's attack pieces: the arena of the battle tests (a real battle against a
// quiet enemy, in the turn state with no time limit) with the boss layer registered, and a
// boss port whose story step the test chooses. Most pieces work in their draw handlers, which
// the world runs on every second frame only; RunToDrawnFrame and IsDrawnFrame follow that.

#include "boss/boss_module.h"
#include "core/object_ids.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/rooms/game.h"
#include "tests/battle/arena_fixture.h"

namespace hm::testing {

class PiecesTest : public ArenaTest {
 protected:
  void RegisterUpperLayers() override { Boss_Register(); }
  void SetUp() override {
    ArenaTest::SetUp();
    ArenaBoss::turn = 0;
    ArenaBoss::atk = 1;
    ArenaBoss::Install();
    EnterTurn();
  }

  // Whether the frame that just ran was drawn.
  static bool WasDrawn() { return World()->_frame_skip == 0; }
  // Runs frames until the next one to run is a drawn frame.
  static void AlignBeforeDrawnFrame() {
    if (WasDrawn()) rt::Game_Frame();
  }
  // How many playbacks of the sound are running; stops them, so each count starts afresh.
  static int TakePlays(const char* sound) { return rt::Audio_StopSound(rt::Sound_Find(sound)); }
};

}  // namespace hm::testing
