#pragma once
// `area_0_layout`: room_area_0, a night lakeshore below the hills. The one instance the room
// lists builds the rest when it is created: the walls (the waterline, the room's edges, two
// hedges with a gap for the path, rocks and a tree), the player at landmark 0 facing the
// lake, a sign, a save point and the storage box, each with a solid footprint across its
// lower part. It draws the lake backdrop and the ground under everything.
//
// It is a room instance rather than creation code so that the player exists before the
// room's creation code starts encounter 0: the encounter then plays its entry animation.
// A room kept while a battle runs comes back as it was, so nothing is built twice.

#include "overworld/object_ids.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

// Where the player stands when it enters the room without a warp (landmark 0).
constexpr double kArea0StartX = 320;
constexpr double kArea0StartY = 450;
// Drawn before every character and wall.
constexpr double kArea0GroundDepth = 10000;

class area_0_layout : public rt::Instance {
 public:
  RT_OBJECT_TYPE(area_0_layout, rt::Instance, OBJ_AREA_0_LAYOUT);

  void OnCreate() override;
  void OnDraw() override;
};

// Places the layout into room_area_0 (once).
void Area0_Register();

}  // namespace hm
