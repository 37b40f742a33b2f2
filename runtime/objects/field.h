#pragma once
// Numeric fields addressed by name ("x", "image_alpha", "_aim_x", "up"). Every object type
// lists its own fields once; the runtime merges them with the built-in ones so tweens, the
// typer and tests can read and write any of them by name, and can tell when a name is missing.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rt {

class Instance;

// How to reach one field of an instance. Plain members are reached through a member pointer
// cast to the base class (valid because the accessor is only used on instances of the type
// that declared it); fields with side effects (speed, direction) go through functions.
struct FieldAccess {
  enum class Kind { Double, Float, Int, Bool, Property };
  Kind kind = Kind::Double;
  double Instance::*as_double = nullptr;
  float Instance::*as_float = nullptr;
  int Instance::*as_int = nullptr;
  bool Instance::*as_bool = nullptr;
  double (*get)(const Instance&) = nullptr;
  void (*set)(Instance&, double) = nullptr;

  double Get(const Instance& inst) const;
  void Set(Instance& inst, double value) const;
};

struct NamedField {
  std::string name;
  FieldAccess access;
};

// Collects the fields of type T in T's `DeclareFields`. A member reached by its own name is
// listed once with RT_FIELDS; a field whose name is not a C++ identifier ("move[90]") or that
// needs a getter and a setter is added by hand:
//   RT_FIELDS(fields, up, down, left, right);
//   fields.AddProperty("move[90]", ...);
template <typename T>
class FieldList {
 public:
  using Type = T;
  explicit FieldList(std::vector<NamedField>* out) : out_(out) {}

  // A plain member of type double, float, int or bool.
  template <typename M>
  FieldList& Add(std::string_view name, M T::*member) {
    FieldAccess a;
    if constexpr (std::is_same_v<M, double>) {
      a.kind = FieldAccess::Kind::Double;
      a.as_double = static_cast<double Instance::*>(member);
    } else if constexpr (std::is_same_v<M, float>) {
      a.kind = FieldAccess::Kind::Float;
      a.as_float = static_cast<float Instance::*>(member);
    } else if constexpr (std::is_same_v<M, int>) {
      a.kind = FieldAccess::Kind::Int;
      a.as_int = static_cast<int Instance::*>(member);
    } else {
      static_assert(std::is_same_v<M, bool>, "fields by name are double, float, int or bool");
      a.kind = FieldAccess::Kind::Bool;
      a.as_bool = static_cast<bool Instance::*>(member);
    }
    return Push(name, a);
  }
  FieldList& AddProperty(std::string_view name, double (*get)(const Instance&),
                         void (*set)(Instance&, double)) {
    FieldAccess a;
    a.kind = FieldAccess::Kind::Property;
    a.get = get;
    a.set = set;
    return Push(name, a);
  }

 private:
  FieldList& Push(std::string_view name, const FieldAccess& a) {
    out_->push_back({std::string(name), a});
    return *this;
  }
  std::vector<NamedField>* out_;
};

}  // namespace rt

// RT_FIELDS(list, a, b, c) (up to 250 members) adds the members a, b and c of the list's type under
// their own names.
#define RT_FIELD_ONE_(list, member) \
  (list).Add(#member, &std::remove_reference_t<decltype(list)>::Type::member);
#define RT_PARENS_ ()
#define RT_EXPAND_(...) RT_EXPAND4_(RT_EXPAND4_(RT_EXPAND4_(RT_EXPAND4_(__VA_ARGS__))))
#define RT_EXPAND4_(...) RT_EXPAND3_(RT_EXPAND3_(RT_EXPAND3_(RT_EXPAND3_(__VA_ARGS__))))
#define RT_EXPAND3_(...) RT_EXPAND2_(RT_EXPAND2_(RT_EXPAND2_(RT_EXPAND2_(__VA_ARGS__))))
#define RT_EXPAND2_(...) RT_EXPAND1_(RT_EXPAND1_(RT_EXPAND1_(RT_EXPAND1_(__VA_ARGS__))))
#define RT_EXPAND1_(...) __VA_ARGS__
#define RT_FOR_EACH_FIELD_(list, member, ...) \
  RT_FIELD_ONE_(list, member)                 \
  __VA_OPT__(RT_FOR_EACH_FIELD_AGAIN_ RT_PARENS_(list, __VA_ARGS__))
#define RT_FOR_EACH_FIELD_AGAIN_() RT_FOR_EACH_FIELD_
#define RT_FIELDS(list, ...) __VA_OPT__(RT_EXPAND_(RT_FOR_EACH_FIELD_(list, __VA_ARGS__)))
