#pragma once
// A table of named things with numbers given in order of registration (0, 1, 2 ...).
// Sprites, sounds and fonts use it; their numbers are valid for one run only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/name_map.h"

namespace rt {

template <typename T>
class Registry {
 public:
  // Adds `item` under `name`, or replaces the item already there (keeping its number).
  int Add(std::string_view name, std::unique_ptr<T> item) {
    auto found = by_name_.find(name);
    if (found != by_name_.end()) {
      items_[found->second] = std::move(item);
      return found->second;
    }
    const int id = static_cast<int>(items_.size());
    items_.push_back(std::move(item));
    names_.emplace_back(name);
    by_name_.emplace(std::string(name), id);
    return id;
  }

  // -1 when no item has that name.
  int Find(std::string_view name) const {
    auto found = by_name_.find(name);
    return found == by_name_.end() ? -1 : found->second;
  }

  T* Get(int id) const { return Valid(id) ? items_[static_cast<size_t>(id)].get() : nullptr; }
  T* Get(std::string_view name) const { return Get(Find(name)); }

  bool Valid(int id) const {
    return id >= 0 && id < static_cast<int>(items_.size()) && items_[static_cast<size_t>(id)];
  }
  const std::string& Name(int id) const {
    static const std::string kNone;
    return id >= 0 && id < static_cast<int>(names_.size()) ? names_[static_cast<size_t>(id)]
                                                           : kNone;
  }
  int Count() const { return static_cast<int>(items_.size()); }

  // Drops the item but keeps its name and number reserved, so later lookups fail cleanly.
  void Remove(int id) {
    if (Valid(id)) items_[static_cast<size_t>(id)].reset();
  }

  void Clear() {
    items_.clear();
    names_.clear();
    by_name_.clear();
  }

 private:
  std::vector<std::unique_ptr<T>> items_;
  std::vector<std::string> names_;
  NameMap<int> by_name_;
};

}  // namespace rt
