/*
 * Keeps the table of room definitions and carries out changes from one room to another. Room_Goto,
 * Room_Restart and Game_Restart only record a request in the shared RoomState; at the end of the
 * frame the loop acts on it, through Room_Switch for the first two. Room_Switch runs the room end
 * handlers, stashes or destroys the room's instances and calls Room_Enter, which brings back a
 * stash or builds from the definition. There is one request slot, so the last goto or room restart
 * of a frame wins unless a game restart is pending.
 */
#include "runtime/rooms/room.h"

#include "runtime/base/debug.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/room_state.h"

namespace rt {

RoomState& RoomState::Get() {
  static RoomState state;
  return state;
}

bool Room_Register(RoomDef def) {
  RoomState& s = RoomState::Get();
  if (def.id < 0 || s.defs.count(def.id) || Room_Find(def.name) != kNoRoom) {
    Debug_Log("Room " + def.name + " (" + std::to_string(def.id) + ") was not registered.");
    return false;
  }
  // A separate copy, because Room_SetPersistent changes this map while the definition keeps the
  // value that Game_Launch restores.
  s.persistent[def.id] = def.persistent;
  s.defs.emplace(def.id, std::move(def));
  return true;
}

const RoomDef* Room_Get(int id) {
  auto found = RoomState::Get().defs.find(id);
  return found == RoomState::Get().defs.end() ? nullptr : &found->second;
}

bool Room_Exists(int id) { return Room_Get(id) != nullptr; }

bool Room_AddInstance(int id, RoomInstance instance) {
  auto found = RoomState::Get().defs.find(id);
  if (found == RoomState::Get().defs.end()) return false;
  found->second.instances.push_back(instance);
  return true;
}

bool Room_AddCreationCode(int id, std::function<void()> code) {
  auto found = RoomState::Get().defs.find(id);
  if (found == RoomState::Get().defs.end() || !code) return false;
  std::function<void()>& existing = found->second.creation_code;
  if (!existing) {
    existing = std::move(code);
  } else {
    // Wraps the code already there, so additions run in the order they were made: adding A, B and
    // C yields a function that runs A and B, then C.
    existing = [first = std::move(existing), then = std::move(code)] {
      first();
      then();
    };
  }
  return true;
}

int Room_Find(std::string_view name) {
  for (const auto& [id, def] : RoomState::Get().defs) {
    if (def.name == name) return id;
  }
  return kNoRoom;
}

const std::string& Room_GetName(int id) {
  static const std::string kNone = "<undefined>";
  const RoomDef* def = Room_Get(id);
  return def ? def->name : kNone;
}

// Replaces the whole state, including the current room and pending request. Stashed instances are
// freed here without their OnCleanUp handlers.
void Room_ClearAll() { RoomState::Get() = RoomState(); }

int Room_Current() { return RoomState::Get().current; }

int Room_Width() {
  const RoomDef* def = Room_Get(Room_Current());
  return def ? def->width : 640;
}

int Room_Height() {
  const RoomDef* def = Room_Get(Room_Current());
  return def ? def->height : 480;
}

bool Room_Goto(int id) {
  if (!Room_Exists(id)) return false;
  RoomState& s = RoomState::Get();
  // A game restart already asked for wins over any later room request in the same frame.
  if (s.request == RoomRequest::GameRestart) return true;
  s.request = RoomRequest::Goto;
  s.request_room = id;
  return true;
}

void Room_Restart() {
  RoomState& s = RoomState::Get();
  if (s.request == RoomRequest::GameRestart) return;
  s.request = RoomRequest::Restart;
  s.request_room = s.current;
}

void Game_Restart() { RoomState::Get().request = RoomRequest::GameRestart; }

void Game_End() { RoomState::Get().end_requested = true; }

bool Room_IsPersistent(int id) {
  auto found = RoomState::Get().persistent.find(id);
  return found != RoomState::Get().persistent.end() && found->second;
}

void Room_SetPersistent(int id, bool persistent) {
  if (Room_Exists(id)) RoomState::Get().persistent[id] = persistent;
}

void Room_Enter(int id, bool game_start) {
  RoomState& s = RoomState::Get();
  InstanceStore& store = InstanceStore::Get();
  s.current = id;
  auto stash = s.stashed.find(id);
  if (stash != s.stashed.end()) {
    // The stash is moved into the store and its entry erased, so a room's instances are never
    // owned by both. This path skips the initial instances and the creation code, but OnRoomStart
    // still runs below.
    store.Attach(std::move(stash->second));
    s.stashed.erase(stash);
  } else {
    // `at` throws for an unknown id; Room_Goto and Game_Launch check the id beforehand.
    const RoomDef& def = s.defs.at(id);
    for (const RoomInstance& ri : def.instances)
      Instance_CreateDepth(ri.x, ri.y, ri.depth, ri.type);
    if (def.creation_code) def.creation_code();
  }
  if (game_start) {
    // Runs once the room is fully built, so these handlers can find every initial instance and
    // whatever the creation code added.
    for (Instance* inst : Instances(kAllInstances)) inst->OnGameStart();
  }
  for (Instance* inst : Instances(kAllInstances)) inst->OnRoomStart();
}

void Room_DiscardStash(int id) {
  auto stash = RoomState::Get().stashed.find(id);
  if (stash == RoomState::Get().stashed.end()) return;
  // The handlers run for the whole stash before any of its instances is freed.
  for (auto& inst : stash->second) inst->OnCleanUp();
  RoomState::Get().stashed.erase(stash);
}

void Room_Switch(int id, bool rebuild) {
  RoomState& s = RoomState::Get();
  InstanceStore& store = InstanceStore::Get();
  for (Instance* inst : Instances(kAllInstances)) inst->OnRoomEnd();
  // Uses the current persistence, which may differ from the definition. A restart passes `rebuild`
  // and so never keeps the old instances.
  const bool keep = Room_IsPersistent(s.current) && !rebuild;
  if (keep) {
    // Persistent instances stay in the store and travel to the next room. Going to the current
    // room while it is persistent stashes its instances and takes them straight back in
    // Room_Enter.
    s.stashed[s.current] = store.Detach([](const Instance& i) { return !i.persistent; });
  } else {
    for (Instance* inst : Instances(kAllInstances)) {
      if (!inst->persistent) Instance_Destroy(inst, false);
    }
  }
  // Must come before Room_Enter, which would otherwise bring the stash back instead of building
  // the room anew.
  if (rebuild) Room_DiscardStash(id);
  store.Compact();
  Room_Enter(id, false);
}

}  // namespace rt
