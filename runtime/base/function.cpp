/*
 * Maps names to plain function pointers; registering a name again overwrites its entry, and a call
 * copies out the result only if the caller asked for it.
 */
#include "runtime/base/function.h"

#include <string>

#include "runtime/base/name_map.h"

namespace rt {
namespace {

NameMap<GameFunction>& Table() {
  static NameMap<GameFunction> table;
  return table;
}

}  // namespace

void Function_Register(std::string_view name, GameFunction fn) { Table()[std::string(name)] = fn; }

bool Function_Exists(std::string_view name) { return Table().contains(name); }

bool Function_Call(std::string_view name, std::span<const Value> args, Value* result) {
  if (args.size() > static_cast<size_t>(kFunctionMaxArgs)) return false;
  auto found = Table().find(name);
  // A name registered with a null pointer exists, yet calling it fails.
  if (found == Table().end() || !found->second) return false;
  Value out = found->second(args);
  if (result) *result = std::move(out);
  return true;
}

}  // namespace rt
