#include "runtime/objects/globals.h"

#include <string>
#include <unordered_map>
#include <variant>

namespace rt {
namespace {

using Storage = std::variant<double*, bool*>;

std::unordered_map<std::string, Storage>& Table() {
  static std::unordered_map<std::string, Storage> table;
  return table;
}

}  // namespace

void Global_Register(std::string_view name, double* storage) {
  Table()[std::string(name)] = storage;
}
void Global_Register(std::string_view name, bool* storage) { Table()[std::string(name)] = storage; }
void Global_Unregister(std::string_view name) { Table().erase(std::string(name)); }
bool Global_Exists(std::string_view name) { return Table().count(std::string(name)) > 0; }

bool Global_Get(std::string_view name, double* out) {
  auto found = Table().find(std::string(name));
  if (found == Table().end()) return false;
  if (double* const* d = std::get_if<double*>(&found->second)) {
    *out = **d;
  } else {
    *out = *std::get<bool*>(found->second) ? 1.0 : 0.0;
  }
  return true;
}

bool Global_Set(std::string_view name, double value) {
  auto found = Table().find(std::string(name));
  if (found == Table().end()) return false;
  if (double* const* d = std::get_if<double*>(&found->second)) {
    **d = value;
  } else {
    *std::get<bool*>(found->second) = value >= 0.5;
  }
  return true;
}

}  // namespace rt
