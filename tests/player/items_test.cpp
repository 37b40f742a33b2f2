// The twenty item types: eating, equipping, the items that do nothing, and their texts in both
// language packs.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "player/item.h"
#include "player/player.h"
#include "tests/player/item_fixture.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

// Uses, drops and inspects items through Item_CallEvent, then checks what the call left behind:
// the inventory, the worn pieces, HP, the flag naming the aim object and the texts said. An item
// that is eaten or equipped leaves its place and later items move up, so a following call has to
// use the new place. Heal() builds the expected heal text apart from the item code, and tables of
// cases cover the foods, the info texts and both language packs.
constexpr int E = -1;  // an empty place

// The heal part as it follows a use text, hence the leading "&". The caller says whether HP counts
// as full, so that choice is tested rather than copied from Item_GetTextHeal.
std::string Heal(int hp, bool full) {
  return "&{define `HP` " + std::to_string(hp) + "}" +
         Lang_GetString(full ? kLangItemHealAll : kLangItemHealPart);
}

TEST_F(ItemTest, ToyKnifeFromPlaceSixOfANewGame) {
  ASSERT_EQ(Item_Get(6), OBJ_ITEM_TOY_KNIFE);
  ASSERT_TRUE(Item_CallEvent(OBJ_ITEM_TOY_KNIFE, ITEM_EVENT_USE, 6));
  // Equipping frees place 6, as no weapon was worn before, and the notebook moves up from 7.
  EXPECT_EQ(Item_Get(6), OBJ_ITEM_NOTEBOOK);
  EXPECT_EQ(Item_Get(7), E);
  EXPECT_EQ(Item_GetWeapon(), OBJ_ITEM_TOY_KNIFE);
  EXPECT_EQ(Player_GetAtkItem(), 3);
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_FIGHT_OBJECT), kTestAimObjects.toy_knife);
  EXPECT_EQ(Said(), std::vector<std::string>{Item_GetTextEquip("Toy Knife")});
  EXPECT_EQ(rt::Instance_Count(OBJ_ITEM), 0);
}

TEST_F(ItemTest, GloveOverTheToyKnifeTakesItsPlaceAndKeepsTheAttack) {
  ASSERT_TRUE(Item_CallEvent(OBJ_ITEM_TOY_KNIFE, ITEM_EVENT_USE, 6));
  ASSERT_EQ(Item_Get(5), OBJ_ITEM_GLOVE);
  ASSERT_TRUE(Item_CallEvent(OBJ_ITEM_GLOVE, ITEM_EVENT_USE, 5));
  // The worn knife goes into the glove's place, so the count stays at the 7 left by the first
  // equip. Both weapons give 3 attack.
  EXPECT_EQ(Item_Get(5), OBJ_ITEM_TOY_KNIFE);
  EXPECT_EQ(Item_GetNumber(), 7);
  EXPECT_EQ(Item_GetWeapon(), OBJ_ITEM_GLOVE);
  EXPECT_EQ(Player_GetAtkItem(), 3);
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_FIGHT_OBJECT), kTestAimObjects.glove);
}

// The rusty knife has no aim game: FIGHT keeps the one of the weapon worn before.
TEST_F(ItemTest, RustyKnifeKeepsTheAimGameAndSaysItsOwnLine) {
  SetInventory({OBJ_ITEM_SHOES, OBJ_ITEM_RUSTY_KNIFE});
  ASSERT_TRUE(Item_CallEvent(OBJ_ITEM_SHOES, ITEM_EVENT_USE, 0));
  // Throws away the text of equipping the shoes, so that the check below sees only the knife's.
  Said();
  // The shoes left place 0, so the knife has moved there from 1; the swap then puts the shoes back
  // into 0.
  ASSERT_TRUE(Item_CallEvent(OBJ_ITEM_RUSTY_KNIFE, ITEM_EVENT_USE, 0));
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_FIGHT_OBJECT), kTestAimObjects.shoes);
  EXPECT_EQ(Item_GetWeapon(), OBJ_ITEM_RUSTY_KNIFE);
  EXPECT_EQ(Inventory(), (std::vector<int>{OBJ_ITEM_SHOES, E, E, E, E, E, E, E}));
  EXPECT_EQ(Player_GetAtkItem(), 99);
  EXPECT_EQ(Said(), std::vector<std::string>{Lang_GetString("item.rusty_knife.use")});
}

