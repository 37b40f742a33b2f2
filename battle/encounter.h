#pragma once
// Encounters: numbered descriptions of a battle (the enemies of the three slots, the menu
// narration, the music, flee and music pausing, and the entry animation), and the way into a
// battle from the field. The table lives from game start (Encounter_Init, called by the world)
// to game end.

#include <string>
#include <string_view>

namespace hm {

// Where the soul of the battle menu sits on the FIGHT button: the entry animation flies the
// soul there, so it ends where the battle begins.
constexpr double kEncounterSoulX = 48;
constexpr double kEncounterSoulY = 454;
// The music slot of the field, paused while a battle entered from it runs (when the
// encounter asks for it).
constexpr int kEncounterFieldMusicSlot = 0;

void Encounter_Init();
void Encounter_Uninit();
// Where a game defines its fixed encounters at start-up; empty in this game.
void Encounter_Custom();

// Replaces encounter `number` (0 or more; false otherwise) with these values.
bool Encounter_Set(int number, int enemy_0, int enemy_1, int enemy_2, std::string_view menu_dialog,
                   int bgm = -1, bool menu_mercy_flee_enabled = true, bool pause_bgm = true,
                   bool quick = false, double soul_x = kEncounterSoulX,
                   double soul_y = kEncounterSoulY);
bool Encounter_IsExists(int number);

// -1 for a missing entry, an invalid slot or a value that is no existing object type.
int Encounter_GetEnemy(int number, int slot);
std::string Encounter_GetMenuDialog(int number);  // ""
int Encounter_GetBGM(int number);                 // -1
// The stored flag; true for a missing entry (so a missing entry reads as quick, although
// Encounter_Set's own default for quick is false).
bool Encounter_IsPauseBGM(int number);
bool Encounter_IsMenuMercyFleeEnabled(int number);
bool Encounter_IsQuick(int number);
double Encounter_GetSoulX(int number);  // kEncounterSoulX
double Encounter_GetSoulY(int number);  // kEncounterSoulY

// Starts the battle of an existing encounter, with the entry animation when asked for and a
// field player exists; false with the debug line "Encounter ID <n> doesn't exists!" otherwise.
bool Encounter_Start(int number, bool animate = true, bool exclamation = true);

}  // namespace hm
