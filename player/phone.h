#pragma once
// The phone book: up to eight contacts in FLAG_STATIC (STATIC_PHONE_0 to STATIC_PHONE_7),
// packed to the front like the inventory and saved with the game. A contact is an object type
// descending from `phone`; calling it creates a transient instance of its type and runs its
// call event, which ends with the instance destroyed. Reading a contact's name creates and
// destroys an instance the same way, so a contact's create handler only sets its fields.
//
// Nothing in the game adds a contact, so the field menu shows no phone entry unless some
// content does. Every operation refuses an invalid place or type quietly: false, -1 or "".

#include <string>

#include "core/flag_slots.h"
#include "player/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

// The call (user event 0 of every contact).
constexpr int PHONE_EVENT_CALL = 0;

constexpr int kPhoneSlotCount = STATIC_PHONE_COUNT;

class phone : public rt::Instance {
 public:
  RT_OBJECT_TYPE(phone, rt::Instance, OBJ_PHONE);
  // The phone-book place the contact was called from, or -1.
  int _phone_slot = -1;
  std::string _name = "Phone";

  static void DeclareFields(rt::FieldList<phone>& fields);
  // The call does nothing more than end: a contact's own handler does its work first and runs
  // this last.
  void OnUserEvent(int index) override;
};

// True for an existing object type that is `phone` or has `phone` as its root ancestor.
bool Phone_IsValid(int type);
bool Phone_IsSlotValid(int place);  // 0 <= place < 8

// The contact in that place (-1 for an empty one), or -1 for an invalid place.
int Phone_Get(int place);
// How many places hold a valid contact.
int Phone_GetNumber();
// Writes a valid contact or -1 (empty) into a valid place, then compacts; false otherwise.
bool Phone_Set(int place, int type);
// Puts the contact in the first free place; false when eight are held or the type is invalid.
bool Phone_Add(int type);
// Empties a place holding a valid contact, then compacts; false otherwise.
bool Phone_Remove(int place);
// Compacts the phone book; true.
bool Phone_Update();

// The contact's `_name`; "" for an invalid type.
std::string Phone_GetName(int type);
// Runs `event` on a fresh instance of the contact called from `place` (-1: from nowhere; the
// place is only checked for range). False when the type is invalid or the place is neither
// valid nor -1.
bool Phone_CallEvent(int type, int event, int place = -1);

}  // namespace hm
