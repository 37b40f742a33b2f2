#pragma once
// The front end's registration: declares the logo screen and the title menu and puts them
// into `room_logo` and `room_menu`. Safe to call again.

namespace hm {

void Frontend_Register();

}  // namespace hm
