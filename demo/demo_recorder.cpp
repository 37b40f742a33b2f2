#include "demo/demo_recorder.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/flag.h"
#include "core/input.h"
#include "core/named_sprite.h"
#include "demo/demo.h"
#include "demo/demo_data.h"
#include "demo/demo_indicator.h"
#include "demo/demo_launch.h"
#include "runtime/data/random.h"
#include "runtime/rooms/game.h"

namespace hm {
namespace {

const NamedSprite g_icon("spr_demo_recording");

// The frame count field is 4 bytes wide; past that (two years at 60 frames a second) the
// recording holds still rather than write a count that no longer matches its frames.
constexpr double kMaxFrames = std::numeric_limits<uint32_t>::max();

uint8_t FrameRateByte() { return static_cast<uint8_t>(std::min(rt::Game_GetSpeed(), 255)); }

// A forced state outside the four button states is recorded as untouched.
uint8_t StateByte(int state) {
  return state >= INPUT_STATE_NONE && state <= INPUT_STATE_RELEASED ? static_cast<uint8_t>(state)
                                                                    : INPUT_STATE_NONE;
}

}  // namespace

void demo_recorder::DeclareFields(rt::FieldList<demo_recorder>& fields) {
  RT_FIELDS(fields, _frame_number, _paused, _seed, _icon_show_tick);
}

void demo_recorder::OnCreate() {
  persistent = true;
  depth = kDemoDepth;
  // The new seed comes from the game's own generator: random in the window, whose generator
  // starts from the system's entropy, and the same again in a headless run of the same seed.
  const uint32_t seed = rt::Random_Next();
  rt::Random_SetSeed(seed);
  _seed = seed;
}

void demo_recorder::OnBeginStep() {
  if (_paused || _frame_number >= kMaxFrames) return;
  rt::Buffer_AppendU8(_buffer, FrameRateByte());
  const int inputs = Demo_GetInputNumber();
  for (int i = 0; i < inputs; ++i) {
    rt::Buffer_AppendU8(_buffer, StateByte(Input_GetState(Demo_GetInput(i))));
  }
  _frame_number += 1;
}

void demo_recorder::OnStep() {
  _icon_show_tick = DemoIndicator_NextTick(_icon_show_tick, !_paused);
}

void demo_recorder::OnDrawGui() {
  const std::string count = std::to_string(static_cast<uint32_t>(_frame_number));
  const DemoLabel labels[] = {{320, 100, rt::HAlign::kCenter, count}};
  DemoIndicator_Draw(g_icon, _icon_show_tick, labels);
}

void demo_recorder::OnGameEnd() {
  _buffer = {};
  _done = true;
}

void demo_recorder::OnCleanUp() {
  if (!_done) DemoLaunch_RecordingCut(id(), Recording());
  _buffer = {};
}

std::string demo_recorder::Recording() const {
  DemoHeader header;
  header.seed = static_cast<uint32_t>(_seed);
  for (int i = 0; i < Demo_GetInputNumber(); ++i) {
    header.inputs.push_back(static_cast<uint8_t>(Demo_GetInput(i)));
  }
  header.frame_count = static_cast<uint32_t>(_frame_number);
  return DemoData_Encode(header, _buffer.bytes);
}

void demo_recorder::Store() {
  Flag_Set(FLAG_DEMO, DEMO_DATA, Recording());
  _done = true;
}

}  // namespace hm
