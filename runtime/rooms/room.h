#pragma once
// Rooms: numbered places holding instances. A room is entered from its definition (initial
// instances, then its creation code) unless it is persistent and was left before, in which
// case its instances come back as they were. Going to a room, restarting it and restarting
// the game are requests that take effect at the end of the current frame.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

constexpr int kNoRoom = -1;

struct RoomInstance {
  int type = 0;
  double x = 0, y = 0;
  double depth = 0;
};

struct RoomDef {
  int id = kNoRoom;
  std::string name;
  int width = 640;
  int height = 480;
  bool persistent = false;
  std::vector<RoomInstance> instances;
  std::function<void()> creation_code;
};

// Registers a room; false (with a debug line) for a negative id or an id or name in use.
bool Room_Register(RoomDef def);
const RoomDef* Room_Get(int id);
// Later layers fill rooms that a lower layer registered: an initial instance, or creation
// code that runs after the code already there. False for an unknown room.
bool Room_AddInstance(int id, RoomInstance instance);
bool Room_AddCreationCode(int id, std::function<void()> code);
bool Room_Exists(int id);
int Room_Find(std::string_view name);  // kNoRoom when unknown
const std::string& Room_GetName(int id);
// Forgets every room (tests only).
void Room_ClearAll();

// The room being played; kNoRoom before the game is launched.
int Room_Current();
int Room_Width();
int Room_Height();

// Requests; false for an unknown room.
bool Room_Goto(int id);
void Room_Restart();
void Game_Restart();
// Asks the frame loop to stop after this frame.
void Game_End();

// A room's persistence can change while the game runs (a battle marks the room it was
// entered from). Restarting the game restores every room's definition.
bool Room_IsPersistent(int id);
void Room_SetPersistent(int id, bool persistent);

}  // namespace rt
