/*
 * Reads and writes one instance field as a double, whatever its real type. `kind` decides which
 * pointer is used, so it must match the one that was set.
 */
#include "runtime/objects/field.h"

#include "runtime/objects/instance.h"

namespace rt {

double FieldAccess::Get(const Instance& inst) const {
  switch (kind) {
    case Kind::Double:
      return inst.*as_double;
    case Kind::Float:
      return inst.*as_float;
    case Kind::Int:
      return inst.*as_int;
    case Kind::Bool:
      return (inst.*as_bool) ? 1.0 : 0.0;
    case Kind::Property:
      return get(inst);
  }
  return 0;
}

void FieldAccess::Set(Instance& inst, double value) const {
  switch (kind) {
    case Kind::Double:
      inst.*as_double = value;
      break;
    case Kind::Float:
      inst.*as_float = static_cast<float>(value);
      break;
    case Kind::Int:
      // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
      inst.*as_int = static_cast<int>(value);
      break;
    case Kind::Bool:
      // A value moving gradually from 0 to 1 switches the flag on at 0.5.
      inst.*as_bool = value >= 0.5;
      break;
    case Kind::Property:
      set(inst, value);
      break;
  }
}

}  // namespace rt
