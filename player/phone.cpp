// The base contact, the phone book's places, and the transient instances that names and calls
// are read through.

#include "player/phone.h"

#include "core/object.h"
#include "player/stored_list.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

// The first flag slot, the number of places and the validity test through which the phone book
// shares the inventory's list code.
constexpr StoredList kPhoneBook = {STATIC_PHONE_0, kPhoneSlotCount, &Phone_IsValid};

phone* CreateInstance(int type) { return rt::Instance_Create<phone>(0, 0, type); }

}  // namespace

void phone::DeclareFields(rt::FieldList<phone>& fields) { RT_FIELDS(fields, _phone_slot); }

void phone::OnUserEvent(int index) {
  if (index == PHONE_EVENT_CALL) rt::Instance_Destroy(this);
}

// The existence test comes first, so a number that names no type never reaches the ancestor
// lookup. The base type is compared separately from its descendants.
bool Phone_IsValid(int type) {
  if (!rt::ObjectType_Exists(type)) return false;
  return type == OBJ_PHONE || Object_GetBaseParent(type) == OBJ_PHONE;
}

bool Phone_IsSlotValid(int place) { return StoredList_IsPlaceValid(kPhoneBook, place); }

int Phone_Get(int place) { return StoredList_Get(kPhoneBook, place); }

int Phone_GetNumber() { return StoredList_Count(kPhoneBook); }

bool Phone_Set(int place, int type) { return StoredList_Set(kPhoneBook, place, type); }

bool Phone_Add(int type) { return StoredList_Add(kPhoneBook, type); }

bool Phone_Remove(int place) { return StoredList_Remove(kPhoneBook, place); }

bool Phone_Update() { return StoredList_Compact(kPhoneBook); }

std::string Phone_GetName(int type) {
  if (!Phone_IsValid(type)) return "";
  phone* contact = CreateInstance(type);
  if (!contact) return "";
  // Copied before the destroy, because the string belongs to the instance.
  std::string name = contact->_name;
  rt::Instance_Destroy(contact);
  return name;
}

bool Phone_CallEvent(int type, int event, int place) {
  // Place -1 passes and 8 fails; an empty place within range passes too, since its content is not
  // read.
  if (!Phone_IsValid(type) || !(place == -1 || Phone_IsSlotValid(place))) return false;
  phone* contact = CreateInstance(type);
  if (!contact) return false;
  // Set after creation and before the event, so the contact's event handler can read the place,
  // while its create handler still sees -1.
  contact->_phone_slot = place;
  // The handler may destroy the contact, so the raw pointer must not be used after the event. The
  // reference tells whether the instance is still there: after event 0 the base handler has ended
  // it and nothing is left to destroy.
  const rt::InstanceRef<phone> instance(contact);
  rt::Instance_UserEvent(contact, event);
  // The call destroys the instance; any other event number would leave it in the room.
  if (phone* left = instance.get()) rt::Instance_Destroy(left);
  return true;
}

}  // namespace hm
