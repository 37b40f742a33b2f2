#pragma once
// `logo`: the logo screen in `room_logo`, the first room after start-up and the one a battle
// returns to. It shows the logo, a credit line and the three start options, toggled by F1
// (the vanilla variant of the boss), F2 (the screen border) and F3 (Russian); after 200
// frames it also shows the confirm hint. Confirm, with or without the hint, sets up the boss
// encounter 0 in the variant chosen so far, loads the language pack chosen so far and enters
// `room_battle`. Confirm is handled before the function keys of the same frame, so a key
// pressed together with confirm only takes effect for the next visit.
//
// Every visit starts with the border and the boss's debug numbers off; the vanilla variant and
// the language stay as they were.

#include "frontend/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

// Frames before the confirm hint shows.
constexpr int kLogoHintFrames = 200;
// The boss fight's menu narration, one per pack; written here rather than in the packs.
inline constexpr const char* kLogoNarrationEnglish = "* Murrik is standing on your way.";
inline constexpr const char* kLogoNarrationRussian = "* Муррик стоит у тебя на пути.";
// The credit line above the logo.
inline constexpr const char* kLogoCredit = "HOLLOWMERE - BY THE HOLLOWMERE DEVELOPERS";

class logo : public rt::Instance {
 public:
  RT_OBJECT_TYPE(logo, rt::Instance, OBJ_LOGO);
  bool _hint = false;  // the confirm hint is shown

  static void DeclareFields(rt::FieldList<logo>& fields);

  void OnCreate() override;
  void OnAlarm(int index) override;
  void OnStep() override;
  void OnDraw() override {}
  void OnDrawGui() override;

 private:
  void StartBattle();
  void ReadOptionKeys();

  // Resolved at creation.
  int _sprite = -1;
  int _font = -1;
};

}  // namespace hm
