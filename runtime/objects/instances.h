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
#include <type_traits>
#include <vector>

#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace rt {

constexpr int kAllInstances = -3;

// The instance as a T when its type is T's type or descends from it; nullptr otherwise, and
// for nullptr or a destroyed instance.
template <typename T>
T* Instance_Cast(Instance* inst) {
  if (!inst || !inst->alive()) return nullptr;
  if constexpr (std::is_same_v<T, Instance>) {
    return inst;
  } else {
    return ObjectType_IsA(inst->type_info(), T::kType) ? static_cast<T*>(inst) : nullptr;
  }
}
template <typename T>
const T* Instance_Cast(const Instance* inst) {
  return Instance_Cast<T>(const_cast<Instance*>(inst));
}

// Creates an instance of `type` at (x, y) and runs its create handler. nullptr for an
// unknown type.
Instance* Instance_Create(double x, double y, int type);
Instance* Instance_CreateDepth(double x, double y, double depth, int type);
// An instance of T's own type.
template <typename T>
T* Instance_Create(double x, double y) {
  return Instance_Cast<T>(Instance_Create(x, y, T::kType));
}
template <typename T>
T* Instance_CreateDepth(double x, double y, double depth) {
  return Instance_Cast<T>(Instance_CreateDepth(x, y, depth, T::kType));
}
// An instance of `type` seen as a T; nullptr (and nothing is created) when `type` is not a
// kind of T.
template <typename T>
T* Instance_Create(double x, double y, int type) {
  if (!ObjectType_IsA(type, T::kType)) return nullptr;
  return Instance_Cast<T>(Instance_Create(x, y, type));
}

// Runs the destroy handler (when `run_event`) and the clean-up handler, then removes the
// instance. Destroying an instance twice does nothing.
void Instance_Destroy(Instance* inst, bool run_event = true);
// Destroys every instance the selector names.
void Instance_DestroySelector(int selector, bool run_event = true);

// The live instance with this id, or nullptr.
Instance* Instance_Find(int id);
// The live instance with this id when it is a T, or nullptr.
template <typename T>
T* Instance_Find(int id) {
  return Instance_Cast<T>(Instance_Find(id));
}
bool Instance_Exists(int selector);
int Instance_Count(int selector);
// The n-th instance (0-based) in creation order, or nullptr.
Instance* Instance_Nth(int selector, int n);
inline Instance* Instance_First(int selector) { return Instance_Nth(selector, 0); }

// Runs a user event (0..15) on an instance, if it is alive. `other` is the event's partner
// (the instance that touched, asked or was hit), readable in the handler through
// Instance_EventOther; nested events each see their own.
void Instance_UserEvent(Instance* inst, int index, Instance* other = nullptr);
// The partner of the user event running now, or nullptr (none named, none running, or the
// partner was destroyed meanwhile).
Instance* Instance_EventOther();
template <typename T>
T* Instance_EventOther() {
  return Instance_Cast<T>(Instance_EventOther());
}

// A field that holds an instance: it keeps the id and reads nullptr once the instance is
// gone or when it is not a T, so a stale pointer can never be followed.
template <typename T = Instance>
class InstanceRef {
 public:
  InstanceRef() = default;
  InstanceRef(T* inst) : id_(inst ? inst->id() : kNoInstance) {}  // NOLINT: implicit by design
  static InstanceRef FromId(int id) {
    InstanceRef ref;
    ref.id_ = id;
    return ref;
  }

  T* get() const { return Instance_Find<T>(id_); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // The id held, whether or not the instance still lives (kNoInstance when empty).
  int id() const { return id_; }
  void reset() { id_ = kNoInstance; }
  bool operator==(const InstanceRef& other) const { return id_ == other.id_; }

 private:
  int id_ = kNoInstance;
};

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
