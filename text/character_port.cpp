/*
 * Keeps one copy of the character port and one boss pose function; a later set replaces the
 * earlier one, and a pose sent while no function is set is dropped.
 */
#include "text/character_port.h"

namespace hm {
namespace {

CharacterPort g_characters;
void (*g_set_pose)(double pose) = nullptr;

}  // namespace

void CharacterPort_Set(const CharacterPort& port) { g_characters = port; }

const CharacterPort& CharacterPort_Get() { return g_characters; }

void BossPosePort_Set(void (*set_pose)(double pose)) { g_set_pose = set_pose; }

void BossPosePort_SetPose(double pose) {
  if (g_set_pose) g_set_pose(pose);
}

}  // namespace hm
