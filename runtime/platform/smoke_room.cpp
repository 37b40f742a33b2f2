/*
 * Builds a one-object demonstration room whose sprite and sound are computed in memory.
 * SmokeRoom_Register declares the object type and a room that places one instance of it; that
 * instance gets its sprite when it is created and its sound when Space is first pressed. Both
 * assets are looked up by name before being made, so later uses share the first copy.
 */
#include "runtime/platform/smoke_room.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "runtime/audio/audio.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/sprite.h"
#include "runtime/graphics/text.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/room.h"

namespace rt {
namespace {

constexpr int kSize = 16;

// A plain diamond, drawn in code so the room needs no files.
int SmokeSprite() {
  const int existing = Sprite_Find("spr_smoke_mover");
  if (existing >= 0) return existing;
  std::vector<unsigned char> rgba(kSize * kSize * 4, 0);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Keeps pixels whose horizontal plus vertical distance from (8, 8) is below 8; the rest stay
      // fully transparent. In row 8, column 1 has distance 7 and is drawn, while column 0 has
      // distance 8 and is not.
      if (std::abs(x - kSize / 2) + std::abs(y - kSize / 2) >= kSize / 2) continue;
      unsigned char* p = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
      p[0] = 0xFF;
      p[1] = 0xA0;
      p[2] = 0x40;
      p[3] = 0xFF;
    }
  }
  return Sprite_CreateFromPixels("spr_smoke_mover", kSize, kSize, 1, rgba.data(), rgba.size(),
                                 kSize / 2, kSize / 2);
}

// A short falling square-wave blip, made in code like the sprite.
int SmokeSound() {
  const int existing = Sound_Find("snd_runtime_smoke");
  if (existing >= 0) return existing;
  Sound blip;
  blip.sample_rate = 22050;
  // An eighth of a second: 22050 / 8 gives 2756 samples.
  const int length = blip.sample_rate / 8;
  for (int i = 0; i < length; ++i) {
    // The period grows from 40 samples to nearly 80, which lowers the tone, while the fade takes
    // the amplitude from 6000 towards 0.
    const double period = 40 + 40.0 * i / length;
    const double fade = 1.0 - static_cast<double>(i) / length;
    const bool high = std::fmod(i, period) < period / 2;
    blip.samples.push_back(static_cast<int16_t>((high ? 6000 : -6000) * fade));
  }
  return Sound_Create("snd_runtime_smoke", std::move(blip));
}

class SmokeMover : public Instance {
 public:
  RT_OBJECT_TYPE_NAMED(SmokeMover, Instance, kSmokeMoverType, "runtime_smoke_mover");
  void OnCreate() override { sprite_index = SmokeSprite(); }
  void OnStep() override {
    // Opposite keys held together cancel out. The axes are independent, so a diagonal step moves 4
    // on each.
    const double dx = Keyboard_Check(kKeyRight) - Keyboard_Check(kKeyLeft);
    const double dy = Keyboard_Check(kKeyDown) - Keyboard_Check(kKeyUp);
    // The limit applies to the position, not the sprite's edges, so part of the diamond can pass
    // the room's border.
    x = std::clamp(x + dx * kSmokeMoverSpeed, 0.0, static_cast<double>(Room_Width()));
    y = std::clamp(y + dy * kSmokeMoverSpeed, 0.0, static_cast<double>(Room_Height()));
    if (Keyboard_CheckPressed(kKeySpace)) Audio_Play(SmokeSound(), 0, false);
  }
  void OnDrawGui() override {
    Draw_SetColor(0xFFFFFF);
    Draw_SetAlpha(1);
    Draw_Text(16, 16, "Arrow keys move the diamond. Space plays a sound.");
  }
};

}  // namespace

int SmokeRoom_Register() {
  if (!ObjectType_Exists(kSmokeMoverType)) {
    ObjectType_Declare<SmokeMover>();
  }
  // The check makes a second call harmless: the room keeps its single instance, placed at the
  // centre of the default 640 x 480 size.
  if (!Room_Exists(kSmokeRoom)) {
    RoomDef def;
    def.id = kSmokeRoom;
    def.name = "room_runtime_smoke";
    def.instances.push_back({kSmokeMoverType, 320, 240, 0});
    Room_Register(def);
  }
  return kSmokeRoom;
}

}  // namespace rt
