/*
 * Defines the mode switches with their start values and registers their addresses, so access by
 * name reaches the same variables the C++ code uses.
 */
#include "core/globals.h"

#include "runtime/objects/globals.h"

namespace hm::global {

bool vanilla = false;
bool border = false;
bool debug = false;
bool _death_reset = true;

}  // namespace hm::global

namespace hm {

void Globals_Register() {
  rt::Global_Register("vanilla", &global::vanilla);
  rt::Global_Register("border", &global::border);
  rt::Global_Register("debug", &global::debug);
  rt::Global_Register("_death_reset", &global::_death_reset);
}

}  // namespace hm