TEST_F(ItemTest, ArmourSwapsWithTheOneWornAndSetsTheDefence) {
  SetInventory({OBJ_ITEM_FADED_RIBBON, OBJ_ITEM_PIE});
  ASSERT_TRUE(Item_CallEvent(OBJ_ITEM_FADED_RIBBON, ITEM_EVENT_USE, 0));
  EXPECT_EQ(Item_GetArmor(), OBJ_ITEM_FADED_RIBBON);
  EXPECT_EQ(Player_GetDefItem(), 3);
  EXPECT_EQ(Inventory(), (std::vector<int>{OBJ_ITEM_PIE, E, E, E, E, E, E, E}));
  EXPECT_EQ(Item_GetWeapon(), -1);
  // A second ribbon takes the first one's place.
  Item_Add(OBJ_ITEM_FADED_RIBBON);
  ASSERT_TRUE(Item_CallEvent(OBJ_ITEM_FADED_RIBBON, ITEM_EVENT_USE, 1));
  // The ribbon worn first is back here; without the swap the place would be empty.
  EXPECT_EQ(Item_Get(1), OBJ_ITEM_FADED_RIBBON);
}

// A worn value that names no item (a damaged save) counts as nothing worn: the new piece
// leaves its place instead of being carried and worn at once.
TEST_F(ItemTest, AWornValueThatIsNoItemCountsAsNone) {
  Flag_Set(FLAG_STATIC, STATIC_WEAPON, 150);
  ASSERT_TRUE(Item_CallEvent(OBJ_ITEM_NOTEBOOK, ITEM_EVENT_USE, 7));
  EXPECT_EQ(Item_Get(7), E);
  EXPECT_EQ(Item_GetWeapon(), OBJ_ITEM_NOTEBOOK);
}

// The heal text tells a full heal when HP is full at the moment it is built: after the heal
// for the donut, before it for the bandage.
struct HealCase {
  const char* name;
  int type;
  double hp_before;
  // The amount named in the text, which can be more than the HP gained.
  int heal;
  bool full;
  const char* use_key;
};

class ItemHealTest : public ItemTest, public ::testing::WithParamInterface<HealCase> {};

TEST_P(ItemHealTest, HealsThenTellsIt) {
  const HealCase& c = GetParam();
  SetInventory({OBJ_ITEM_PIE, c.type});
  Player_SetHp(c.hp_before);
  ASSERT_TRUE(Item_CallEvent(c.type, ITEM_EVENT_USE, 1));
  // HP stops at 64: the donut takes 60 + 12 to 64 while still announcing 12, and the quiche takes
  // 10 + 34 to 44 and gets the partial text.
  EXPECT_EQ(Player_GetHp(), std::min(c.hp_before + c.heal, 64.0));
  EXPECT_EQ(Said(), std::vector<std::string>{Lang_GetString(c.use_key) + Heal(c.heal, c.full)});
  EXPECT_EQ(Inventory(), (std::vector<int>{OBJ_ITEM_PIE, E, E, E, E, E, E, E}));
}

