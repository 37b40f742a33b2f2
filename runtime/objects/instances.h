#pragma once
// The live instances of the current room (and the persistent ones): creation, destruction,
// lookup and enumeration. Enumeration is in creation order and includes instances of derived
// types. Instances created during an enumeration are not visited by it; destroyed ones are
// skipped at once and freed at the end of the frame, so pointers stay valid within a frame.
//
// Many functions take a selector: a number of kFirstInstanceId or more is an instance id,
// kAllInstances is every instance, anything else an object type.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace rt {

constexpr int kAllInstances = -3;

// Creates an instance of `type` at (x, y) and runs its create handler. nullptr for an
// unknown type.
Instance* Instance_Create(double x, double y, int type);
Instance* Instance_CreateDepth(double x, double y, double depth, int type);
template <typename T>
T* Instance_Create(double x, double y, int type) {
  return static_cast<T*>(Instance_Create(x, y, type));
}

// Runs the destroy handler (when `run_event`) and the clean-up handler, then removes the
// instance. Destroying an instance twice does nothing.
void Instance_Destroy(Instance* inst, bool run_event = true);
// Destroys every instance the selector names.
void Instance_DestroySelector(int selector, bool run_event = true);

// The live instance with this id, or nullptr.
Instance* Instance_Find(int id);
template <typename T>
T* Instance_Find(int id) {
  return static_cast<T*>(Instance_Find(id));
}
bool Instance_Exists(int selector);
int Instance_Count(int selector);
// The n-th instance (0-based) in creation order, or nullptr.
Instance* Instance_Nth(int selector, int n);
inline Instance* Instance_First(int selector) { return Instance_Nth(selector, 0); }

// Runs a user event (0..15) on an instance, if it is alive.
void Instance_UserEvent(Instance* inst, int index);

// Iterates the instances a selector names: for (Instance* i : Instances(OBJ_BULLET)) { ... }
class InstanceRange {
 public:
  explicit InstanceRange(int selector);
  ~InstanceRange();
  InstanceRange(const InstanceRange&) = delete;
  InstanceRange& operator=(const InstanceRange&) = delete;

  // Reads the list by index, so instances created meanwhile (which may move the list's
  // storage) cannot invalidate it; a single instance is read without any list.
  class iterator {
   public:
    iterator(const InstanceRange* range, size_t index);
    Instance* operator*() const { return range_->At(index_); }
    iterator& operator++();
    bool operator!=(const iterator& other) const { return index_ != other.index_; }

   private:
    void SkipDead();
    const InstanceRange* range_;
    size_t index_;
  };
  iterator begin() const { return iterator(this, 0); }
  iterator end() const { return iterator(this, end_); }

 private:
  Instance* At(size_t i) const { return list_ ? (*list_)[i] : single_; }
  const std::vector<Instance*>* list_ = nullptr;  // null when the selector is one instance
  Instance* single_ = nullptr;
  size_t end_ = 0;
};
inline InstanceRange Instances(int selector) { return InstanceRange(selector); }

// Store internals used by the rooms and the frame loop.
struct InstanceStore {
  std::vector<std::unique_ptr<Instance>> owned;             // creation order
  std::vector<Instance*> all;                               // same order, raw
  std::unordered_map<int, Instance*> by_id;                 // live instances only
  std::unordered_map<int, std::vector<Instance*>> by_type;  // type and every ancestor
  int next_id = kFirstInstanceId;
  uint64_t next_serial = 1;
  int iterating = 0;
  bool has_dead = false;

  static InstanceStore& Get();
  // Frees destroyed instances, unless an enumeration is running.
  void Compact();
  // Takes instances out of the store without running any handler (persistent rooms).
  std::vector<std::unique_ptr<Instance>> Detach(const std::function<bool(const Instance&)>& which);
  // Puts detached instances back, keeping their ids.
  void Attach(std::vector<std::unique_ptr<Instance>> instances);
  // Destroys everything without handlers; used only when the whole runtime resets.
  void Reset();

  // The list for a selector (an empty one for unknown types).
  const std::vector<Instance*>& ListFor(int selector);
  void Index(Instance* inst);
};

}  // namespace rt
