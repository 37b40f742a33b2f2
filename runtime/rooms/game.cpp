/*
 * Advances the game one frame at a time over the live instances. Game_Launch clears out the old
 * instances and enters the first room; Game_Frame then runs the input, step, motion, animation,
 * view and draw phases in a fixed order. Room requests made by handlers wait in the shared
 * RoomState until drawing is done, so the room is not replaced halfway through a phase. Compact
 * follows, to sweep out what was destroyed during the frame. The frame count and speed live in
 * LoopState and survive a restart.
 */
#include "runtime/rooms/game.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "runtime/collision/shape.h"
#include "runtime/graphics/sprite.h"
#include "runtime/input/input.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/renderer.h"
#include "runtime/rooms/room_state.h"
#include "runtime/rooms/view.h"

namespace rt {
namespace {

struct LoopState {
  int64_t frames = 0;
  int speed = 60;
  bool draw_enabled = true;
  // Game_End leads to this being cleared while `launched` stays set, so Game_Shutdown still runs
  // the game end handlers afterwards.
  bool running = false;
  bool launched = false;              // between Game_Launch and Game_Shutdown
  std::vector<Instance*> draw_order;  // reused every drawn frame
};

LoopState& Loop() {
  static LoopState loop;
  return loop;
}

template <typename Handler>
void ForEachInstance(Handler handler) {
  for (Instance* inst : Instances(kAllInstances)) handler(inst);
}

// Every running alarm counts down first, then the ones that reached 0 fire in index order.
// An alarm that a handler sets therefore starts counting in the next frame, whatever its
// index, and an alarm a handler restarts before it fired waits for its new count.
void RunAlarms(Instance* inst) {
  std::array<bool, kAlarmCount> due{};
  bool any = false;
  for (int i = 0; i < kAlarmCount; ++i) {
    int& alarm = inst->alarm[static_cast<size_t>(i)];
    // Values of 0 and below are idle. An alarm set to 1 in OnBeginStep is due in the same frame;
    // set to 1 in OnStep, it is due in the next.
    if (alarm > 0 && --alarm == 0) due[static_cast<size_t>(i)] = any = true;
  }
  if (!any) return;
  for (int i = 0; i < kAlarmCount; ++i) {
    int& alarm = inst->alarm[static_cast<size_t>(i)];
    // The second test also drops an alarm that an earlier handler in this pass cancelled with -1.
    if (!due[static_cast<size_t>(i)] || alarm != 0) continue;
    // Cleared before the call, so a handler that sets its own alarm again keeps the new count.
    alarm = -1;
    inst->OnAlarm(i);
    // A handler may destroy its instance; the remaining due alarms are then dropped.
    if (!inst->alive()) return;
  }
}

void ApplyMotion(Instance* inst) {
  if (inst->friction != 0 && inst->speed() != 0) {
    const double s = inst->speed();
    // Friction moves the speed towards 0 without crossing it: with friction 0.5, a speed of 3
    // becomes 2.5, -3 becomes -2.5 and 0.3 becomes 0. Gravity is added afterwards, so it is not
    // slowed until the next frame.
    const double slowed = std::abs(s) <= inst->friction ? 0 : s - std::copysign(inst->friction, s);
    inst->SetSpeed(slowed);
  }
  if (inst->gravity != 0) inst->AddMotion(inst->gravity_direction, inst->gravity);
  inst->x += inst->hspeed();
  inst->y += inst->vspeed();
}

// The outside-room handler runs once when an instance's box (or its position, without a mask)
// leaves the room entirely, and again only after it has come back in.
void CheckOutside(Instance* inst) {
  if (!inst->type_info().handles_outside_room) return;
  double l = inst->x, r = inst->x, t = inst->y, b = inst->y;
  Shape s;
  if (Shape_OfInstance(*inst, &s)) {
    l = s.Left();
    r = s.Right();
    t = s.Top();
    b = s.Bottom();
  }
  // The comparisons are strict, so a box that just touches the border is still inside: in a room
  // 640 wide, a left edge at 640 is in and 640.5 is out.
  const bool out = r < 0 || b < 0 || l > Room_Width() || t > Room_Height();
  if (out && !inst->outside_room) {
    inst->outside_room = true;
    inst->OnOutsideRoom();
  } else if (!out) {
    inst->outside_room = false;
  }
}

void Animate(Instance* inst) {
  const Sprite* sprite = Sprite_Get(inst->sprite_index);
  if (!sprite || inst->image_speed == 0) return;
  // At least 1, so the divisions below hold for a sprite without frames.
  const double count = std::max(1, sprite->frame_count);
  inst->image_index += inst->image_speed;
  if (inst->image_index >= count) {
    // Wraps past any number of whole loops but reports one animation end. With 4 frames, 4.5
    // becomes 0.5, and so does 8.5.
    inst->image_index -= count * std::floor(inst->image_index / count);
    inst->OnAnimationEnd();
  } else if (inst->image_index < 0) {
    // Backward playback wraps the other way: with 4 frames, -0.5 becomes 3.5. A tiny negative
    // index can round up to exactly 4, which the next line turns into 0 to keep the index below
    // the count.
    inst->image_index += count * std::ceil(-inst->image_index / count);
    if (inst->image_index >= count) inst->image_index = 0;
    inst->OnAnimationEnd();
  }
}

void Draw() {
  LoopState& loop = Loop();
  FrameRenderer& renderer = Renderer_Get();
  // Higher depth first; creation order among equals (the list is already in that order).
  loop.draw_order.clear();
  ForEachInstance([&](Instance* inst) { loop.draw_order.push_back(inst); });
  std::stable_sort(loop.draw_order.begin(), loop.draw_order.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  auto each_visible = [&](auto handler) {
    for (Instance* inst : loop.draw_order) {
      // Checked again in each pass, because a handler in an earlier pass may have destroyed or
      // hidden an instance in the list.
      if (inst->alive() && inst->visible) handler(inst);
    }
  };
  renderer.BeginPreDraw();
  each_visible([](Instance* i) { i->OnPreDraw(); });
  const View& v = View_Get();
  ViewRect view;
  if (v.enabled) view = {v.x, v.y, v.width, v.height, v.angle};
  renderer.BeginFrameDraw(view);
  each_visible([](Instance* i) { i->OnDraw(); });
  renderer.BeginPostDraw();
  each_visible([](Instance* i) { i->OnPostDraw(); });
  renderer.BeginGuiDraw();
  each_visible([](Instance* i) { i->OnDrawGui(); });
  renderer.EndDraw();
}

void DestroyEverything() {
  RoomState& s = RoomState::Get();
  ForEachInstance([](Instance* inst) { Instance_Destroy(inst, false); });
  while (!s.stashed.empty()) Room_DiscardStash(s.stashed.begin()->first);
  InstanceStore::Get().Compact();
}

void ServeRoomRequest() {
  RoomState& s = RoomState::Get();
  const RoomRequest request = s.request;
  // Cleared before serving, since room end, creation and room start handlers may make a new
  // request. After a goto or room restart, that request stays pending until the end of the next
  // frame.
  s.request = RoomRequest::None;
  switch (request) {
    case RoomRequest::None:
      break;
    case RoomRequest::Goto:
      Room_Switch(s.request_room, false);
      break;
    case RoomRequest::Restart:
      Room_Switch(s.request_room, true);
      break;
    case RoomRequest::GameRestart:
      Game_Launch(s.first);
      break;
  }
}

}  // namespace

bool Game_Launch(int first_room) {
  // Checked before anything is touched, so an unknown room leaves a running game as it was.
  if (!Room_Exists(first_room)) return false;
  RoomState& s = RoomState::Get();
  // Comes before the resets below, so requests made by clean-up handlers are discarded with the
  // old state.
  DestroyEverything();
  for (const auto& [id, def] : s.defs) s.persistent[id] = def.persistent;
  s.first = first_room;
  s.current = kNoRoom;
  s.request = RoomRequest::None;
  s.end_requested = false;
  View_Reset();
  Touch_ClearAreas();
  Loop().running = true;
  Loop().launched = true;
  Room_Enter(first_room, true);
  return true;
}

// One frame. The order of the phases is the contract every object relies on.
void Game_Frame() {
  LoopState& loop = Loop();
  if (!loop.running) return;
  Input_BeginFrame();
  // Saved ahead of the handlers, so movement made in OnBeginStep also counts as a change from the
  // previous position.
  ForEachInstance([](Instance* i) {
    i->xprevious = i->x;
    i->yprevious = i->y;
  });
  ForEachInstance([](Instance* i) { i->OnBeginStep(); });
  ForEachInstance([](Instance* i) { RunAlarms(i); });
  ForEachInstance([](Instance* i) { i->OnStep(); });
  // Motion and the outside check run together per instance, so an OnOutsideRoom handler may see
  // later instances that have not moved yet.
  ForEachInstance([](Instance* i) {
    ApplyMotion(i);
    CheckOutside(i);
  });
  ForEachInstance([](Instance* i) { i->OnEndStep(); });
  ForEachInstance([](Instance* i) { Animate(i); });
  View_Update();
  if (loop.draw_enabled) Draw();
  // Restored after the draw decision, so a draw handler that switches drawing off does not stop
  // the current passes. Switched off by a handler during the room change below, it holds for the
  // next frame.
  loop.draw_enabled = true;
  ServeRoomRequest();
  InstanceStore::Get().Compact();
  ++loop.frames;
  // Read after the room request on purpose: a game restart goes through Game_Launch, which clears
  // the flag, so a restart wins over Game_End in the same frame.
  if (RoomState::Get().end_requested) loop.running = false;
}

void Game_Shutdown() {
  if (!Loop().launched) return;
  // Cleared first, so a repeated or nested call returns at once.
  Loop().launched = false;
  ForEachInstance([](Instance* i) { i->OnGameEnd(); });
  DestroyEverything();
  Loop().running = false;
}

bool Game_IsRunning() { return Loop().running; }
int64_t Game_FrameCount() { return Loop().frames; }
int Game_GetSpeed() { return Loop().speed; }
// Kept at 1 or more because the runner divides by this value for both the frame length and the
// frame slot.
void Game_SetSpeed(int frames_per_second) { Loop().speed = std::max(1, frames_per_second); }
void Game_SetDrawEnabled(bool enabled) { Loop().draw_enabled = enabled; }
bool Game_IsDrawEnabled() { return Loop().draw_enabled; }
int Game_FirstRoom() { return RoomState::Get().first; }

}  // namespace rt
