#include "runtime/collision/shape_cache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"

namespace rt {
namespace {

// Everything a local shape is made from.
struct Inputs {
  bool masked = false;  // a sprite to take the box from
  int left = 0, top = 0, right = 0, bottom = 0, xorigin = 0, yorigin = 0;
  double xscale = 0, yscale = 0, angle = 0;
};

// Bit for bit, so a NaN matches itself and -0 is not taken for 0.
bool Same(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// The mask sprite of an instance, or nullptr.
const Sprite* MaskOf(const Instance& inst) {
  return Sprite_Get(inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index);
}

Inputs InputsOf(const Instance& inst, const Sprite* s) {
  Inputs in;
  in.xscale = inst.image_xscale;
  in.yscale = inst.image_yscale;
  in.angle = inst.image_angle;
  if (!s) return in;
  in.masked = true;
  in.left = s->bbox_left;
  in.top = s->bbox_top;
  in.right = s->bbox_right;
  in.bottom = s->bbox_bottom;
  in.xorigin = s->xorigin;
  in.yorigin = s->yorigin;
  return in;
}

// Compared field by field against the instance and the sprite themselves: this runs for every
// query, and building a copy of the inputs first costs more than the comparison.
bool Matches(const Inputs& in, const Instance& inst, const Sprite* s) {
  if (!Same(in.xscale, inst.image_xscale) || !Same(in.yscale, inst.image_yscale) ||
      !Same(in.angle, inst.image_angle)) {
    return false;
  }
  if (!s) return !in.masked;
  return in.masked && in.left == s->bbox_left && in.top == s->bbox_top &&
         in.right == s->bbox_right && in.bottom == s->bbox_bottom && in.xorigin == s->xorigin &&
         in.yorigin == s->yorigin;
}

// The mask's box scaled and rotated about the origin. False when the inputs give no shape.
bool Build(const Inputs& in, LocalShape* out) {
  if (!in.masked || in.xscale == 0 || in.yscale == 0) return false;
  const double left = (in.left - in.xorigin) * in.xscale;
  const double right = (in.right + 1 - in.xorigin) * in.xscale;
  const double top = (in.top - in.yorigin) * in.yscale;
  const double bottom = (in.bottom + 1 - in.yorigin) * in.yscale;
  const double a = in.angle * std::numbers::pi / 180.0;
  const double c = std::cos(a), sn = std::sin(a);
  Shape& s = out->shape;
  // Counter-clockwise on screen with y pointing down.
  s.ux = c;
  s.uy = -sn;
  s.vx = sn;
  s.vy = c;
  const double mx = (left + right) / 2, my = (top + bottom) / 2;
  out->ox_u = mx * s.ux;
  out->ox_v = my * s.vx;
  out->oy_u = mx * s.uy;
  out->oy_v = my * s.vy;
  s.hx = std::abs(right - left) / 2;
  s.hy = std::abs(bottom - top) / 2;
  s.FitBounds();
  return s.hx > 0 && s.hy > 0;
}

constexpr int kEmpty = std::numeric_limits<int>::min();

struct Entry {
  int id = kEmpty;
  bool has_shape = false;
  Inputs inputs;
  LocalShape local;
};

// Open addressing by instance id. Ids are handed out in sequence, so the live ones mostly
// land in slots of their own. Entries are never removed one by one: when the table is half
// full it is rebuilt with the entries of instances that still exist, and grows only when
// those alone fill a quarter of it, so rebuilding costs a constant amount per query.
class Table {
 public:
  // The entry of `id`; `added` tells that it was just made and holds no inputs yet.
  Entry& Slot(int id, bool* added) {
    if (slots_.empty()) slots_.resize(kInitialSlots);
    const size_t mask = slots_.size() - 1;
    for (size_t i = static_cast<size_t>(id) & mask;; i = (i + 1) & mask) {
      Entry& e = slots_[i];
      if (e.id == id) {
        *added = false;
        return e;
      }
      if (e.id != kEmpty) continue;
      if (2 * (used_ + 1) > slots_.size()) {
        Rebuild();
        return Slot(id, added);
      }
      ++used_;
      e.id = id;
      *added = true;
      return e;
    }
  }
  size_t Used() const { return used_; }

 private:
  static constexpr size_t kInitialSlots = 256;

  void Rebuild() {
    size_t live = 0;
    for (const Entry& e : slots_) live += e.id != kEmpty && Instance_Find(e.id) ? 1 : 0;
    size_t size = slots_.size();
    while (4 * (live + 1) > size) size *= 2;
    spare_.assign(size, Entry{});
    std::swap(slots_, spare_);
    used_ = 0;
    const size_t mask = size - 1;
    for (const Entry& e : spare_) {
      if (e.id == kEmpty || !Instance_Find(e.id)) continue;
      size_t i = static_cast<size_t>(e.id) & mask;
      while (slots_[i].id != kEmpty) i = (i + 1) & mask;
      slots_[i] = e;
      ++used_;
    }
  }

  std::vector<Entry> slots_;  // a power of two of them
  std::vector<Entry> spare_;  // the previous slots, kept so rebuilding need not allocate
  size_t used_ = 0;
};

Table& Cache() {
  static Table table;
  return table;
}

}  // namespace

const LocalShape* ShapeCache_Get(const Instance& inst) {
  const Sprite* sprite = MaskOf(inst);
  bool added = false;
  Entry& e = Cache().Slot(inst.id(), &added);
  if (added || !Matches(e.inputs, inst, sprite)) {
    e.inputs = InputsOf(inst, sprite);
    e.has_shape = Build(e.inputs, &e.local);
  }
  return e.has_shape ? &e.local : nullptr;
}

size_t ShapeCache_Size() { return Cache().Used(); }

}  // namespace rt
