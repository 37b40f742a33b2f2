// hollowmere: the game in a window.

#include "app/game_setup.h"
#include "runtime/platform/runner.h"

int main() {
  hm::Game_Setup();
  return rt::Runner_RunWindow(hm::Game_FirstRoom());
}
