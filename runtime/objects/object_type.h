#pragma once
// Object types: a stable number (stored in save files and demos: never 0, never reused or
// renumbered), a name, a parent and a factory. Types are declared in code, parents first:
//
//   rt::ObjectType_Declare<battle_board>(OBJ_BATTLE_BOARD, "battle_board");
//   rt::ObjectType_Declare<battle_bullet_bone>(OBJ_BONE, "battle_bullet_bone", OBJ_BULLET);
//
// A type with a static `DeclareFields(rt::FieldList<T>&)` makes those fields reachable by name.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"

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
  std::unordered_map<std::string, FieldAccess> fields;
  // This type and every ancestor, nearest first; instances are listed under each.
  std::vector<int> lineage;
};

// Registers a type. Returns false (and a debug line) for an id of 0, a negative or too large
// id, an id or name already taken, or an unknown parent.
bool ObjectType_Register(int id, std::string_view name, int parent, InstanceFactory factory,
                         std::vector<NamedField> own_fields);

template <typename T>
bool ObjectType_Declare(int id, std::string_view name, int parent = kNoType) {
  std::vector<NamedField> fields;
  if constexpr (requires(FieldList<T> & f) { T::DeclareFields(f); }) {
    FieldList<T> list(&fields);
    T::DeclareFields(list);
  }
  return ObjectType_Register(
      id, name, parent, []() -> std::unique_ptr<Instance> { return std::make_unique<T>(); },
      std::move(fields));
}

const ObjectType* ObjectType_Get(int id);
bool ObjectType_Exists(int id);
int ObjectType_Find(std::string_view name);  // kNoType when unknown
const std::string& ObjectType_GetName(int id);
int ObjectType_GetParent(int id);  // kNoType for a base type or an unknown id
// True when `type` is `base` or descends from it.
bool ObjectType_IsA(int type, int base);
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
