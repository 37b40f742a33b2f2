// Value animation: the curves, and records advanced frame by frame on real instances.

#include "core/anim.h"

#include <cmath>
#include <vector>

#include "runtime/objects/globals.h"
#include "tests/runtime/objects/test_world.h"

namespace hm {
namespace {

using rt::testing::RuntimeTest;

TEST(AnimCurves, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int tween = TWEEN_LINEAR; tween <= TWEEN_BOUNCE; ++tween) {
    for (int ease = EASE_IN; ease <= EASE_INOUT; ++ease) {
      SCOPED_TRACE(::testing::Message() << "tween " << tween << " ease " << ease);
      EXPECT_NEAR(Anim_GetValue(tween, ease, 0), 0, 1e-12);
      EXPECT_NEAR(Anim_GetValue(tween, ease, 1), 1, 1e-12);
    }
  }
}

TEST(AnimCurves, ValuesAgainstTheFormulas) {
  const double pi = std::acos(-1.0);
  struct Case {
    int tween, ease;
    double t, expected;
  };
  const Case cases[] = {
      {TWEEN_LINEAR, EASE_OUT, 0.3, 0.3},
      {TWEEN_SINE, EASE_IN, 0.5, 1 - std::cos(pi / 4)},
      {TWEEN_SINE, EASE_OUT, 0.5, std::sin(pi / 4)},
      {TWEEN_SINE, EASE_INOUT, 0.25, -(std::cos(pi / 4) - 1) / 2},
      {TWEEN_QUAD, EASE_IN, 0.5, 0.25},
      {TWEEN_QUAD, EASE_OUT, 0.5, 0.75},
      {TWEEN_QUAD, EASE_INOUT, 0.75, 0.875},
      {TWEEN_CUBIC, EASE_OUT, 0.5, 0.875},
      {TWEEN_CUBIC, EASE_INOUT, 0.25, 0.0625},
      {TWEEN_QUART, EASE_OUT, 0.5, 0.9375},
      {TWEEN_QUART, EASE_INOUT, 0.75, 0.96875},
      {TWEEN_QUINT, EASE_IN, 0.5, 0.03125},
      {TWEEN_QUINT, EASE_INOUT, 0.75, 0.984375},
      {TWEEN_EXPO, EASE_IN, 0.5, std::pow(2, -5)},
      {TWEEN_EXPO, EASE_OUT, 0.5, 1 - std::pow(2, -5)},
      {TWEEN_EXPO, EASE_INOUT, 0.5, 0.5},
      {TWEEN_CIRC, EASE_IN, 0.5, 1 - std::sqrt(0.75)},
      {TWEEN_CIRC, EASE_OUT, 0.5, std::sqrt(0.75)},
      {TWEEN_CIRC, EASE_INOUT, 0.5, 0.5},
      {TWEEN_BACK, EASE_IN, 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
      {TWEEN_BACK, EASE_OUT, 0.5, 0.25 * (2.70158 * -0.5 + 1.70158) + 1},
      {TWEEN_BOUNCE, EASE_OUT, 0.5, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
      {TWEEN_BOUNCE, EASE_INOUT, 0.5, 0.5},
      {TWEEN_BOUNCE, EASE_IN, 0.1, 1 - (7.5625 * std::pow(0.9 - 2.25 / 2.75, 2) + 0.9375)},
      // Elastic with both extra arguments 0: amplitude 1, period 0.3, s = 0.075.
      {TWEEN_ELASTIC, EASE_OUT, 0.5, std::pow(2, -5) * std::sin((0.5 - 0.075) * 2 * pi / 0.3) + 1},
      {TWEEN_ELASTIC, EASE_IN, 0.5, -(std::pow(2, -5) * std::sin((-0.5 - 0.075) * 2 * pi / 0.3))},
      // Unknown tweens and eases give 0; linear ignores the ease.
      {11, EASE_IN, 0.5, 0},
      {TWEEN_QUAD, 3, 0.5, 0},
      {TWEEN_LINEAR, 3, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tween " << c.tween << " ease " << c.ease << " t " << c.t);
    EXPECT_NEAR(Anim_GetValue(c.tween, c.ease, c.t), c.expected, 1e-12);
  }
  // A larger back overshoot comes from extra argument 0.
  EXPECT_LT(Anim_GetValue(TWEEN_BACK, EASE_IN, 0.2, 4), Anim_GetValue(TWEEN_BACK, EASE_IN, 0.2));
}

// Every curve half way, worked out from the formulas (u = 2t = 1 in the in-out forms).
TEST(AnimCurves, EveryCurveHalfWay) {
  const double pi = std::acos(-1.0);
  const double back = 1.70158;
  auto bounce = [](double x) {  // only the branches t = 0.5 reaches
    return x < 1 / 2.75 ? 7.5625 * x * x : 7.5625 * std::pow(x - 1.5 / 2.75, 2) + 0.75;
  };
  const double expected[11][3] = {
      {0.5, 0.5, 0.5},
      {1 - std::cos(pi / 4), std::sin(pi / 4), 0.5},
      {0.25, 0.75, 0.5},
      {0.125, 0.875, 0.5},
      {0.0625, 0.9375, 0.5},
      {0.03125, 0.96875, 0.5},
      {std::pow(2, -5), 1 - std::pow(2, -5), 0.5},
      {1 - std::sqrt(0.75), std::sqrt(0.75), 0.5},
      {0.25 * ((back + 1) * 0.5 - back), 0.25 * ((back + 1) * -0.5 + back) + 1, 0.5},
      {-(std::pow(2, -5) * std::sin((-0.5 - 0.075) * 2 * pi / 0.3)),
       std::pow(2, -5) * std::sin((0.5 - 0.075) * 2 * pi / 0.3) + 1,
       0.5 * std::sin(-0.1125 * 2 * pi / 0.45) + 1},
      {1 - bounce(0.5), bounce(0.5), bounce(0) / 2 + 0.5},
  };
  for (int tween = TWEEN_LINEAR; tween <= TWEEN_BOUNCE; ++tween) {
    for (int ease = EASE_IN; ease <= EASE_INOUT; ++ease) {
      SCOPED_TRACE(::testing::Message() << "tween " << tween << " ease " << ease);
      EXPECT_NEAR(Anim_GetValue(tween, ease, 0.5), expected[tween][ease], 1e-12);
    }
  }
}

// The constants and extra arguments of back, elastic and bounce, away from the middle.
TEST(AnimCurves, ConstantsAndExtraArguments) {
  const double pi = std::acos(-1.0);
  const double back_inout = 1.70158 * 1.525;
  // Amplitude 2, period 0.5: s comes from the arcsine.
  const double s2 = 0.5 / (2 * pi) * std::asin(0.5);
  struct Case {
    int tween, ease;
    double t, arg0, arg1, expected;
  };
  const Case cases[] = {
      {TWEEN_BACK, EASE_INOUT, 0.25, 0, 0, 0.25 * ((back_inout + 1) * 0.5 - back_inout) / 2},
      {TWEEN_BACK, EASE_INOUT, 0.75, 0, 0, (0.25 * ((back_inout + 1) * -0.5 + back_inout) + 2) / 2},
      {TWEEN_BACK, EASE_IN, 0.5, 3, 0, 0.25 * (4 * 0.5 - 3)},
      {TWEEN_BACK, EASE_IN, 0.5, -2, 0, 0.25 * (2.70158 * 0.5 - 1.70158)},  // not > 0: default
      // In-out elastic without arguments: period 0.3 x 1.5, s = period / 4.
      {TWEEN_ELASTIC, EASE_INOUT, 0.25, 0, 0,
       -0.5 * std::pow(2, -5) * std::sin((-0.5 - 0.1125) * 2 * pi / 0.45)},
      {TWEEN_ELASTIC, EASE_INOUT, 0.75, 0, 0,
       0.5 * std::pow(2, -5) * std::sin((0.5 - 0.1125) * 2 * pi / 0.45) + 1},
      {TWEEN_ELASTIC, EASE_OUT, 0.3, 2, 0.5,
       2 * std::pow(2, -3) * std::sin((0.3 - s2) * 2 * pi / 0.5) + 1},
      {TWEEN_ELASTIC, EASE_IN, 0.7, 2, 0.5,
       -(2 * std::pow(2, -3) * std::sin((-0.3 - s2) * 2 * pi / 0.5))},
      // An amplitude below 1 counts as 1.
      {TWEEN_ELASTIC, EASE_OUT, 0.3, 0.5, 0.4,
       std::pow(2, -3) * std::sin((0.3 - 0.1) * 2 * pi / 0.4) + 1},
      // Bounce: the four pieces, and in-out built from the out curve on both halves.
      {TWEEN_BOUNCE, EASE_OUT, 0.2, 0, 0, 7.5625 * 0.04},
      {TWEEN_BOUNCE, EASE_OUT, 0.8, 0, 0, 7.5625 * std::pow(0.8 - 2.25 / 2.75, 2) + 0.9375},
      {TWEEN_BOUNCE, EASE_OUT, 0.95, 0, 0, 7.5625 * std::pow(0.95 - 2.625 / 2.75, 2) + 0.984375},
      {TWEEN_BOUNCE, EASE_INOUT, 0.25, 0, 0, (7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75) / 2},
      {TWEEN_BOUNCE, EASE_INOUT, 0.6, 0, 0, 7.5625 * 0.04 / 2 + 0.5},
      // Out-of-range numbers, the other way.
      {-1, EASE_IN, 0.5, 0, 0, 0},
      {TWEEN_SINE, -1, 0.5, 0, 0, 0},
      {TWEEN_ELASTIC, 3, 0.5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tween " << c.tween << " ease " << c.ease << " t " << c.t
                                      << " args " << c.arg0 << ", " << c.arg1);
    EXPECT_NEAR(Anim_GetValue(c.tween, c.ease, c.t, c.arg0, c.arg1), c.expected, 1e-12);
  }
}

constexpr int kThing = 40, kThingChild = 41;

class thing : public rt::Instance {
 public:
  RT_OBJECT_TYPE(thing, rt::Instance, kThing);
  double alpha = 0;
  static void DeclareFields(rt::FieldList<thing>& f) { RT_FIELDS(f, alpha); }
};
class thing_child : public thing {
 public:
  RT_OBJECT_TYPE(thing_child, thing, kThingChild);
};

class AnimTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::ObjectType_Declare<thing>();
    rt::ObjectType_Declare<thing_child>();
    LaunchRoom();
    Anim_Init();
    thing_ = rt::Instance_Create(0, 0, kThing);
  }
  void TearDown() override {
    Anim_Uninit();
    RuntimeTest::TearDown();
  }
  // Steps once and returns x.
  double StepX() {
    Anim_Step();
    return thing_->x;
  }
  rt::Instance* thing_ = nullptr;
};

TEST_F(AnimTest, OnceTweenWritesEachFrameThenTheExactEnd) {
  auto ids = Anim_Create(thing_->id(), "x", TWEEN_LINEAR, EASE_IN, 0, 30, 3, 2);
  ASSERT_EQ(ids, std::vector<int>{kAnimFirstId});
  thing_->x = 99;  // the start is not written at creation, nor during the delay
  EXPECT_EQ(StepX(), 99);
  EXPECT_EQ(StepX(), 99);
  EXPECT_EQ(StepX(), 10);
  EXPECT_EQ(StepX(), 20);
  EXPECT_EQ(StepX(), 30);
  EXPECT_TRUE(Anim_IsExists(thing_->id(), "x"));
  EXPECT_EQ(StepX(), 30);
  EXPECT_FALSE(Anim_IsExists(thing_->id()));
  // Ids keep counting down; a zero duration ends on its first frame.
  EXPECT_EQ(Anim_Create(thing_->id(), "y", 0, 0, 0, 5, 0), std::vector<int>{kAnimFirstId - 1});
  Anim_Step();
  EXPECT_EQ(thing_->y, 5);
  EXPECT_EQ(Anim_Count(), 0);
}

// An unknown curve reads 0: the field stays at the start, and a one-shot still ends exactly.
TEST_F(AnimTest, UnknownCurveHoldsTheStartUntilTheEnd) {
  for (auto [tween, ease] : {std::pair{11, 0}, {TWEEN_QUAD, 3}}) {
    SCOPED_TRACE(::testing::Message() << "tween " << tween << " ease " << ease);
    thing_->x = 0;
    Anim_Create(thing_->id(), "x", tween, ease, 5, 10, 3);
    std::vector<double> xs;
    for (int i = 0; i < 5; ++i) xs.push_back(StepX());
    EXPECT_EQ(xs, (std::vector<double>{5, 5, 5, 15, 15}));
    EXPECT_EQ(Anim_Count(), 0);
  }
}

TEST_F(AnimTest, RefusalsCreateNothing) {
  EXPECT_TRUE(Anim_Create(thing_->id(), "x", 0, 0, 0, 1, -1).empty());
  EXPECT_TRUE(Anim_Create(thing_->id(), "no_such_field", 0, 0, 0, 1, 5).empty());
  EXPECT_TRUE(Anim_Create(kThingChild, "x", 0, 0, 0, 1, 5).empty());  // no instances
  EXPECT_TRUE(Anim_Create(rt::kGlobalScope, "no_such_global", 0, 0, 0, 1, 5).empty());
  EXPECT_FALSE(Anim_Destroy(thing_->id()));
  EXPECT_EQ(Anim_GetSpeed(thing_->id(), "x"), 0);
}

TEST_F(AnimTest, TwoTweensOnOneFieldTheLaterWins) {
  Anim_Create(thing_->id(), "x", 0, 0, 0, 100, 4);
  Anim_Step();
  Anim_Create(thing_->id(), "x", 0, 0, 0, 10, 4);
  EXPECT_EQ(StepX(), 2.5);  // older writes 50, newer 2.5 after it
  EXPECT_EQ(StepX(), 5);
  EXPECT_EQ(StepX(), 7.5);
  EXPECT_EQ(StepX(), 10);  // the older one ends writing 100, the newer overwrites with 10
  EXPECT_EQ(StepX(), 10);
}

TEST_F(AnimTest, PingPongAndLoopSequences) {
  Anim_Create(thing_->id(), "x", TWEEN_LINEAR, EASE_IN, 0, 60, 60, 0, 0, 0, ANIM_MODE_PINGPONG);
  for (int i = 0; i < 58; ++i) Anim_Step();
  EXPECT_EQ(StepX(), 59);
  EXPECT_EQ(StepX(), 60);
  EXPECT_EQ(StepX(), 60);  // holds one frame, time set to 59
  EXPECT_EQ(StepX(), 58);
  for (int i = 0; i < 56; ++i) Anim_Step();
  EXPECT_EQ(StepX(), 1);
  EXPECT_EQ(StepX(), 0);
  EXPECT_EQ(StepX(), 1);  // time -1, its absolute value
  EXPECT_EQ(StepX(), 1);  // holds, time set to 1
  EXPECT_EQ(StepX(), 2);
  Anim_Destroy(thing_->id());

  Anim_Create(thing_->id(), "y", TWEEN_LINEAR, EASE_IN, 0, 5, 5, 0, 0, 0, ANIM_MODE_LOOP);
  std::vector<double> ys;
  for (int i = 0; i < 8; ++i) {
    Anim_Step();
    ys.push_back(thing_->y);
  }
  EXPECT_EQ(ys, (std::vector<double>{1, 2, 3, 4, 5, 5, 1, 2}));
}

TEST_F(AnimTest, DestroyBySelectorAndSkip) {
  rt::Instance* child = rt::Instance_Create(0, 0, kThingChild);
  const int a = Anim_Create(thing_->id(), "x", 0, 0, 0, 10, 10)[0];
  const int b = Anim_Create(thing_->id(), "alpha", 0, 0, 0, 1, 10)[0];
  // A type selector at creation reaches derived instances; matching later is by exact type.
  EXPECT_EQ(Anim_Create(kThing, "y", 0, 0, 0, 8, 8).size(), 2u);
  Anim_Step();
  EXPECT_TRUE(Anim_Destroy(a));
  EXPECT_FALSE(Anim_IsExists(a));
  EXPECT_TRUE(Anim_IsExists(b));
  EXPECT_TRUE(Anim_Destroy(thing_->id(), "alpha", true));
  EXPECT_EQ(static_cast<thing*>(thing_)->alpha, 1);
  EXPECT_TRUE(Anim_Destroy(kThing, "y"));
  EXPECT_TRUE(Anim_IsExists(child->id(), "y"));
  EXPECT_EQ(thing_->y, 1);  // keeps the value last written
  Anim_Step();
  EXPECT_EQ(child->y, 2);
}

TEST_F(AnimTest, VanishedTargetsAndPause) {
  rt::Instance* other = rt::Instance_Create(0, 0, kThing);
  Anim_Create(other->id(), "x", 0, 0, 0, 10, 10);
  Anim_Create(thing_->id(), "x", 0, 0, 0, 10, 10);
  Anim_SetPause(thing_->id(), "x", true);
  rt::Instance_Destroy(other);
  rt::Instance_Destroy(thing_);
  Anim_Step();
  EXPECT_EQ(Anim_Count(), 1);                   // the paused one stays although its target is gone
  Anim_SetPause(rt::kAllInstances, "", false);  // matches nothing: no living target
  EXPECT_EQ(Anim_Count(), 1);
}

TEST_F(AnimTest, GlobalsAndSpeedSignRule) {
  double blur = 2;
  rt::Global_Register("test_blur", &blur);
  ASSERT_EQ(Anim_Create(rt::kGlobalScope, "test_blur", TWEEN_LINEAR, 0, 2, -2, 2).size(), 1u);
  Anim_Step();
  EXPECT_EQ(blur, 1);
  EXPECT_TRUE(Anim_IsExists(rt::kGlobalScope));
  EXPECT_FALSE(Anim_IsExists(thing_->id()));
  rt::Global_Unregister("test_blur");

  Anim_Create(thing_->id(), "y", 0, 0, 0, 10, 10);
  EXPECT_TRUE(Anim_SetSpeed(thing_->id(), "y", 0));
  EXPECT_EQ(Anim_GetSpeed(thing_->id(), "y"), 0);
  EXPECT_TRUE(Anim_SetSpeed(thing_->id(), "y", 0.5));  // speed 0 counts as backwards
  EXPECT_EQ(Anim_GetSpeed(thing_->id(), "y"), -0.5);
  EXPECT_EQ(Anim_GetSpeed(thing_->id(), ""), 0);  // the getter needs the exact name
}

// The tween finds the global once; it writes nothing while the name is unregistered and into
// the new storage once the name is registered again.
TEST_F(AnimTest, GlobalTweenWritesWhileItsGlobalIsRegistered) {
  double first = 0, second = 0;
  rt::Global_Register("test_glow", &first);
  ASSERT_EQ(Anim_Create(rt::kGlobalScope, "test_glow", TWEEN_LINEAR, 0, 0, 10, 10).size(), 1u);
  Anim_Step();
  EXPECT_EQ(first, 1);
  rt::Global_Unregister("test_glow");
  Anim_Step();
  EXPECT_EQ(first, 1);
  rt::Global_Register("test_glow", &second);
  Anim_Step();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 3);
  rt::Global_Unregister("test_glow");
}

}  // namespace
}  // namespace hm
