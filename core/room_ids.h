#pragma once
// Room numbers. The current room is stored in save files (the static room flag and the save
// summary), so a number, once given, never changes and is never reused.
//
// Room 0 is room_settings, on purpose. The dynamic death-room flag reads 0 while it is unset,
// and it is unset after every start because the flag tables are rebuilt then; the world also
// arms its one-time death-room restart at every start. So whichever room has number 0 is
// restarted once the first time it is entered after each start. That must not be room_init:
// its room start runs in the same frame as the world's request to go to room_logo, and the
// restart request would replace that request and rebuild the first room. It should not be
// room_logo either, entered after every start, whose screen would be built twice. The settings
// room is reached from the title menu (or `--room`), and its one instance starts on its first
// row either way, so a single rebuild on entry changes nothing the player sees.

namespace hm {

constexpr int ROOM_SETTINGS = 0;
// The first room: holds the one world instance and passes on to room_logo at once.
constexpr int ROOM_INIT = 1;
constexpr int ROOM_LOGO = 2;
constexpr int ROOM_BATTLE = 3;
constexpr int ROOM_GAMEOVER = 4;
constexpr int ROOM_AREA_0 = 5;
constexpr int ROOM_SIMPLE_BATTLE = 6;
constexpr int ROOM_KALVO = 7;
// The title menu with the naming screen; in the room order just before room_area_0, which a
// new game enters next (core/rooms.h).
constexpr int ROOM_MENU = 8;

}  // namespace hm
