/*
 * Tracks which playback runs in each music slot and passes slot requests on to the audio runtime.
 * BGM_Play fills a slot's entries, and the other calls look the playback id up there, doing
 * nothing when it no longer plays. BGM_Step has to run regularly, since it alone makes a piece
 * jump back at the end of its loop section.
 */
#include "core/bgm.h"

#include <array>

#include "runtime/audio/audio.h"
#include "runtime/rooms/game.h"

namespace hm {

namespace {

struct BgmSlots {
  std::array<int, kBgmSlotCount> id;
  std::array<int, kBgmSlotCount> audio;
  std::array<double, kBgmSlotCount> loop_start;
  std::array<double, kBgmSlotCount> loop_end;
};

BgmSlots Empty() {
  BgmSlots s;
  s.id.fill(-1);
  s.audio.fill(-1);
  s.loop_start.fill(-1);
  s.loop_end.fill(-1);
  return s;
}

BgmSlots g_bgm = Empty();

size_t Index(int slot) { return static_cast<size_t>(slot); }

}  // namespace

bool BGM_Init() {
  // A game restart starts the module again; the pieces of the old run must not play on in
  // slots that no longer know them.
  for (int slot = 0; slot < kBgmSlotCount; ++slot) BGM_Stop(slot);
  // BGM_Stop leaves a slot's entries in place, so they are cleared here, after the stops that need
  // the ids.
  g_bgm = Empty();
  return true;
}

bool BGM_IsSlotValid(int slot) { return slot >= 0 && slot < kBgmSlotCount; }

int BGM_GetID(int slot) { return BGM_IsSlotValid(slot) ? g_bgm.id[Index(slot)] : -1; }

int BGM_GetAudio(int slot) { return BGM_IsSlotValid(slot) ? g_bgm.audio[Index(slot)] : -1; }

// A stored id outlives its playback, so a filled slot proves nothing until the audio runtime
// confirms it.
bool BGM_IsPlaying(int slot) {
  return BGM_IsSlotValid(slot) && g_bgm.id[Index(slot)] >= 0 &&
         rt::Audio_IsPlaying(g_bgm.id[Index(slot)]);
}

bool BGM_IsPaused(int slot) { return BGM_IsPlaying(slot) && rt::Audio_IsPaused(BGM_GetID(slot)); }

bool BGM_Play(int slot, int audio, bool loop, double loop_start, double loop_end) {
  // Checked before the stop, so a refused call leaves the current piece playing.
  if (!BGM_IsSlotValid(slot) || !rt::Sound_Exists(audio)) return false;
  BGM_Stop(slot);
  const size_t i = Index(slot);
  g_bgm.audio[i] = audio;
  g_bgm.id[i] = rt::Audio_Play(audio, 1, loop);
  g_bgm.loop_start[i] = loop_start;
  g_bgm.loop_end[i] = loop_end;
  return true;
}

bool BGM_Stop(int slot) {
  if (!BGM_IsPlaying(slot)) return false;
  rt::Audio_Stop(BGM_GetID(slot));
  return true;
}

bool BGM_Pause(int slot) {
  if (!BGM_IsPlaying(slot) || BGM_IsPaused(slot)) return false;
  return rt::Audio_Pause(BGM_GetID(slot));
}

bool BGM_Resume(int slot) {
  if (!BGM_IsPaused(slot)) return false;
  return rt::Audio_Resume(BGM_GetID(slot));
}

bool BGM_SetPitch(int slot, double pitch) {
  if (!BGM_IsPlaying(slot)) return false;
  return rt::Audio_SetPitch(BGM_GetID(slot), pitch);
}

bool BGM_SetVolume(int slot, double volume, double time) {
  if (volume < 0 || !BGM_IsPlaying(slot)) return false;
  // Frames to milliseconds: 30 frames at a game speed of 60 give 500.
  const double ms = time > 0 ? time * 1000.0 / rt::Game_GetSpeed() : 0;
  return rt::Audio_SetGain(BGM_GetID(slot), volume, ms);
}

bool BGM_Step() {
  for (int slot = 0; slot < kBgmSlotCount; ++slot) {
    const size_t i = Index(slot);
    if (g_bgm.id[i] < 0 || g_bgm.loop_start[i] < 0 || g_bgm.loop_end[i] < 0) continue;
    const double p = rt::Audio_GetPosition(g_bgm.id[i]);
    if (p >= g_bgm.loop_end[i]) {
      // Carries the overrun past the end into the new position to keep the rhythm: with a loop
      // from 10 to 50, position 50.02 becomes 10.02.
      rt::Audio_SetPosition(g_bgm.id[i], g_bgm.loop_start[i] + (p - g_bgm.loop_end[i]));
    }
  }
  return true;
}

}  // namespace hm
