#pragma once
// Object types: a stable number (stored in save files and demos: never 0, never reused or
// renumbered), a name, a parent and a factory. A type's class carries its identity, so the
// number, the name and the parent cannot disagree with the C++ class hierarchy:
//
//   class battle_bullet_bone : public battle_bullet {
//    public:
//     RT_OBJECT_TYPE(battle_bullet_bone, battle_bullet, OBJ_BONE);
//     ...
//   };
//   rt::ObjectType_Declare<battle_bullet_bone>();   // parents first
//
// The macro names the type after its class. ObjectType_Declare refuses at compile time a class
// that does not derive from its declared parent, whose parent is not itself a declared type,
// or that forgot the macro and would inherit its parent's identity.
// A type with a static `DeclareFields(rt::FieldList<T>&)` makes those fields reachable by name.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/base/name_map.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"

// Inside an object type's class: its own name, its parent class (rt::Instance for a base
// type) and its stable number.
#define RT_OBJECT_TYPE(self, parent, id) \
  using Self = self;                     \
  using Parent = parent;                 \
  static constexpr int kType = (id);     \
  static constexpr const char* kName = #self
// The same for a class whose type carries another name than the class (a test's stand-in for
// a type of another layer, say).
#define RT_OBJECT_TYPE_NAMED(self, parent, id, name) \
  using Self = self;                                 \
  using Parent = parent;                             \
  static constexpr int kType = (id);                 \
  static constexpr const char* kName = name

namespace rt {

constexpr int kNoType = -1;
// Type numbers live below the first instance id.
constexpr int kMaxTypeId = kFirstInstanceId - 1;

using InstanceFactory = std::unique_ptr<Instance> (*)();

struct ObjectType {
  int id = kNoType;
  std::string name;
  int parent = kNoType;
  InstanceFactory factory = nullptr;
  std::vector<NamedField> own_fields;
  // Built-in, inherited and own fields by name, filled at declaration.
  NameMap<FieldAccess> fields;
  // Whether the class overrides OnOutsideRoom; the frame loop tests the room bounds only then.
  bool handles_outside_room = false;
  // This type and every ancestor, nearest first; instances are listed under each.
  std::vector<int> lineage;
};

// Registers a type. Returns false (and a debug line) for an id of 0, a negative or too large
// id, an id or name already taken, or an unknown parent.
bool ObjectType_Register(int id, std::string_view name, int parent, InstanceFactory factory,
                         std::vector<NamedField> own_fields);
// Whether the frame loop tests the type's room bounds (ObjectType_Declare sets it).
void ObjectType_SetHandlesOutsideRoom(int id, bool handles);

// True for a class that declares its own identity with RT_OBJECT_TYPE, derives from its
// declared parent, and whose parent is rt::Instance or a declared type itself.
template <typename T>
constexpr bool ObjectType_IsWellFormed() {
  if constexpr (!requires {
                  typename T::Self;
                  typename T::Parent;
                  T::kType;
                  T::kName;
                }) {
    return false;
  } else {
    using P = typename T::Parent;
    if constexpr (!std::is_same_v<typename T::Self, T> || !std::is_base_of_v<Instance, T> ||
                  !std::is_base_of_v<P, T> || std::is_same_v<P, T>) {
      return false;
    } else if constexpr (std::is_same_v<P, Instance>) {
      return true;
    } else {
      if constexpr (ObjectType_IsWellFormed<P>()) {
        return P::kType != T::kType;
      } else {
        return false;
      }
    }
  }
}

// The parent's number of a well-formed type; kNoType for a base type.
template <typename T>
constexpr int ObjectType_ParentOf() {
  if constexpr (std::is_same_v<typename T::Parent, Instance>) {
    return kNoType;
  } else {
    return T::Parent::kType;
  }
}

// Whether class T replaces Instance::OnOutsideRoom, itself or through an ancestor (the member
// pointer then names that class instead of Instance).
template <typename T>
constexpr bool ObjectType_OverridesOutsideRoom() {
  return !std::is_same_v<decltype(&T::OnOutsideRoom), decltype(&Instance::OnOutsideRoom)>;
}

template <typename T>
bool ObjectType_Declare() {
  static_assert(ObjectType_IsWellFormed<T>(),
                "an object type's class needs RT_OBJECT_TYPE(self, parent, id) naming itself, "
                "must derive from that parent, and the parent must be rt::Instance or a "
                "declared type with another number");
  std::vector<NamedField> fields;
  if constexpr (requires(FieldList<T> & f) { T::DeclareFields(f); }) {
    FieldList<T> list(&fields);
    T::DeclareFields(list);
  }
  const bool ok = ObjectType_Register(
      T::kType, T::kName, ObjectType_ParentOf<T>(),
      []() -> std::unique_ptr<Instance> { return std::make_unique<T>(); }, std::move(fields));
  if (ok) ObjectType_SetHandlesOutsideRoom(T::kType, ObjectType_OverridesOutsideRoom<T>());
  return ok;
}

const ObjectType* ObjectType_Get(int id);
bool ObjectType_Exists(int id);
// Declares T unless a type with its number exists already: a layer's registration may run
// again (test fixtures register the game once per test) and share types with another layer.
template <typename T>
void ObjectType_DeclareOnce() {
  if (!ObjectType_Exists(T::kType)) ObjectType_Declare<T>();
}
int ObjectType_Find(std::string_view name);  // kNoType when unknown
const std::string& ObjectType_GetName(int id);
int ObjectType_GetParent(int id);  // kNoType for a base type or an unknown id
// True when `type` is `base` or descends from it.
bool ObjectType_IsA(int type, int base);
bool ObjectType_IsA(const ObjectType& type, int base);
// Every declared type number, ascending.
std::vector<int> ObjectType_All();
// Forgets every type (tests only).
void ObjectType_ClearAll();

// The accessor of a named field of the instance, or nullptr when it has none.
const FieldAccess* Instance_FindField(const Instance& inst, std::string_view name);
bool Instance_HasField(const Instance& inst, std::string_view name);
// Reads into `out`; false when the field is missing.
bool Instance_GetField(const Instance& inst, std::string_view name, double* out);
bool Instance_SetField(Instance& inst, std::string_view name, double value);

}  // namespace rt
