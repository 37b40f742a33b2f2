/*
 * Starts and stops two looping sounds through the handles that Resolve looks up by name, with an
 * existence check before each use of a handle.
 */
#include "boss/boss_music.h"

#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"

namespace hm {
namespace {

// Which playback keeps its voice when every voice is taken (the higher number wins).
constexpr int kPhaseOnePriority = 1;
// Lower than phase one's 1, so this theme gives way to it when voices run out.
constexpr int kPhaseTwoPriority = 0;

void StartLooping(int sound, int priority) {
  // The playing check keeps a repeated call from layering a second loop over the first.
  if (rt::Sound_Exists(sound) && !rt::Audio_IsPlaying(sound)) rt::Audio_Play(sound, priority, true);
}

void Stop(int sound) {
  if (rt::Sound_Exists(sound)) rt::Audio_StopSound(sound);
}

}  // namespace

BossMusic BossMusic::Resolve() {
  return {rt::Sound_Find("bgm_murrik_phase_1"), rt::Sound_Find("bgm_murrik_phase_2")};
}

void BossMusic::StartPhaseOne() const { StartLooping(phase_1, kPhaseOnePriority); }
void BossMusic::StopPhaseOne() const { Stop(phase_1); }
void BossMusic::StartPhaseTwo() const { StartLooping(phase_2, kPhaseTwoPriority); }
void BossMusic::StopPhaseTwo() const { Stop(phase_2); }
bool BossMusic::IsPhaseTwoPlaying() const {
  return rt::Sound_Exists(phase_2) && rt::Audio_IsPlaying(phase_2);
}

}  // namespace hm
