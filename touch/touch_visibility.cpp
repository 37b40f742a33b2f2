/*
 * One process-wide flag overrides the platform's answer; while it is unset, each query asks the
 * platform again.
 */
#include "touch/touch_visibility.h"

#include "runtime/input/input.h"

namespace hm {
namespace {

bool g_forced = false;

}  // namespace

void Touch_SetForced(bool forced) { g_forced = forced; }
bool Touch_IsForced() { return g_forced; }
bool Touch_IsShown() { return g_forced || rt::Touch_HasScreen(); }

}  // namespace hm
