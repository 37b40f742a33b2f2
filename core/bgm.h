#pragma once

namespace hm {

// Background music: six numbered slots, each playing at most one looping piece, with an
// optional loop section serviced once per frame (BGM_Step). Slot 0 is the room music, slot 5
// the battle music.

constexpr int kBgmSlotCount = 6;

bool BGM_Init();
bool BGM_IsSlotValid(int slot);
// The running playback and the piece last started in the slot; -1 for none or a bad slot.
int BGM_GetID(int slot);
int BGM_GetAudio(int slot);
bool BGM_Play(int slot, int audio, bool loop = true, double loop_start = -1, double loop_end = -1);
bool BGM_Stop(int slot);
bool BGM_Pause(int slot);
bool BGM_Resume(int slot);
bool BGM_IsPlaying(int slot);
bool BGM_IsPaused(int slot);
bool BGM_SetPitch(int slot, double pitch);
// Moves the gain to `volume` over `time` frames (at once when 0 or less).
bool BGM_SetVolume(int slot, double volume, double time = 0);
bool BGM_Step();

}  // namespace hm
