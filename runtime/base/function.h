#pragma once
// Game functions callable by name with up to 15 arguments of number, string or boolean kind
// (the typer's `script` command calls them this way).

#include <span>
#include <string_view>

#include "runtime/base/value.h"

namespace rt {

constexpr int kFunctionMaxArgs = 15;

using GameFunction = Value (*)(std::span<const Value> args);

// Registers (or replaces) the function under `name`.
void Function_Register(std::string_view name, GameFunction fn);
bool Function_Exists(std::string_view name);
// Calls the named function. Returns false and leaves `result` alone when the name is unknown
// or more than kFunctionMaxArgs arguments are given.
bool Function_Call(std::string_view name, std::span<const Value> args, Value* result = nullptr);

}  // namespace rt
