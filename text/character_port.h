#pragma once
// What the text layer drives of the characters and the boss, which live in the layers above
// it (overworld, boss): the typer's character, player and pose commands, its talking links,
// and the dialog box's placement and movement lock. Those layers fill the port when they
// register; every entry left empty makes its command do nothing.
//
//   CharacterPort_Set({.set_dir = &Char_SetDir, ...});   // in the overworld's registration
//   BossPosePort_Set(&Boss_SetPose);                      // in the boss layer's registration

#include "runtime/objects/instance.h"

namespace hm {

struct CharacterPort {
  // Characters are addressed by their character id (several may share one).
  void (*set_dir)(double char_id, double dir) = nullptr;
  // The requested movement toward `dir`: 0, 90, 180 or 270 (the typer passes no other).
  void (*set_move)(double char_id, double dir, double amount) = nullptr;
  void (*set_talking)(double char_id, bool talking) = nullptr;
  // The player character: the typer's `moveable` command, and the dialog box's lock while a
  // box is open (true again when it closes).
  void (*set_player_moveable)(double value) = nullptr;
  void (*set_player_dialog_lock)(bool moveable) = nullptr;
  // The player's freeze while an encounter's entry animation runs (`_moveable_encounter`).
  void (*set_player_encounter_lock)(bool moveable) = nullptr;
  // The player character instance (for the dialog box's placement), or nullptr.
  rt::Instance* (*player)() = nullptr;
};

void CharacterPort_Set(const CharacterPort& port);
const CharacterPort& CharacterPort_Get();

// Sets the pose of the boss of the current variant (the typer's pose command).
void BossPosePort_Set(void (*set_pose)(double pose));
void BossPosePort_SetPose(double pose);

}  // namespace hm
