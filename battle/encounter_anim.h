#pragma once
// `encounter_anim`: the way into a battle from the field. The field player freezes, an
// exclamation mark shows over its head, the screen turns black around a copy of the player,
// the soul flashes three times over it and flies to its place on the battle menu, and then
// the battle room is entered under a fade from black. Everything is drawn in screen space
// (640 x 480), where one field pixel is two screen pixels. A quick encounter runs the flashes
// and the flight twice as fast.

#include "battle/encounter.h"
#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr double kEncounterAnimDepth = -300;

class encounter_anim : public rt::Instance {
 public:
  RT_OBJECT_TYPE(encounter_anim, rt::Instance, OBJ_ENCOUNTER_ANIM);
  // Set by Encounter_Start right after creation.
  int _encounter = -1;
  bool _exclam = true;
  bool _quick = false;
  double _soul_x = kEncounterSoulX, _soul_y = kEncounterSoulY;
  // What the screen shows.
  bool _draw_soul = false;
  double _draw_soul_x = 0, _draw_soul_y = 0;
  bool _draw_player = false;
  bool _draw_black = false;
  int _flash = 0;

  static void DeclareFields(rt::FieldList<encounter_anim>& fields);
  void OnCreate() override;
  void OnAlarm(int index) override;
  void OnCleanUp() override;
  void OnDraw() override {}
  void OnDrawGui() override;

 private:
  // Frames per flash, flight and wait in a normal encounter are twice a quick one's.
  int Pace() const { return _quick ? 1 : 2; }
  // The mark over the player, the black screen, the flashes and flight, the battle.
  enum class Phase { kMark, kBlack, kFlash, kEnter };
  void Next(Phase phase, int frames);
  void ShowMark();
  void BlackOut();
  void FlashOrFly();
  void EnterBattle();

  Phase phase_ = Phase::kMark;
  int sound_mark_ = -1, sound_flash_ = -1, sound_fly_ = -1;
};

}  // namespace hm
