/*
 * Keeps what the higher layers hand over, in tables and variables that the world reads at start-up
 * and exit. A later registration replaces the earlier one, and it takes effect only if made before
 * the world reaches the matching call. Null functions are skipped, and -1 stands for an object
 * type not handed over.
 */
#include "core/world_modules.h"

#include <array>
#include <cstddef>

#include "core/room_ids.h"
#include "runtime/rooms/room.h"

namespace hm {
namespace {

struct ModuleFunctions {
  void (*init)() = nullptr;
  void (*uninit)() = nullptr;
};

std::array<ModuleFunctions, static_cast<std::size_t>(WorldModule::kCount)> g_modules;
// Filled with -1 because the world creates an instance for every service number of 0 or more, so
// zeroed entries would count as types.
std::array<int, static_cast<std::size_t>(WorldService::kCount)> g_services = [] {
  std::array<int, static_cast<std::size_t>(WorldService::kCount)> none;
  none.fill(-1);
  return none;
}();
void (*g_starting_inventory)() = nullptr;
int g_starting_fight_object = -1;
int g_start_room = ROOM_LOGO;

}  // namespace

// Pass a real module, not kCount: the table has kCount entries (indices 0 to 3) and the index is
// not checked.
void World_SetModule(WorldModule module, void (*init)(), void (*uninit)()) {
  g_modules[static_cast<std::size_t>(module)] = {init, uninit};
}

void World_InitModule(WorldModule module) {
  if (auto init = g_modules[static_cast<std::size_t>(module)].init) init();
}

void World_UninitModule(WorldModule module) {
  if (auto uninit = g_modules[static_cast<std::size_t>(module)].uninit) uninit();
}

void World_SetService(WorldService service, int object_type) {
  g_services[static_cast<std::size_t>(service)] = object_type;
}

int World_GetService(WorldService service) { return g_services[static_cast<std::size_t>(service)]; }

void World_SetStartingInventory(void (*add_items)()) { g_starting_inventory = add_items; }

void World_AddStartingInventory() {
  if (g_starting_inventory) g_starting_inventory();
}

void World_SetStartingFightObject(int object_type) { g_starting_fight_object = object_type; }

int World_GetStartingFightObject() { return g_starting_fight_object; }

bool World_SetStartRoom(int room) {
  // The room must be registered already, so call this after Rooms_Register.
  if (!rt::Room_Exists(room)) return false;
  g_start_room = room;
  return true;
}

int World_GetStartRoom() { return g_start_room; }

}  // namespace hm
