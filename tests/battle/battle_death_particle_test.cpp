// The enemy vaporising: the scan from the top of the image down, the specks it lets rise,
// the image vanishing above the scan line, the end of the effect, and the practice post
// using it when it dies.

#include "battle/battle_death_particle.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/battle_enemy_practice.h"
#include "battle/battle_menu.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/particles.h"
#include "runtime/graphics/sprite.h"
#include "runtime/platform/graphics_renderer.h"
#include "tests/battle/controller_fixture.h"

namespace hm::testing {
namespace {

// The red soul: 16 x 16 with its origin in the middle.
constexpr const char* kImage = "spr_battle_soul_red";

class DeathParticleTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // An empty room, so nothing else draws.
    rt::Room_Goto(ROOM_SETTINGS);
    Frames(3);
  }
  static battle_death_particle* Create(double x, double y, const char* image, double scale = 1) {
    auto* effect = rt::Instance_Create<battle_death_particle>(x, y);
    effect->sprite = image ? rt::Sprite_Find(image) : -1;
    effect->scale_x = scale;
    effect->scale_y = scale;
    return effect;
  }
  static battle_death_particle_collision* Probe() {
    return rt::Instance_Cast<battle_death_particle_collision>(
        rt::Instance_First(OBJ_BATTLE_DEATH_PARTICLE_COLLISION));
  }
  // Frames until the effect is gone (at most `limit`).
  static int RunOut(int limit = 600) {
    int frames = 0;
    while (rt::Instance_Exists(OBJ_BATTLE_DEATH_PARTICLE) && frames < limit) {
      Frame();
      ++frames;
    }
    return frames;
  }
};

TEST_F(DeathParticleTest, WithoutAnImageItGoesAfterOneFrame) {
  Create(100, 100, nullptr);
  EXPECT_TRUE(rt::Instance_Exists(OBJ_BATTLE_DEATH_PARTICLE));
  Frame();
  EXPECT_FALSE(rt::Instance_Exists(OBJ_BATTLE_DEATH_PARTICLE));
  EXPECT_EQ(Probe(), nullptr);
}

struct ScanCase {
  const char* name;
  double y, scale;
  double first_line;  // the image's top, not above the screen
};

class DeathParticleScanTest : public DeathParticleTest,
                              public ::testing::WithParamInterface<ScanCase> {};

TEST_P(DeathParticleScanTest, ScansEightRowsAStepFromTheTopAndEnds) {
  const ScanCase& c = GetParam();
  battle_death_particle* effect = Create(320, c.y, kImage, c.scale);
  EXPECT_DOUBLE_EQ(effect->_line, 0);
  Frame();
  // One frame later: the probe carries the image, and the scan stands at the image's top
  // and has taken its first eight rows.
  const battle_death_particle_collision* probe = Probe();
  ASSERT_NE(probe, nullptr);
  EXPECT_FALSE(probe->visible);
  EXPECT_EQ(probe->sprite_index, rt::Sprite_Find(kImage));
  EXPECT_DOUBLE_EQ(probe->image_xscale, c.scale);
  EXPECT_DOUBLE_EQ(probe->image_yscale, c.scale);
  EXPECT_DOUBLE_EQ(effect->_line, c.first_line + 8);
  const int system = effect->_system, type = effect->_type;
  ASSERT_TRUE(rt::ParticleSystem_Exists(system));
  ASSERT_TRUE(rt::ParticleType_Exists(type));
  Frame();
  EXPECT_DOUBLE_EQ(effect->_line, c.first_line + 16);
  // Specks only where the image is: every second pixel of the image's width, four rows.
  const int specks = rt::ParticleSystem_Count(system);
  EXPECT_GT(specks, 0);
  EXPECT_LE(specks, 8 * 16 / 2 * static_cast<int>(c.scale));
  // Done once the scan has passed the image and the last speck has risen away.
  EXPECT_LT(RunOut(), 600);
  EXPECT_EQ(Probe(), nullptr);
  EXPECT_FALSE(rt::ParticleSystem_Exists(system));
  EXPECT_FALSE(rt::ParticleType_Exists(type));
}

INSTANTIATE_TEST_SUITE_P(Places, DeathParticleScanTest,
                         ::testing::Values(ScanCase{"Middle", 200, 1, 192},
                                           ScanCase{"Scaled", 200, 2, 184},
                                           ScanCase{"TopAboveTheScreen", 4, 2, 0},
                                           ScanCase{"ReachingBelowTheScreen", 470, 2, 454}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the part of the image from two rows above the scan line down shows. Every second frame
// is drawn, so the frame read may be one step old: the scan line stood there 8 rows higher.
TEST_F(DeathParticleTest, ImageVanishesAboveTheScanLine) {
  rt::GraphicsRenderer renderer;
  rt::Renderer_Set(&renderer);
  auto red_at = [](int x, int y) {
    const rt::Rgba px = rt::Graphics_ReadFramePixel(x, y);
    return px.r > 150 && px.g < 100;
  };
  // Scaled by 4 the heart covers rows 208 to 271; its middle column is red from row 232 to 250.
  battle_death_particle* effect = Create(320, 240, kImage, 4);
  Frames(2);
  ASSERT_DOUBLE_EQ(effect->_line, 224);
  EXPECT_TRUE(red_at(320, 232));
  EXPECT_TRUE(red_at(320, 250));
  while (effect->_line < 248) Frame();
  EXPECT_FALSE(red_at(320, 232));
  EXPECT_TRUE(red_at(320, 250));
  rt::Renderer_Set(nullptr);
}

// The practice post, killed by FIGHT, leaves its picture to the effect.
using PracticePostDeathTest = ControllerTest;

TEST_F(PracticePostDeathTest, DyingPostVaporises) {
  StartRecording(OBJ_BATTLE_ENEMY_PRACTICE);
  auto* post = rt::Instance_Cast<battle_enemy_practice>(Battle_GetEnemy(0));
  ASSERT_NE(post, nullptr);
  ASSERT_TRUE(rt::Sprite_Exists(post->sprite_index));
  post->_hp = 0;
  Battle_SetMenuChoiceButton(BATTLE_BUTTON_FIGHT, false);
  Battle_SetMenuChoiceEnemy(0, false);
  const double x = post->x, y = post->y;
  const int picture = post->sprite_index;
  rt::Instance_UserEvent(post, ENEMY_EVENT_MENU_END);
  EXPECT_FALSE(rt::Instance_Exists(OBJ_BATTLE_ENEMY_PRACTICE));
  const auto* effect =
      rt::Instance_Cast<battle_death_particle>(rt::Instance_First(OBJ_BATTLE_DEATH_PARTICLE));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->sprite, picture);
  EXPECT_DOUBLE_EQ(effect->x, x);
  EXPECT_DOUBLE_EQ(effect->y, y);
  Frames(2);
  EXPECT_GT(rt::ParticleSystem_Count(effect->_system), 0);
}

}  // namespace
}  // namespace hm::testing
