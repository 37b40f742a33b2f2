#pragma once
// Controller tests: a real battle against recording enemies. `test_recording_enemy` and
// `test_recording_turn` write every event they receive into one log ("E5" for enemy event 5,
// "T2" for turn event 2), describe themselves from a small configuration, and let a test hook
// into any event. By default the enemy creates one recording turn in its turn-preparation
// event, as content does, and the turn writes the configured turn-info keys in its event 0.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_dialog.h"
#include "battle/battle_enemy.h"
#include "battle/battle_events.h"
#include "battle/battle_menu.h"
#include "battle/battle_state.h"
#include "battle/battle_turn.h"
#include "battle/battle_turn_info.h"
#include "core/globals.h"
#include "runtime/objects/instances.h"
#include "tests/battle/battle_fixture.h"
#include "text/lang.h"

namespace hm::testing {

constexpr int kRecordingEnemyType = 450;
constexpr int kRecordingTurnType = 451;

struct Recording {
  static inline std::vector<std::string> log;
  // How the enemy describes itself in event 0.
  static inline std::string name = "Dummy";
  static inline std::vector<std::string> actions = {"Check"};
  static inline bool spareable = false;
  static inline bool create_turn = true;
  // The keys the turn writes in its event 0.
  static inline std::map<int, double> turn_info;
  // Run after the event was logged; the enemy hook gets the enemy.
  static inline std::function<void(battle_enemy&, int)> enemy_hook;
  static inline std::function<void(int)> turn_hook;

  static void Reset() {
    log.clear();
    name = "Dummy";
    actions = {"Check"};
    spareable = false;
    create_turn = true;
    turn_info.clear();
    enemy_hook = nullptr;
    turn_hook = nullptr;
  }
};

class test_recording_turn : public battle_turn {
 public:
  RT_OBJECT_TYPE_NAMED(test_recording_turn, battle_turn, kRecordingTurnType, "test_recording_turn");
  void OnUserEvent(int index) override {
    Recording::log.push_back("T" + std::to_string(index));
    if (index == TURN_EVENT_PREPARATION_START) {
      for (const auto& [key, value] : Recording::turn_info) Battle_SetTurnInfo(key, value);
    }
    if (Recording::turn_hook) Recording::turn_hook(index);
    battle_turn::OnUserEvent(index);
  }
};

class test_recording_enemy : public battle_enemy {
 public:
  RT_OBJECT_TYPE_NAMED(test_recording_enemy, battle_enemy, kRecordingEnemyType,
                       "test_recording_enemy");
  void OnUserEvent(int index) override {
    Recording::log.push_back("E" + std::to_string(index));
    if (index == ENEMY_EVENT_INIT) Describe();
    if (index == ENEMY_EVENT_TURN_PREPARATION_START && Recording::create_turn) {
      rt::Instance_Create<test_recording_turn>(0, 0);
    }
    if (Recording::enemy_hook) Recording::enemy_hook(*this, index);
  }

 private:
  void Describe() {
    Battle_SetEnemyName(_enemy_slot, Recording::name);
    const int count = static_cast<int>(Recording::actions.size());
    Battle_SetEnemyActionNumber(_enemy_slot, count);
    for (int i = 0; i < count; ++i)
      Battle_SetEnemyActionName(_enemy_slot, i, Recording::actions[i]);
    Battle_SetEnemySpareable(_enemy_slot, Recording::spareable);
  }
};

class ControllerTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    global::vanilla = false;
    Recording::Reset();
    rt::ObjectType_Declare<test_recording_enemy>();
    rt::ObjectType_Declare<test_recording_turn>();
    // The English pack, as the logo screen loads it before a battle.
    Lang_LoadList();
    Lang_LoadString(0);
    Lang_LoadSprite(0);
  }
  void TearDown() override {
    Recording::Reset();
    BattleTest::TearDown();
  }

  // Enters a battle against one recording enemy in slot 0 (or the slots given), with flee
  // enabled or not, and forgets the events of the start.
  static void StartRecording(int enemy_0 = kRecordingEnemyType, int enemy_1 = -1, int enemy_2 = -1,
                             bool flee = true) {
    Encounter_Set(0, enemy_0, enemy_1, enemy_2, "* A test.", -1, flee);
    rt::Room_Goto(ROOM_BATTLE);
    rt::Game_Frame();
    Recording::log.clear();
  }

  // The string the narration box of the column types, or "" without a box.
  static std::string BoxText(bool column = false) {
    const text_typer* box = Battle_GetDialog(column);
    return box ? box->text : "";
  }
  static battle& Controller() { return *Battle_Get(); }
};

}  // namespace hm::testing
