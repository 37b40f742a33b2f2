#include "runtime/base/function.h"

#include <string>
#include <unordered_map>

namespace rt {
namespace {

std::unordered_map<std::string, GameFunction>& Table() {
  static std::unordered_map<std::string, GameFunction> table;
  return table;
}

}  // namespace

void Function_Register(std::string_view name, GameFunction fn) { Table()[std::string(name)] = fn; }

bool Function_Exists(std::string_view name) { return Table().count(std::string(name)) > 0; }

bool Function_Call(std::string_view name, std::span<const Value> args, Value* result) {
  if (args.size() > static_cast<size_t>(kFunctionMaxArgs)) return false;
  auto found = Table().find(std::string(name));
  if (found == Table().end() || !found->second) return false;
  Value out = found->second(args);
  if (result) *result = std::move(out);
  return true;
}

}  // namespace rt
