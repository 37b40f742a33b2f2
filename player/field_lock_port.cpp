/*
 * Relays lock changes to an installed callback and drops them while none is set.
 */
#include "player/field_lock_port.h"

namespace hm {
namespace {

FieldLockPort g_port;

}  // namespace

void FieldLockPort_Set(const FieldLockPort& port) { g_port = port; }

void FieldLock_Set(FieldLock lock, bool moveable) {
  if (g_port.set_lock) g_port.set_lock(lock, moveable);
}

}  // namespace hm
