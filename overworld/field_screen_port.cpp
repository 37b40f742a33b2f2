/*
 * Holds one program-wide copy of the screen openers; setting it replaces both entries together.
 */
#include "overworld/field_screen_port.h"

namespace hm {
namespace {

FieldScreenPort g_screens;

}  // namespace

void FieldScreenPort_Set(const FieldScreenPort& port) { g_screens = port; }

const FieldScreenPort& FieldScreenPort_Get() { return g_screens; }

}  // namespace hm
