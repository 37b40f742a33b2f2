#pragma once
// The boss's speeches: which one is said at the turn preparation of each story step, its text
// in the loaded language pack, and where its bubble goes. Steps 0 to 37 have a speech; step 38
// is the ending and has none.
//
// Step 0 is said whenever the story stands there (the first enemy turn), step 1 only after a
// FIGHT that dealt damage, every later step after any FIGHT (`talking`). Step 16 has one text
// for each weapon, chosen by the weapon's aim object that still exists then; with none of the
// four it says nothing.

#include <string>

#include "text/lang_keys.h"

namespace hm {

struct BossVariant;

constexpr int kBossSpeechSteps = kLangBossSpeechCount;
// The weapon speech, which also starts the sweat; the one whose bubble ends the first theme;
// the farewell.
constexpr int kBossStepWeapon = kLangBossWeaponStep;
constexpr int kBossStepPhaseOneEnd = 17;
constexpr int kBossStepFarewell = 37;
// The step from which the second theme plays, and the ending.
constexpr int kBossStepPhaseTwo = 18;
constexpr int kBossStepEnding = kBossSpeechSteps;

// Whether the speech of `step` is said now, given that the player chose FIGHT in the last menu
// (`talking`) and that FIGHT's damage (-1 for a miss).
bool BossSpeech_IsDue(int step, bool talking, int fight_damage);
// The speech of `step` from the loaded pack (the key itself when the pack lacks it, so a
// broken pack still shows where the text belongs); "" when the step says nothing.
std::string BossSpeech_Text(int step);
// How far below the boss the bubble's point lies for `step`.
double BossSpeech_BubbleDy(const BossVariant& v, int step, bool russian);

// The ACT check text and the boss's answer to a flight, from the loaded pack.
std::string BossSpeech_CheckText();
std::string BossSpeech_FleeReply();

}  // namespace hm
