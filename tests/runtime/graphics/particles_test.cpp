/*
 * Checks how long particles live, how they move and look, and that a seed repeats them. A type
 * holds the ranges, a burst puts particles of that type into a system, each Particles_Step
 * advances time by one tick, and drawing happens inside Frame. The fixture creates the system once
 * graphics is running and destroys it before graphics shuts down.
 */
#include "runtime/graphics/particles.h"

#include "runtime/data/random.h"
#include "tests/runtime/graphics/headless_fixture.h"

namespace rt {
namespace {

class ParticlesTest : public HeadlessTest {
 public:
  void SetUp() override {
    HeadlessTest::SetUp();
    system_ = ParticleSystem_Create();
  }
  void TearDown() override {
    ParticleSystem_Destroy(system_);
    HeadlessTest::TearDown();
  }

 protected:
  int system_ = -1;
};

TEST_F(ParticlesTest, ParticlesLiveTheirLifeAndGo) {
  ParticleType t;
  t.life_min = 3;
  t.life_max = 5;
  const int type = ParticleType_Create(t);
  Particles_Burst(system_, type, 10, 10, 20);
  EXPECT_EQ(ParticleSystem_Count(system_), 20);
  // Lives fall between 3 and 5 steps, so after 2 all twenty must remain and after 5 none may. The
  // count in between depends on the random draw and is not checked.
  for (int i = 0; i < 2; ++i) Particles_Step();
  EXPECT_EQ(ParticleSystem_Count(system_), 20);
  for (int i = 0; i < 3; ++i) Particles_Step();
  EXPECT_EQ(ParticleSystem_Count(system_), 0);
  Particles_Burst(system_, type, 0, 0, 4);
  ParticleSystem_Clear(system_);
  EXPECT_EQ(ParticleSystem_Count(system_), 0);
  // Unknown system or type: nothing happens.
  Particles_Burst(system_, 9999, 0, 0, 4);
  Particles_Burst(9999, type, 0, 0, 4);
  EXPECT_EQ(ParticleSystem_Count(system_), 0);
  ParticleType_Destroy(type);
  EXPECT_FALSE(ParticleType_Exists(type));
}

TEST_F(ParticlesTest, SpeedDirectionAndGravityMoveThem) {
  ParticleType t;
  // Equal minimum and maximum take chance out of the value, so the final pixel can be known
  // exactly.
  t.speed_min = t.speed_max = 2;
  // Added after each move, so the first step still covers 2 pixels and y goes from 100 to 91.
  t.speed_step = 1;
  t.direction_min = t.direction_max = 90;  // up
  t.color_start = kColorRed;
  const int rising = ParticleType_Create(t);
  ParticleType g;
  // Added before each move, so the first step already covers 1 pixel and y goes from 100 to 106.
  g.gravity = 1;  // down
  g.color_start = kColorGreen;
  const int falling = ParticleType_Create(g);
  Particles_Burst(system_, rising, 100, 100, 1);
  Particles_Burst(system_, falling, 200, 100, 1);
  for (int i = 0; i < 3; ++i) Particles_Step();
  Frame([&] { Particles_DrawSystem(system_); });
  // Up by 2 + 3 + 4; down by 1 + 2 + 3.
  EXPECT_EQ(Px(100, 91), Opaque(kColorRed));
  EXPECT_EQ(Px(200, 106), Opaque(kColorGreen));
  EXPECT_EQ(Px(100, 100), Opaque(kColorBlack));
}

TEST_F(ParticlesTest, ColourAlphaAndSizeFollowTheLife) {
  ParticleType t;
  t.shape = ParticleShape::kSquare;
  t.size_min = t.size_max = 2;
  // The scale multiplies the size: 2 * 2 gives 4 pixels, columns and rows 48 to 51.
  t.scale_x = t.scale_y = 2;
  // A life of 3 shows the particle at ages 0, 1 and 2, so a single step reaches the halfway point.
  t.life_min = t.life_max = 3;
  t.color_start = kColorRed;
  t.color_end = kColorBlue;
  t.alpha_start = 1;
  t.alpha_end = 0;
  const int type = ParticleType_Create(t);
  Particles_Burst(system_, type, 50, 50, 1);
  Frame([&] { Particles_Draw(); });
  EXPECT_EQ(Px(49, 49), Opaque(kColorRed));  // 4 x 4 about (50, 50)
  EXPECT_EQ(Px(51, 51), Opaque(kColorRed));
  EXPECT_EQ(Px(53, 50), Opaque(kColorBlack));
  Particles_Step();
  Frame([&] { Particles_Draw(); });
  const Rgba mid = Px(50, 50);
  // Red has faded to about 128, and half opacity over black halves that to 64.
  EXPECT_NEAR(mid.r, 64, 2);  // halfway: purple at half opacity over black
  EXPECT_NEAR(mid.b, 64, 2);
  EXPECT_EQ(Draw_GetColor(), kColorWhite);  // drawing leaves the draw state alone
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameBurst) {
  ParticleType t;
  t.speed_min = 1;
  t.speed_max = 4;
  t.direction_min = 0;
  t.direction_max = 360;
  t.life_min = t.life_max = 50;
  const int type = ParticleType_Create(t);
  auto image = [&] {
    // The burst draws from the shared random generator, so the seed must be set again before each
    // one.
    Random_SetSeed(1234);
    ParticleSystem_Clear(system_);
    Particles_Burst(system_, type, 320, 240, 30);
    for (int i = 0; i < 10; ++i) Particles_Step();
    Frame([&] { Particles_DrawSystem(system_); });
    std::vector<Rgba> px;
    // At most 4 pixels a step for 10 steps is 40, so the 100 x 100 area around (320, 240) holds
    // every particle.
    for (int y = 190; y < 290; ++y) {
      for (int x = 270; x < 370; ++x) px.push_back(Px(x, y));
    }
    return px;
  };
  const auto first = image();
  EXPECT_EQ(first, image());
  // Two blank images would also be equal, so some particles must be visible.
  EXPECT_GT(std::count(first.begin(), first.end(), Opaque(kColorWhite)), 10);
}

}  // namespace
}  // namespace rt
