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

}  // namespace rt
