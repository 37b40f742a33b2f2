#pragma once
// An object instance: the built-in fields every instance has, and the handlers the frame loop
// and the rooms call. Object types are C++ classes deriving from Instance (or from another
// type); a derived type inherits its parent's handlers and calls them as Parent::OnStep().

#include <array>
#include <cstdint>

namespace rt {

struct ObjectType;

constexpr int kAlarmCount = 12;
constexpr int kUserEventCount = 16;
// Instance ids start high so that an id never looks like an object type number or a tween id.
constexpr int kFirstInstanceId = 100001;
constexpr int kNoInstance = -4;

class Instance {
 public:
  virtual ~Instance() = default;

  int id() const { return id_; }
  int type() const { return type_; }
  // The declared type: its name, lineage and fields.
  const ObjectType& type_info() const { return *type_info_; }
  bool alive() const { return alive_; }
  // Creation order across the whole run; used to keep enumeration and drawing stable.
  uint64_t serial() const { return serial_; }

  // Handlers. The defaults do nothing, except OnDraw, which draws the instance's sprite.
  virtual void OnCreate() {}
  virtual void OnDestroy() {}
  virtual void OnCleanUp() {}
  virtual void OnBeginStep() {}
  virtual void OnStep() {}
  virtual void OnEndStep() {}
  virtual void OnPreDraw() {}
  virtual void OnDraw() { DrawSelf(); }
  virtual void OnPostDraw() {}
  virtual void OnDrawGui() {}
  virtual void OnAlarm(int /*index*/) {}
  // A numbered routine other objects call; Instance_EventOther() reads the partner the caller
  // named (the bullet that touched a soul, say). There is no collision event: objects test
  // contact themselves in their step or draw handlers and call each other's events.
  virtual void OnUserEvent(int /*index*/) {}
  virtual void OnRoomStart() {}
  virtual void OnRoomEnd() {}
  virtual void OnGameStart() {}
  virtual void OnGameEnd() {}
  virtual void OnAnimationEnd() {}
  virtual void OnOutsideRoom() {}

  // Draws the current sprite frame with the instance's scale, angle, blend and alpha.
  void DrawSelf();

  // Motion. Speed/direction and horizontal/vertical speed describe the same vector; setting
  // one pair updates the other.
  double speed() const { return speed_; }
  double direction() const { return direction_; }
  double hspeed() const { return hspeed_; }
  double vspeed() const { return vspeed_; }
  void SetSpeed(double speed);
  void SetDirection(double degrees);
  void SetHspeed(double hspeed);
  void SetVspeed(double vspeed);
  // Adds a vector of `amount` toward `degrees` to the current motion.
  void AddMotion(double degrees, double amount);

  // Built-in fields, named as game code addresses them by name. The first ones, with the id
  // and whether the instance lives, are what a collision query reads of each of thousands of
  // candidates: kept together, they take one or two cache lines rather than four.
  double x = 0, y = 0;
  int sprite_index = -1;
  int mask_index = -1;  // -1: the sprite's own box
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;

 private:
  int id_ = 0;
  bool alive_ = true;

 public:
  double xprevious = 0, yprevious = 0;
  double xstart = 0, ystart = 0;
  double depth = 0;
  bool visible = true;
  bool persistent = false;
  double image_index = 0;
  double image_speed = 1;
  int image_blend = 0xFFFFFF;
  double image_alpha = 1;
  double gravity = 0;
  double gravity_direction = 270;
  double friction = 0;
  // Set by the frame loop while the instance is outside the room, so the outside-room handler
  // runs once per exit.
  bool outside_room = false;
  std::array<int, kAlarmCount> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

 private:
  friend struct InstanceStore;
  friend Instance* Instance_CreateDepth(double, double, double, int);
  friend void Instance_Destroy(Instance*, bool);
  void SetDirectionFromVector();
  int type_ = 0;
  const ObjectType* type_info_ = nullptr;
  bool destroying_ = false;
  uint64_t serial_ = 0;
  double speed_ = 0, direction_ = 0, hspeed_ = 0, vspeed_ = 0;
};

}  // namespace rt
