#pragma once
// Object type numbers of the player layer (200-299). The inventory, the storage boxes and the
// equipment store item types in save files: never renumber or reuse one, never use 0.

namespace hm {

// The base of every item, and the items.
constexpr int OBJ_ITEM = 200;
constexpr int OBJ_ITEM_BANDAGE = 201;
constexpr int OBJ_ITEM_CANDY = 202;
constexpr int OBJ_ITEM_CBUN = 203;
constexpr int OBJ_ITEM_DONUT = 204;
constexpr int OBJ_ITEM_FADED_RIBBON = 205;
constexpr int OBJ_ITEM_GLOVE = 206;
constexpr int OBJ_ITEM_HEART_LOCKET = 207;
constexpr int OBJ_ITEM_LHERO = 208;
constexpr int OBJ_ITEM_NOODLES = 209;
constexpr int OBJ_ITEM_NOTEBOOK = 210;
constexpr int OBJ_ITEM_PIE = 211;
constexpr int OBJ_ITEM_QUICHE = 212;
constexpr int OBJ_ITEM_RUSTY_KNIFE = 213;
constexpr int OBJ_ITEM_SALAD = 214;
constexpr int OBJ_ITEM_SHOES = 215;
constexpr int OBJ_ITEM_SNOW_PEICE = 216;
constexpr int OBJ_ITEM_STEAK = 217;
constexpr int OBJ_ITEM_STICK = 218;
constexpr int OBJ_ITEM_QUARN = 219;
constexpr int OBJ_ITEM_TOY_KNIFE = 220;

// The base of every phone contact, and the contacts.
constexpr int OBJ_PHONE = 230;
constexpr int OBJ_PHONE_ZUNDRA = 231;

// The field screens: the field menu, the storage-box screen and the save screen.
constexpr int OBJ_UI_MENU = 240;
constexpr int OBJ_UI_BOX = 241;
constexpr int OBJ_UI_SAVE = 242;

}  // namespace hm
