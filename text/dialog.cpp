/*
 * Keeps the waiting typer strings in one first-in, first-out queue shared by the whole program,
 * and opens the box that shows them. Dialog_Start does not look at the queue, so it can open a box
 * with nothing waiting; it refuses while a box exists or a battle runs.
 */
#include "text/dialog.h"

#include <deque>

#include "core/battle_port.h"
#include "core/world_modules.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"
#include "text/closed_captions.h"
#include "text/face.h"
#include "text/object_ids.h"
#include "text/ui_dialog.h"

namespace hm {
namespace {

std::deque<std::string>& Queue() {
  static std::deque<std::string> queue;
  return queue;
}

bool InBattle() { return Battle_GetController() != nullptr; }

}  // namespace

void Dialog_Init() { Queue().clear(); }

// Swapping with an empty deque releases the storage, which clear() need not do; the queue itself
// stays usable.
void Dialog_Uninit() { std::deque<std::string>().swap(Queue()); }

bool Dialog_Add(std::string_view text) {
  Queue().emplace_back(text);
  return true;
}

std::string Dialog_Get() {
  if (Queue().empty()) return "";
  // The text is moved out first, because pop_front destroys the element.
  std::string text = std::move(Queue().front());
  Queue().pop_front();
  return text;
}

bool Dialog_IsEmpty() { return Queue().empty(); }

bool Dialog_Clear() {
  Queue().clear();
  return true;
}

bool Dialog_Start() {
  if (rt::Instance_Exists(OBJ_UI_DIALOG) || InBattle()) return false;
  return rt::Instance_Create(0, 0, OBJ_UI_DIALOG) != nullptr;
}

void Dialog_Register() {
  rt::ObjectType_DeclareOnce<ui_dialog>();
  rt::ObjectType_DeclareOnce<face>();
  rt::ObjectType_DeclareOnce<closed_captions>();
  World_SetModule(WorldModule::kDialog, Dialog_Init, Dialog_Uninit);
  World_SetService(WorldService::kClosedCaptions, OBJ_CLOSED_CAPTIONS);
}

}  // namespace hm
