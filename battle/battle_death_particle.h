#pragma once
// `battle_death_particle`: an enemy vaporising. Created where the enemy stood with its image,
// it draws the image and, one frame later, scans it from the top down, eight rows a step:
// every second pixel of a row that the image covers lets a white speck rise, and the image
// disappears above the scan line. Once the scan has passed the image and the last speck has
// gone, it destroys itself. Without an image it destroys itself at once.
//
// The image's shape is tested through a hidden probe, `battle_death_particle_collision`,
// which carries the image and the scales; a point counts as covered when it lies in the
// probe's box on an opaque pixel of the image.

#include "battle/object_ids.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_death_particle_collision : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_death_particle_collision, rt::Instance,
                 OBJ_BATTLE_DEATH_PARTICLE_COLLISION);
  void OnCreate() override;
  void OnDraw() override {}
};

class battle_death_particle : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_death_particle, rt::Instance, OBJ_BATTLE_DEATH_PARTICLE);
  int sprite = -1;  // the image to vaporise
  double scale_x = 1, scale_y = 1;
  // The row the scan has reached; 0 until the scan starts.
  double _line = 0;
  int _system = -1, _type = -1, _surface = -1;
  rt::InstanceRef<battle_death_particle_collision> _probe;

  static void DeclareFields(rt::FieldList<battle_death_particle>& fields);
  void OnCreate() override;
  void OnAlarm(int index) override;
  void OnStep() override;
  void OnDraw() override;
  void OnCleanUp() override;

 private:
  void Start();
  void ScanRow();
  double ImageBottom() const;
};

// Starts the vaporising of `enemy`: a death particle at its position with its image, frame and
// scales. nullptr when the type is not declared.
battle_death_particle* Battle_CreateDeathParticle(const rt::Instance& enemy);

}  // namespace hm
