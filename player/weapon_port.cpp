/*
 * Keeps a single shared port; looking up a null member pointer gives -1.
 */
#include "player/weapon_port.h"

namespace hm {
namespace {

WeaponPort g_port;

}  // namespace

void WeaponPort_Set(const WeaponPort& port) { g_port = port; }

int WeaponPort_GetAimObject(int WeaponPort::*weapon) { return weapon ? g_port.*weapon : -1; }

}  // namespace hm
