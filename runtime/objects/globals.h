#pragma once
// Global numeric variables reachable by name (the global scope is a tween target like an
// instance). Modules register the variables they own; the storage stays theirs.

#include <string_view>

namespace rt {

// The selector meaning "the global scope" wherever instances or types are accepted.
constexpr int kGlobalScope = -5;

void Global_Register(std::string_view name, double* storage);
void Global_Register(std::string_view name, bool* storage);
void Global_Unregister(std::string_view name);
bool Global_Exists(std::string_view name);
// False when no such global is registered.
bool Global_Get(std::string_view name, double* out);
bool Global_Set(std::string_view name, double value);

// A name's place in the table, for a writer that runs every frame (a tween): found once, it
// stays valid for the whole run. Unregistering the name empties it and registering the name
// again fills it. nullptr for a name never registered.
struct GlobalSlot;
const GlobalSlot* Global_FindSlot(std::string_view name);
// Through a slot; false when it is null or its name is not registered now.
bool Global_Get(const GlobalSlot* slot, double* out);
bool Global_Set(const GlobalSlot* slot, double value);

}  // namespace rt
