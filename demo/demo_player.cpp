/*
 * Replays a recorded demo by turning its bytes back into forced button states. Creation decodes
 * DEMO_DATA into _buffer; each begin step then takes one frame from it, so the buffer's cursor and
 * _frame_current move on together. The step and GUI events only drive the on-screen sign, and
 * clean-up uses _input_list to know which overrides to lift.
 */
#include "demo/demo_player.h"

#include <cstdint>
#include <string>

#include "core/flag.h"
#include "core/input.h"
#include "core/named_sprite.h"
#include "demo/demo_data.h"
#include "demo/demo_indicator.h"
#include "runtime/base/debug.h"
#include "runtime/data/random.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

const NamedSprite g_icon("spr_demo_playing");

// Frame counts are kept as doubles; without the cast, 12 would print as 12.000000.
std::string Count(double frames) { return std::to_string(static_cast<uint32_t>(frames)); }

}  // namespace

void demo_player::DeclareFields(rt::FieldList<demo_player>& fields) {
  RT_FIELDS(fields, _seed, _input_number, _frame_number, _frame_current, _paused, _fps,
            _icon_show_tick);
}

void demo_player::OnCreate() {
  persistent = true;
  depth = kDemoDepth;
  const rt::Value data = Flag_Get(FLAG_DEMO, DEMO_DATA, "");
  DemoHeader header;
  // This text stands only when the value is no string; for damaged text DemoData_Decode puts its
  // own reason here.
  std::string error = "DEMO_DATA holds a number, not a recording";
  const DemoDataRead read = rt::Value_IsString(data) ? DemoData_Decode(rt::Value_ToString(data),
                                                                       &header, &_buffer, &error)
                                                     : DemoDataRead::kDamaged;
  if (read != DemoDataRead::kOk) {
    if (read == DemoDataRead::kDamaged) rt::Debug_Log("The demo was not played: " + error + ".");
    rt::Instance_Destroy(this);
    return;
  }
  _seed = header.seed;
  rt::Random_SetSeed(header.seed);
  _input_list.assign(header.inputs.begin(), header.inputs.end());
  _input_number = static_cast<int>(_input_list.size());
  _frame_number = header.frame_count;
  _frame_current = 0;
}

// The recording was checked whole at creation, so every read here finds its byte.
void demo_player::OnBeginStep() {
  if (_paused || Finished()) return;
  // The rate byte is only displayed, but it must be read first or every state would shift by one
  // byte. With two buttons a frame takes 3 bytes.
  _fps = rt::Buffer_ReadU8(_buffer).value_or(0);
  for (int input : _input_list) {
    Input_SetStateOverride(input, rt::Buffer_ReadU8(_buffer).value_or(INPUT_STATE_NONE));
  }
  _frame_current += 1;
}

void demo_player::OnStep() {
  // The begin step of the last frame already makes Finished() true, so the tick falls back to 0 in
  // that same frame.
  _icon_show_tick = DemoIndicator_NextTick(_icon_show_tick, !_paused && !Finished());
}

void demo_player::OnDrawGui() {
  const std::string played = Count(_frame_current);
  const std::string total = Count(_frame_number);
  const std::string fps = std::to_string(_fps);
  const DemoLabel labels[] = {
      {320, 100, rt::HAlign::kCenter, "/"},
      {315, 100, rt::HAlign::kRight, played},
      {325, 100, rt::HAlign::kLeft, total},
      {5, 5, rt::HAlign::kLeft, fps},
  };
  DemoIndicator_Draw(g_icon, _icon_show_tick, labels);
}

void demo_player::OnGameEnd() {
  _buffer = {};
  _input_list.clear();
}

void demo_player::OnCleanUp() {
  for (int input : _input_list) Input_RemoveStateOverride(input);
  _buffer = {};
  _input_list.clear();
}

}  // namespace hm
