#pragma once
// Modules of the layers above core that the world starts, steps in its fixed order and
// releases: core cannot call up into them, so each layer hands its functions over when it is
// registered, and the world calls whatever is there at the places its start-up order names.
// A module that was never handed over is skipped.

namespace hm {

enum class WorldModule {
  kLang,       // language packs
  kEncounter,  // encounters
  kDialog,     // the dialog queue
  kDemo,       // demo recording and playback
  kCount,
};

void World_SetModule(WorldModule module, void (*init)(), void (*uninit)());
void World_InitModule(WorldModule module);
void World_UninitModule(WorldModule module);

// The object types the world creates at start-up after its own camera, fader and border, in
// this order.
enum class WorldService { kClosedCaptions, kTouchControls, kCount };
void World_SetService(WorldService service, int object_type);
// The type handed over, or -1.
int World_GetService(WorldService service);

// Fills the new-game inventory (items live above core); called at the end of Flag_Custom.
void World_SetStartingInventory(void (*add_items)());
void World_AddStartingInventory();

// The aim object type FIGHT creates (the knife, a battle type) that Flag_Custom writes into a
// new game; -1 until the battle layer hands it over.
void World_SetStartingFightObject(int object_type);
int World_GetStartingFightObject();

// The room the world goes to at the end of every start (a restart included): room_logo
// unless the program names another (`--room`). An unknown room is refused (false) and the
// start room stays as it was.
bool World_SetStartRoom(int room);
int World_GetStartRoom();

}  // namespace hm
