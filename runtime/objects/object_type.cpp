/*
 * Holds the table of declared object types and answers questions about them by number, by name and
 * by ancestry. Registration copies the parent's fields and lineage into each new type, so later
 * lookups read one entry and never walk up the chain. That is why parents have to be registered
 * before their children. The field functions at the end go from an instance to its type's entry
 * and read or write through the accessor found there.
 */
#include "runtime/objects/object_type.h"

#include <algorithm>
#include <map>

#include "runtime/base/debug.h"

namespace rt {
namespace {

struct TypeTable {
  // Map nodes do not move when types are added, so the ObjectType pointers kept by instances stay
  // valid until the table is cleared.
  std::map<int, ObjectType> by_id;
  NameMap<int> by_name;
};

TypeTable& Types() {
  static TypeTable table;
  return table;
}

// The fields every instance has. Motion goes through the setters so the two forms of the
// motion vector stay consistent.
std::vector<NamedField> BuiltinFields() {
  std::vector<NamedField> fields;
  FieldList<Instance> f(&fields);
  RT_FIELDS(f, x, y, xprevious, yprevious, xstart, ystart, depth, visible, persistent, sprite_index,
            image_index, image_speed, image_xscale, image_yscale, image_angle, image_blend,
            image_alpha, mask_index, gravity, gravity_direction, friction);
  f.AddProperty(
       "speed", [](const Instance& i) { return i.speed(); },
       [](Instance& i, double v) { i.SetSpeed(v); })
      .AddProperty(
          "direction", [](const Instance& i) { return i.direction(); },
          [](Instance& i, double v) { i.SetDirection(v); })
      .AddProperty(
          "hspeed", [](const Instance& i) { return i.hspeed(); },
          [](Instance& i, double v) { i.SetHspeed(v); })
      .AddProperty(
          "vspeed", [](const Instance& i) { return i.vspeed(); },
          [](Instance& i, double v) { i.SetVspeed(v); });
  return fields;
}

}  // namespace

bool ObjectType_Register(int id, std::string_view name, int parent, InstanceFactory factory,
                         std::vector<NamedField> own_fields) {
  TypeTable& t = Types();
  std::string type_name(name);
  // Accepts numbers 1 to 100000, which keeps types apart from instance ids starting at 100001.
  // Nothing has been stored yet when a check fails.
  if (id <= 0 || id > kMaxTypeId || t.by_id.count(id) || t.by_name.count(type_name) ||
      (parent != kNoType && !t.by_id.count(parent)) || !factory) {
    Debug_Log("Object type " + type_name + " (" + std::to_string(id) + ") was not registered.");
    return false;
  }
  ObjectType type;
  type.id = id;
  type.name = type_name;
  type.parent = parent;
  type.factory = factory;
  type.own_fields = std::move(own_fields);
  type.lineage.push_back(id);
  if (parent == kNoType) {
    for (NamedField& f : BuiltinFields()) type.fields[f.name] = f.access;
  } else {
    const ObjectType& p = t.by_id.at(parent);
    type.fields = p.fields;
    // If type 7 has parent 3 with lineage {3}, its own becomes {7, 3}, and a child 9 of 7 gets {9,
    // 7, 3}.
    type.lineage.insert(type.lineage.end(), p.lineage.begin(), p.lineage.end());
  }
  // Comes last so that a field declared here replaces an inherited or built-in one of the same
  // name.
  for (const NamedField& f : type.own_fields) type.fields[f.name] = f.access;
  t.by_name[type_name] = id;
  t.by_id.emplace(id, std::move(type));
  return true;
}

void ObjectType_SetHandlesOutsideRoom(int id, bool handles) {
  auto found = Types().by_id.find(id);
  if (found != Types().by_id.end()) found->second.handles_outside_room = handles;
}

const ObjectType* ObjectType_Get(int id) {
  auto found = Types().by_id.find(id);
  return found == Types().by_id.end() ? nullptr : &found->second;
}

bool ObjectType_Exists(int id) { return ObjectType_Get(id) != nullptr; }

int ObjectType_Find(std::string_view name) {
  auto found = Types().by_name.find(name);
  return found == Types().by_name.end() ? kNoType : found->second;
}

const std::string& ObjectType_GetName(int id) {
  static const std::string kUnknown = "<undefined>";
  const ObjectType* t = ObjectType_Get(id);
  return t ? t->name : kUnknown;
}

int ObjectType_GetParent(int id) {
  const ObjectType* t = ObjectType_Get(id);
  return t ? t->parent : kNoType;
}

bool ObjectType_IsA(int type, int base) {
  const ObjectType* t = ObjectType_Get(type);
  return t && ObjectType_IsA(*t, base);
}

bool ObjectType_IsA(const ObjectType& type, int base) {
  // The list starts with the type itself, so a type counts as its own kind: with {9, 7, 3}, bases
  // 9, 7 and 3 match.
  return std::find(type.lineage.begin(), type.lineage.end(), base) != type.lineage.end();
}

std::vector<int> ObjectType_All() {
  std::vector<int> ids;
  for (const auto& [id, type] : Types().by_id) ids.push_back(id);
  return ids;
}

// Instances point at their type's entry, so destroy them before this call.
void ObjectType_ClearAll() {
  Types().by_id.clear();
  Types().by_name.clear();
}

const FieldAccess* Instance_FindField(const Instance& inst, std::string_view name) {
  const ObjectType& t = inst.type_info();
  auto found = t.fields.find(name);
  return found == t.fields.end() ? nullptr : &found->second;
}

bool Instance_HasField(const Instance& inst, std::string_view name) {
  return Instance_FindField(inst, name) != nullptr;
}

bool Instance_GetField(const Instance& inst, std::string_view name, double* out) {
  const FieldAccess* f = Instance_FindField(inst, name);
  // A missing field leaves *out untouched.
  if (!f) return false;
  *out = f->Get(inst);
  return true;
}

bool Instance_SetField(Instance& inst, std::string_view name, double value) {
  const FieldAccess* f = Instance_FindField(inst, name);
  if (!f) return false;
  // The built-in speed and direction names reach the motion setters here rather than a plain
  // member.
  f->Set(inst, value);
  return true;
}

}  // namespace rt