INSTANTIATE_TEST_SUITE_P(
    Foods, ItemHealTest,
    ::testing::Values(
        HealCase{"DonutFillsUp", OBJ_ITEM_DONUT, 60, 12, true, "item.donut.use"},
        HealCase{"BandageToldBeforeHealing", OBJ_ITEM_BANDAGE, 60, 10, false, "item.bandage.use.0"},
        HealCase{"BandageAtFullHp", OBJ_ITEM_BANDAGE, 64, 10, true, "item.bandage.use.0"},
        HealCase{"QuichePartly", OBJ_ITEM_QUICHE, 10, 34, false, "item.quiche.use"},
        HealCase{"SteakFillsUp", OBJ_ITEM_STEAK, 10, 60, true, "item.steak.use"}),
    [](const auto& info) { return std::string(info.param.name); });

// Outside a battle the snacks only heal; the battle layer is asked nothing.
TEST_F(ItemTest, SnackRaisesNoBonusOutsideABattle) {
  // Static, so that the lambda can use it without a capture. It is set to 0 on its own line
  // because a static keeps its value when the test is repeated in one run.
  static int raised;
  raised = 0;
  BattleBonusPort_Set({[](BattleBonus, double) { return ++raised > 0; }});
  // The event runs for the type passed in, here with place 0, which holds the pie in a new game.
  ASSERT_TRUE(Item_CallEvent(OBJ_ITEM_CANDY, ITEM_EVENT_USE, 0));
  EXPECT_EQ(raised, 0);
}

TEST_F(ItemTest, SaladHealsByChanceWithTheTextOfItsOutcome) {
  const std::vector<std::pair<int, std::string>> outcomes = {{2, "item.salad.use.0"},
                                                             {10, "item.salad.use.1"},
                                                             {30, "item.salad.use.2"},
                                                             {999, "item.salad.use.3"}};
  std::set<int> seen;
  // Stops once all four outcomes were seen, or after 100 salads. The seed is fixed in SetUp, so
  // the sequence is repeatable.
  for (int i = 0; i < 100 && seen.size() < outcomes.size(); ++i) {
    SetInventory({OBJ_ITEM_SALAD});
    Player_SetHp(1);
    ASSERT_TRUE(Item_CallEvent(OBJ_ITEM_SALAD, ITEM_EVENT_USE, 0));
    const double healed = Player_GetHp() - 1;
    const std::vector<std::string> said = Said();
    ASSERT_EQ(said.size(), 1u);
    bool known = false;
    for (size_t o = 0; o < outcomes.size(); ++o) {
      const int heal = outcomes[o].first;
      // From 1 HP at most 63 can be gained: 999 shows as 63 and fills up, while 30 ends at 31 and
      // gets the partial text.
      if (healed == std::min(heal, 63) &&
          said[0] == Lang_GetString(outcomes[o].second) + Heal(heal, heal == 999)) {
        seen.insert(heal);
        known = true;
      }
    }
    ASSERT_TRUE(known) << healed << " " << said[0];
    EXPECT_EQ(Item_GetNumber(), 0);
  }
  EXPECT_EQ(seen.size(), outcomes.size());
}

TEST_F(ItemTest, PieDropsWithItsOwnTextAndNoDraw) {
  // Reads the draw that follows this seed, then seeds again. If the drop used up a number, the
  // draw at the end would differ.
  rt::Random_SetSeed(7);
  const uint32_t next = rt::Random_Next();
  rt::Random_SetSeed(7);
  ASSERT_TRUE(Item_CallEvent(OBJ_ITEM_PIE, ITEM_EVENT_DROP, 0));
  EXPECT_EQ(Said(), std::vector<std::string>{Lang_GetString("item.pie.drop")});
  EXPECT_EQ(Item_Get(0), OBJ_ITEM_DONUT);
  EXPECT_EQ(Item_GetNumber(), 7);
  EXPECT_EQ(rt::Random_Next(), next);
  EXPECT_EQ(rt::Instance_Count(OBJ_ITEM), 0);
}

