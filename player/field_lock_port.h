#pragma once
// The player character's locks that the field screens hold while they are open. The player
// character is an overworld type, in a layer above this one, so the overworld fills the port
// when it registers; while it is empty the screens freeze nothing.
//
//   FieldLockPort_Set({.set_lock = &SetFieldLock});   // in the overworld's registration
//
// The general `moveable` flag, which the box screen gives back when it closes, and the player
// instance itself go through the text layer's character port.

namespace hm {

enum class FieldLock { kMenu, kSave, kBox };

struct FieldLockPort {
  // true: that screen no longer holds the player.
  void (*set_lock)(FieldLock lock, bool moveable) = nullptr;
};

void FieldLockPort_Set(const FieldLockPort& port);
// Sets the lock through the port; nothing while it is empty.
void FieldLock_Set(FieldLock lock, bool moveable);

}  // namespace hm
