#pragma once
// FIGHT tests: a real battle against one recording enemy (controller_fixture.h) in slot 0,
// with the headless frame renderer so drawn frames can be read back. OpenAim chooses FIGHT
// and opens the aim menu with a weapon, as confirming the target does; the aim object then
// moves its cursors from the next frame on. `test_recording_aim` is an aim type that logs
// the aim events it receives ("A0" to "A2") into the recording log and can end the aim on its
// first step.

#include <cstdint>
#include <functional>
#include <string>

#include "battle/battle_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_menu_fight_aim.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/input.h"
#include "player/player.h"
#include "runtime/data/random.h"
#include "runtime/graphics/graphics.h"
#include "runtime/platform/graphics_renderer.h"
#include "tests/battle/controller_fixture.h"

namespace hm::testing {

constexpr int kRecordingAimType = 452;

struct RecordingAim {
  // Run on the aim's first step (ending the aim, say); nothing when empty.
  static inline std::function<void()> first_step;
};

class test_recording_aim : public battle_menu_fight {
 public:
  RT_OBJECT_TYPE_NAMED(test_recording_aim, battle_menu_fight, kRecordingAimType,
                       "test_recording_aim");
  void OnStep() override {
    if (stepped_) return;
    stepped_ = true;
    if (RecordingAim::first_step) RecordingAim::first_step();
  }
  void OnUserEvent(int index) override { Recording::log.push_back("A" + std::to_string(index)); }

 private:
  bool stepped_ = false;
};

class FightTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    RecordingAim::first_step = nullptr;
    rt::ObjectType_Declare<test_recording_aim>();
    rt::Renderer_Set(&renderer_);
    StartRecording();
    Player_SetHpMax(999);
    Player_SetHp(999);
  }
  void TearDown() override {
    RecordingAim::first_step = nullptr;
    ControllerTest::TearDown();
  }

  // FIGHT on the first target with the aim object of `weapon`, which is returned as a T.
  template <typename T>
  static T* OpenAim(int weapon = T::kType) {
    Flag_Set(FLAG_STATIC, STATIC_FIGHT_OBJECT, weapon);
    Battle_SetMenuChoiceButton(BATTLE_BUTTON_FIGHT, false);
    Battle_SetMenuChoiceEnemy(0, false);
    Battle_SetMenu(BATTLE_MENU_FIGHT_AIM);
    return rt::Instance_Cast<T>(rt::Instance_First(weapon));
  }

  // Frames until the open menu is no longer `menu` (at most `limit`); how many ran.
  static int FramesWhileMenu(int menu, int limit = 1000) {
    int frames = 0;
    while (Battle_GetMenu() == menu && frames < limit) {
      Frame();
      ++frames;
    }
    return frames;
  }

  // Re-seeds the generator so the damage of the next hit is known: the draws the hit makes
  // (r, after the perfect bonus when there is one) are taken here and the seed is set again.
  struct Draws {
    double r = 0;
    int bonus = 0;
  };
  static Draws PrimeRandom(uint32_t seed, bool with_bonus = false) {
    rt::Random_SetSeed(seed);
    Draws d;
    if (with_bonus) d.bonus = rt::Random_RangeInt(8, 12);
    d.r = rt::Random_Real(2);
    rt::Random_SetSeed(seed);
    return d;
  }
  // The formula with the player's attack total and the target's defence.
  static int Expected(const Draws& d, double distance, double close_limit, double factor = 1) {
    return MenuFight_Damage(Player_GetAtkTotal(), Battle_GetEnemyDEF(0), d.r, distance, close_limit,
                            MenuFight_BarHalfWidth(), factor, d.bonus);
  }

  // Runs one frame, and a second when the first was not drawn.
  static void RunToDrawnFrame() {
    rt::Game_Frame();
    if (World()->_frame_skip != 0) rt::Game_Frame();
  }
  static rt::Rgba FramePx(int x, int y) { return rt::Graphics_ReadFramePixel(x, y); }

 private:
  rt::GraphicsRenderer renderer_;
};

// An aim game timed frame by frame from the opening of the aim, in either variant (the
// variant is put back after each test).
class TimedAimTest : public FightTest {
 protected:
  void TearDown() override {
    global::vanilla = false;
    FightTest::TearDown();
  }
  // Runs frames until frame `frame` (counted from the opening of the aim), pressing in it.
  void PressAt(int frame) {
    Frames(frame - 1 - frame_);
    Frame({INPUT_CONFIRM});
    frame_ = frame;
  }
  void RunTo(int frame) {
    Frames(frame - frame_);
    frame_ = frame;
  }
  int frame_ = 0;
};

}  // namespace hm::testing
