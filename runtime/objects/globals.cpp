/*
 * Maps names to doubles and bools that live elsewhere, and reads or writes them through the stored
 * pointers. Access by name looks up the slot and then goes the same way as access through a kept
 * slot.
 */
#include "runtime/objects/globals.h"

#include <string>
#include <variant>

#include "runtime/base/name_map.h"

namespace rt {

// Empty (std::monostate) while the name is unregistered.
struct GlobalSlot {
  std::variant<std::monostate, double*, bool*> storage;
};

namespace {

// Entries are emptied, never erased, so a slot's address stays valid for the whole run.
NameMap<GlobalSlot>& Table() {
  static NameMap<GlobalSlot> table;
  return table;
}

// A slot that was emptied counts as missing, though Global_FindSlot still returns it.
const GlobalSlot* Registered(std::string_view name) {
  const GlobalSlot* slot = Global_FindSlot(name);
  return slot && !std::holds_alternative<std::monostate>(slot->storage) ? slot : nullptr;
}

}  // namespace

// Registering a name again replaces the pointer in the same slot, so kept slots follow to the new
// storage. The storage must outlive its registration.
void Global_Register(std::string_view name, double* storage) {
  Table()[std::string(name)].storage = storage;
}
void Global_Register(std::string_view name, bool* storage) {
  Table()[std::string(name)].storage = storage;
}
// Uses find so that an unknown name adds no entry.
void Global_Unregister(std::string_view name) {
  auto found = Table().find(name);
  if (found != Table().end()) found->second.storage = std::monostate();
}
bool Global_Exists(std::string_view name) { return Registered(name) != nullptr; }

bool Global_Get(std::string_view name, double* out) { return Global_Get(Registered(name), out); }
bool Global_Set(std::string_view name, double value) { return Global_Set(Registered(name), value); }

const GlobalSlot* Global_FindSlot(std::string_view name) {
  auto found = Table().find(name);
  return found == Table().end() ? nullptr : &found->second;
}

bool Global_Get(const GlobalSlot* slot, double* out) {
  if (!slot) return false;
  if (double* const* d = std::get_if<double*>(&slot->storage)) {
    *out = **d;
    return true;
  }
  if (bool* const* b = std::get_if<bool*>(&slot->storage)) {
    *out = **b ? 1.0 : 0.0;
    return true;
  }
  return false;
}

bool Global_Set(const GlobalSlot* slot, double value) {
  if (!slot) return false;
  if (double* const* d = std::get_if<double*>(&slot->storage)) {
    **d = value;
    return true;
  }
  // Bools read as 1 or 0 and turn true from 0.5 up.
  if (bool* const* b = std::get_if<bool*>(&slot->storage)) {
    **b = value >= 0.5;
    return true;
  }
  return false;
}

}  // namespace rt