// The items whose use changes nothing: the stick says so, the locket and the quarn are silent.
TEST_F(ItemTest, ItemsThatDoNothingStay) {
  SetInventory({OBJ_ITEM_STICK, OBJ_ITEM_HEART_LOCKET, OBJ_ITEM_QUARN});
  // Place and item match through the loop only because none of the three leaves the inventory when
  // used.
  for (int place = 0; place < 3; ++place) {
    ASSERT_TRUE(Item_CallEvent(Item_Get(place), ITEM_EVENT_USE, place));
  }
  // The stick takes its use text from the glove's key, as it does for its info.
  EXPECT_EQ(Said(), std::vector<std::string>{Lang_GetString("item.glove.use")});
  EXPECT_EQ(Item_GetNumber(), 3);
  ASSERT_TRUE(Item_CallEvent(OBJ_ITEM_HEART_LOCKET, ITEM_EVENT_INFO, 1));
  EXPECT_TRUE(Said().empty());
  EXPECT_EQ(rt::Instance_Count(OBJ_ITEM), 0);
  EXPECT_EQ(Item_GetWeapon(), -1);
}

struct InfoCase {
  const char* name;
  int type;
  const char* key;  // "" for an item whose info is no pack text
};

class ItemInfoTest : public ItemTest, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(ItemInfoTest, ShowsItsText) {
  ASSERT_TRUE(Item_CallEvent(GetParam().type, ITEM_EVENT_INFO));
  // An empty key stands for the item that says "Error!" instead of a pack text.
  const std::string key = GetParam().key;
  EXPECT_EQ(Said(), std::vector<std::string>{key.empty() ? "Error!" : Lang_GetString(key)});
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemInfoTest,
    ::testing::Values(InfoCase{"CandySharesTheSnackText", OBJ_ITEM_CANDY, "item.snack.info"},
                      InfoCase{"HeroSharesTheSnackText", OBJ_ITEM_LHERO, "item.snack.info"},
                      InfoCase{"GloveShowsTheSticks", OBJ_ITEM_GLOVE, "item.stick.info"},
                      InfoCase{"NotebookShowsTheSticks", OBJ_ITEM_NOTEBOOK, "item.stick.info"},
                      InfoCase{"StickShowsTheGloves", OBJ_ITEM_STICK, "item.glove.info"},
                      InfoCase{"Shoes", OBJ_ITEM_SHOES, "item.shoes.info"},
                      InfoCase{"RustyKnife", OBJ_ITEM_RUSTY_KNIFE, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Both packs name every item and give each a text for its info (the heart locket has none)
// and, for the foods and weapons, for its use.
class ItemPackTest : public ItemTest, public ::testing::WithParamInterface<int> {};

TEST_P(ItemPackTest, EveryItemHasItsNamesAndTexts) {
  LoadPack(GetParam());
  const std::vector<int> types = ItemTypes();
  ASSERT_EQ(types.size(), 20u);
  for (bool vanilla : {false, true}) {
    global::vanilla = vanilla;
    for (int type : types) EXPECT_NE(Item_GetName(type), "") << type << " " << vanilla;
  }
  global::vanilla = false;
  for (int type : types) {
    // Each item is alone in place 0 for both events. Info goes first, since use may take the item
    // away.
    SetInventory({type});
    Player_SetHp(1);
    ASSERT_TRUE(Item_CallEvent(type, ITEM_EVENT_INFO, 0));
    // An item that says nothing gives no round here, so only a text that was queued has to be
    // non-empty.
    for (const std::string& text : Said()) EXPECT_NE(text, "") << type;
    ASSERT_TRUE(Item_CallEvent(type, ITEM_EVENT_USE, 0));
    for (const std::string& text : Said()) {
      // An empty name would leave this pair of backquotes with nothing between them.
      EXPECT_EQ(text.find("{define `ITEM` ``}"), std::string::npos) << type;
      // rfind with position 0 tests only the start of the text: a heal part there means that the
      // use text before it was empty.
      EXPECT_NE(text.rfind("&{define `HP`", 0), 0u) << type << ": no use text before the heal";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Packs, ItemPackTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "Russian"; });

}  // namespace
}  // namespace hm::testing
