/*
 * Tests the three enemy slots of a battle: filling, moving, emptying, describing and sending
 * events to them, plus the validity checks for enemies and turns. A probe enemy writes each event
 * it gets, with its slot and id, into static lists, and the tests compare those lists with what a
 * call should have caused. The lists outlive a single battle, so the fixture clears them before
 * each test, and tests clear them again after their own setup has fired init events. StartBattle
 * takes the enemy types for slots 0 to 2, with -1 for an empty one.
 */
#include "battle/battle_enemy.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/battle_events.h"
#include "battle/battle_turn.h"
#include "tests/battle/battle_fixture.h"

namespace hm::testing {
namespace {

// A type number no layer linked into this test program uses.
constexpr int kProbeType = 9970;

// An enemy that records every event it receives with the slot it sat in at that moment, and
// describes itself in event 0 like content does.
class enemy_probe : public battle_enemy {
 public:
  RT_OBJECT_TYPE_NAMED(enemy_probe, battle_enemy, kProbeType, "enemy_probe");
  // Static, so all probes share one log and it can still be read once a probe is gone.
  static inline std::vector<std::pair<int, int>> events;  // (event, slot)
  static inline std::vector<int> order;                   // instance ids, in event order

  // The slot is read while the event runs, so an init event sent before the slot was assigned
  // would be logged with the wrong number.
  void OnUserEvent(int index) override {
    events.emplace_back(index, _enemy_slot);
    order.push_back(id());
    // Naming goes through _enemy_slot too, so the name "probe" showing up in a slot proves that
    // init ran after the slot was set.
    if (index == ENEMY_EVENT_INIT) Battle_SetEnemyName(_enemy_slot, "probe");
  }
};

class EnemySlotTest : public BattleTest {
 protected:
  // The type has to be declared before a test passes kProbeType to StartBattle or Battle_SetEnemy.
  void SetUp() override {
    BattleTest::SetUp();
    rt::ObjectType_Declare<enemy_probe>();
    enemy_probe::events.clear();
    enemy_probe::order.clear();
  }
};

TEST_F(EnemySlotTest, ConversionsSkipTheEmptySlot) {
  StartBattle(kProbeType, -1, kProbeType);
  struct Case {
    int from, slot_to_choice, choice_to_slot;
  };
  // Slots 0 and 2 are filled, so the menu lists two choices. Slot 2 is choice 1 and choice 1 is
  // slot 2, while the empty slot 1 has no choice, and 2 as a choice is past the end. Whatever has
  // no counterpart gives -1.
  const Case cases[] = {{-1, -1, -1}, {0, 0, 0}, {1, -1, 2}, {2, 1, -1}, {3, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(Battle_ConvertEnemySlotToMenuChoiceEnemy(c.from), c.slot_to_choice);
    EXPECT_EQ(Battle_ConvertMenuChoiceEnemyToEnemySlot(c.from), c.choice_to_slot);
  }
  EXPECT_EQ(Battle_GetEnemyNumber(), 2);
}

TEST_F(EnemySlotTest, TypeCreatesAnInstanceAtTheSlotsPlaceAndDescribesIt) {
  StartBattle(-1);
  ASSERT_TRUE(Battle_SetEnemy(kProbeType, 2));
  battle_enemy* e = Battle_GetEnemy(2);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->x, 480);
  EXPECT_EQ(e->y, 240);
  EXPECT_EQ(e->depth, -200);
  EXPECT_EQ(e->_enemy_slot, 2);
  EXPECT_EQ(Battle_GetEnemyCenterPosX(2), 480);
  // The centre lies 80 above the instance's own y: 240 - 80 = 160.
  EXPECT_EQ(Battle_GetEnemyCenterPosY(2), 160);
  EXPECT_EQ(Battle_GetEnemyName(2), "probe");
  // Event 0 runs once, for that slot, after the instance sits in it.
  EXPECT_EQ(enemy_probe::events, (std::vector<std::pair<int, int>>{{ENEMY_EVENT_INIT, 2}}));
}

TEST_F(EnemySlotTest, MovingAnInstanceEmptiesItsOldSlot) {
  StartBattle(kProbeType, -1, kProbeType);
  battle_enemy* moved = Battle_GetEnemy(0);
  battle_enemy* replaced = Battle_GetEnemy(2);
  // A non-default value in the old slot, so the 0 read after the move shows that the slot was
  // reset and not just vacated.
  ASSERT_TRUE(Battle_SetEnemyDEF(0, 5));
  enemy_probe::events.clear();

  // Battle_SetEnemy takes an instance id as well as a type number; with an id it moves that
  // instance and creates none.
  ASSERT_TRUE(Battle_SetEnemy(moved->id(), 2));
  EXPECT_EQ(Battle_GetEnemy(0), nullptr);
  EXPECT_EQ(Battle_GetEnemy(2), moved);
  EXPECT_EQ(moved->_enemy_slot, 2);
  EXPECT_EQ(Battle_GetEnemyDEF(0), 0);
  // The instance that sat in slot 2 is out of the battle but still exists.
  EXPECT_TRUE(replaced->alive());
  EXPECT_EQ(replaced->_enemy_slot, -1);
  EXPECT_EQ(Battle_GetEnemyNumber(), 1);
  // One init event only, for the moved probe in its new slot; the displaced one hears nothing.
  EXPECT_EQ(enemy_probe::events, (std::vector<std::pair<int, int>>{{ENEMY_EVENT_INIT, 2}}));
}

TEST_F(EnemySlotTest, SetEnemyRefusesAndLeavesTheSlotAlone) {
  StartBattle(kProbeType);
  battle_enemy* first = Battle_GetEnemy(0);
  // A live instance that is no enemy, for the case where the id exists but is of the wrong kind.
  const rt::Instance* typer = rt::Instance_First(OBJ_TEXT_TYPER);
  ASSERT_NE(typer, nullptr);
  struct Case {
    const char* name;
    int enemy, slot;
  };
  const Case cases[] = {
      {"slot too high", kProbeType, 3},
      {"slot -1", kProbeType, -1},
      {"turn type", OBJ_BATTLE_TURN, 0},
      {"unknown type", 9999, 0},
      {"instance of another kind", typer->id(), 0},
      {"no such instance", rt::kFirstInstanceId + 999999, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Battle_SetEnemy(c.enemy, c.slot));
    // A refusal must happen before anything is changed: the old enemy stays in the slot and keeps
    // its slot number.
    EXPECT_EQ(Battle_GetEnemy(0), first);
    EXPECT_EQ(first->_enemy_slot, 0);
  }
}

TEST_F(EnemySlotTest, EmptyAndInvalidSlotsGiveFallbacksAndRefuseValues) {
  StartBattle(kProbeType);
  // Slot 1 is in range but empty; -1 and 3 lie just outside. Getters and setters treat all three
  // alike.
  for (int slot : {1, -1, 3}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Battle_GetEnemy(slot), nullptr);
    EXPECT_FALSE(Battle_SetEnemyName(slot, "x"));
    EXPECT_FALSE(Battle_SetEnemyActionNumber(slot, 1));
    EXPECT_FALSE(Battle_SetEnemyActionName(slot, 0, "x"));
    EXPECT_FALSE(Battle_SetEnemyCenterPos(slot, 1, 1));
    EXPECT_FALSE(Battle_SetEnemyDEF(slot, 1));
    EXPECT_FALSE(Battle_SetEnemySpareable(slot, true));
    EXPECT_EQ(Battle_GetEnemyName(slot), "");
    EXPECT_EQ(Battle_GetEnemyActionNumber(slot), 0);
    EXPECT_EQ(Battle_GetEnemyActionName(slot, 0), "");
    EXPECT_EQ(Battle_GetEnemyCenterPosX(slot), 0);
    EXPECT_EQ(Battle_GetEnemyCenterPosY(slot), 0);
    EXPECT_EQ(Battle_GetEnemyDEF(slot), 0);
    EXPECT_FALSE(Battle_IsEnemySpareable(slot));
  }
  // Here the two kinds differ: removing from an empty slot succeeds, while a slot out of range is
  // refused.
  EXPECT_TRUE(Battle_RemoveEnemy(1));
  EXPECT_FALSE(Battle_RemoveEnemy(3));
}

TEST_F(EnemySlotTest, ActionCountAndIndexRanges) {
  StartBattle(kProbeType);
  for (int count : {0, 6}) EXPECT_TRUE(Battle_SetEnemyActionNumber(0, count)) << count;
  for (int count : {-1, 7}) EXPECT_FALSE(Battle_SetEnemyActionNumber(0, count)) << count;
  // The last accepted count was 6, so neither -1 nor 7 was stored. Six actions make 0 to 5 the
  // valid indices, with 6 the first one refused.
  EXPECT_EQ(Battle_GetEnemyActionNumber(0), 6);
  EXPECT_TRUE(Battle_SetEnemyActionName(0, 5, "Last"));
  EXPECT_FALSE(Battle_SetEnemyActionName(0, 6, "Out"));
  EXPECT_FALSE(Battle_SetEnemyActionName(0, -1, "Out"));
  EXPECT_EQ(Battle_GetEnemyActionName(0, 5), "Last");
  EXPECT_EQ(Battle_GetEnemyActionName(0, 6), "");
}

// Removing keeps the instance but forgets everything the slot said about it.
TEST_F(EnemySlotTest, RemoveResetsTheSlotButKeepsTheInstance) {
  StartBattle(kProbeType);
  battle_enemy* e = Battle_GetEnemy(0);
  Battle_SetEnemySpareable(0, true);
  Battle_SetEnemyActionNumber(0, 2);
  Battle_SetEnemyActionName(0, 1, "Pet");
  ASSERT_TRUE(Battle_RemoveEnemy(0));
  EXPECT_TRUE(e->alive());
  EXPECT_EQ(e->_enemy_slot, -1);
  // Put back, the slot starts from its initial values.
  ASSERT_TRUE(Battle_SetEnemy(e->id(), 0));
  EXPECT_FALSE(Battle_IsEnemySpareable(0));
  EXPECT_EQ(Battle_GetEnemyActionNumber(0), 0);
  EXPECT_EQ(Battle_GetEnemyActionName(0, 1), "");
  // Put back by id, the slot's centre stays 0, unlike a slot filled by type, which got 480 and 160
  // above.
  EXPECT_EQ(Battle_GetEnemyCenterPosX(0), 0);
  // The name is back only because the init event ran again for the refilled slot.
  EXPECT_EQ(Battle_GetEnemyName(0), "probe");
}

TEST_F(EnemySlotTest, DestroyedEnemyCountsAsAbsentAtOnce) {
  StartBattle(kProbeType, kProbeType);
  rt::Instance_Destroy(Battle_GetEnemy(0));
  // No frame runs between the destruction and these checks, so the slot lookup itself has to
  // notice the dead instance.
  EXPECT_EQ(Battle_GetEnemy(0), nullptr);
  EXPECT_EQ(Battle_GetEnemyNumber(), 1);
  EXPECT_EQ(Battle_GetEnemyName(0), "");
  // With slot 0 dead, the first menu choice moves on to slot 1.
  EXPECT_EQ(Battle_ConvertMenuChoiceEnemyToEnemySlot(0), 1);
}

TEST_F(EnemySlotTest, CallEnemyEventVisitsSlotsInOrder) {
  StartBattle(kProbeType, -1, kProbeType);
  const int first = Battle_GetEnemy(0)->id();
  const int last = Battle_GetEnemy(2)->id();
  enemy_probe::events.clear();
  enemy_probe::order.clear();
  // Swap them so slot order differs from creation order.
  Battle_SetEnemy(last, 0);
  // The call before pushed this probe out of slot 0 and left slot 2 empty, so it is put back by id
  // to finish the swap.
  Battle_SetEnemy(first, 2);
  // Both moves fired init events, which would otherwise stand ahead of the events under test.
  enemy_probe::order.clear();
  enemy_probe::events.clear();

  EXPECT_TRUE(Battle_CallEnemyEvent(ENEMY_EVENT_DIALOG_END));
  EXPECT_EQ(enemy_probe::order, (std::vector<int>{last, first}));
  EXPECT_TRUE(Battle_CallEnemyEvent(ENEMY_EVENT_DIALOG_END, 2));
  EXPECT_TRUE(Battle_CallEnemyEvent(ENEMY_EVENT_DIALOG_END, 1));  // empty: nothing runs
  EXPECT_FALSE(Battle_CallEnemyEvent(ENEMY_EVENT_DIALOG_END, 3));
  EXPECT_FALSE(Battle_CallEnemyEvent(ENEMY_EVENT_DIALOG_END, -2));
  // The log adds up over the calls: two entries from the call without a slot, one from slot 2,
  // none from the empty or refused slots.
  EXPECT_EQ(enemy_probe::order, (std::vector<int>{last, first, first}));
}

TEST_F(EnemySlotTest, EnemyAndTurnValidity) {
  StartBattle(kProbeType);
  const int enemy = Battle_GetEnemy(0)->id();
  const int turn = rt::Instance_Create<battle_turn>(0, 0)->id();
  struct Case {
    const char* name;
    int value;
    bool enemy, turn;
  };
  // Both checks accept a type number or an instance id, and a derived type counts as its base.
  const Case cases[] = {
      {"enemy base", OBJ_BATTLE_ENEMY, true, false},
      {"derived enemy", kProbeType, true, false},
      {"enemy instance", enemy, true, false},
      {"turn base", OBJ_BATTLE_TURN, false, true},
      {"derived turn", OBJ_BATTLE_TURN_SIMPLE, false, true},
      {"turn instance", turn, false, true},
      {"other type", OBJ_BATTLE_BOARD, false, false},
      {"unknown number", 9999, false, false},
      {"none", -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Battle_IsEnemyValid(c.value), c.enemy);
    EXPECT_EQ(Battle_IsTurnValid(c.value), c.turn);
  }
}

// The base turn's one handler: the end event removes it.
TEST_F(EnemySlotTest, TurnEndDestroysTheBaseTurn) {
  StartBattle(kProbeType);
  battle_turn* turn = rt::Instance_Create<battle_turn>(0, 0);
  // The events that come before the end in a turn must leave it alive, or it would vanish before
  // its work is done.
  for (int event : {TURN_EVENT_PREPARATION_START, TURN_EVENT_PREPARATION_END, TURN_EVENT_START}) {
    rt::Instance_UserEvent(turn, event);
  }
  EXPECT_TRUE(turn->alive());
  rt::Instance_UserEvent(turn, TURN_EVENT_END);
  EXPECT_FALSE(turn->alive());
}

}  // namespace
}  // namespace hm::testing
