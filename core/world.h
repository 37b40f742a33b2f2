#pragma once
// `world`: the game's persistent controller. One instance lives from launch to exit (a game
// restart makes a new one). It starts and releases the modules, runs the services every
// frame needs once (tweens, music loop points, the play-time clock, draw skipping), reads F4,
// F5 and a held Escape, and keeps the per-room bookkeeping.

#include "core/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

// Written to the debug output at every start.
inline constexpr const char* kGameTitle = "Hollowmere";
inline constexpr const char* kGameAuthor = "The Hollowmere developers";
inline constexpr const char* kEngineVersion = "v0.6.0";
inline constexpr const char* kGameVersion = "v1.0.0";

// Key codes the world reads straight from the keyboard.
constexpr int kKeyFullscreen = 115;  // F4
constexpr int kKeyRestart = 116;     // F5

// The world draws the quit bar in screen space above every other screen-space draw.
constexpr double kQuitBarDepth = -30000;

// The play-time flag advances when `_time` has reached this, so once every 61 frames.
constexpr int kPlayTimeFrames = 60;

class world : public rt::Instance {
 public:
  RT_OBJECT_TYPE(world, rt::Instance, OBJ_WORLD);
  double _time = 0;        // frames of the play-time clock, 0 to 60
  double _frame_skip = 0;  // frames left undrawn since the last drawn one
  double _quit_hold = 0;   // frames Escape has been held (quit_hold.h)

  static void DeclareFields(rt::FieldList<world>& fields);

  void OnCreate() override;
  void OnGameStart() override;
  void OnStep() override;
  void OnRoomStart() override;
  void OnGameEnd() override;
  void OnDraw() override {}
  void OnDrawGui() override;

 private:
  void CountPlayTime();
  void SkipDrawing();
  void ReadFunctionKeys();
};

}  // namespace hm
