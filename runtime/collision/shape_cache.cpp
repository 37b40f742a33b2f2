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

// Compared field by field against the instance and the sprite themselves, when a sprite or the
// instance's mask may have changed.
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

// All a query reads of a candidate whose inputs have not changed, in one cache line, so
// thousands of candidates a query cost little.
struct Hot {
  int id = kEmpty;
  int mask = -1;       // the number of the sprite the box came from
  unsigned stamp = 0;  // Sprite_Stamp() when the box was last compared
  bool has_shape = false;
  double xscale = 0, yscale = 0, angle = 0;
  LooseBounds bounds;
};
static_assert(sizeof(Hot) <= 64);

// The rest, beside it at the same index: read only for candidates near the region.
struct Cold {
  LocalShape local;
  Inputs inputs;  // the box and origin, compared only when some sprite has changed
};

LooseBounds LooseOf(const LocalShape& local) {
  // float rounds to nearest; one step up keeps the bounds no smaller than the exact ones.
  auto outward = [](double v) {
    const float f = static_cast<float>(v);
    return static_cast<double>(f) >= v ? f : std::nextafter(f, std::numeric_limits<float>::max());
  };
  return {local.ox_u + local.ox_v, local.oy_u + local.oy_v, outward(local.shape.bx),
          outward(local.shape.by)};
}

// Open addressing by instance id. Ids are handed out in sequence, so the live ones mostly
// land in slots of their own, and the entries of a type's instances lie one after another.
// Entries are never removed one by one: when the table is half full it is rebuilt with the
// entries of instances that still exist, and grows only when those alone fill a quarter of
// it, so rebuilding costs a constant amount per query.
class Table {
 public:
  // The slot holding `id`, if it has one at its home slot: where almost every id is.
  Hot* AtHome(int id) {
    Hot* home = hot_.empty() ? nullptr : &hot_[static_cast<size_t>(id) & mask_];
    return home && home->id == id ? home : nullptr;
  }
  size_t IndexOf(const Hot* e) const { return static_cast<size_t>(e - hot_.data()); }

  // The slot of `id`; `added` tells that it was just made and holds no inputs yet.
  size_t Slot(int id, bool* added) {
    if (hot_.empty()) Resize(kInitialSlots);
    const size_t mask = mask_;
    for (size_t i = static_cast<size_t>(id) & mask;; i = (i + 1) & mask) {
      Hot& e = hot_[i];
      if (e.id == id) {
        *added = false;
        return i;
      }
      if (e.id != kEmpty) continue;
      if (2 * (used_ + 1) > hot_.size()) {
        Rebuild();
        return Slot(id, added);
      }
      ++used_;
      e.id = id;
      *added = true;
      return i;
    }
  }
  Hot& HotAt(size_t i) { return hot_[i]; }
  // The slots and the mask of a home slot, for a loop over many candidates; good until the
  // next Slot() call.
  Hot* Slots() { return hot_.data(); }
  size_t HomeMask() const { return hot_.empty() ? 0 : mask_; }
  Cold& ColdAt(size_t i) { return cold_[i]; }
  size_t Used() const { return used_; }

 private:
  static constexpr size_t kInitialSlots = 256;

  void Resize(size_t size) {
    hot_.assign(size, Hot{});
    cold_.resize(size);
    mask_ = size - 1;
  }

  void Rebuild() {
    size_t live = 0;
    for (const Hot& e : hot_) live += e.id != kEmpty && Instance_Find(e.id) ? 1 : 0;
    size_t size = hot_.size();
    while (4 * (live + 1) > size) size *= 2;
    // The previous slots are kept, so rebuilding need not allocate.
    std::swap(hot_, spare_hot_);
    std::swap(cold_, spare_cold_);
    Resize(size);
    used_ = 0;
    const size_t mask = size - 1;
    for (size_t j = 0; j < spare_hot_.size(); ++j) {
      const Hot& e = spare_hot_[j];
      if (e.id == kEmpty || !Instance_Find(e.id)) continue;
      size_t i = static_cast<size_t>(e.id) & mask;
      while (hot_[i].id != kEmpty) i = (i + 1) & mask;
      hot_[i] = e;
      cold_[i] = spare_cold_[j];
      ++used_;
    }
  }

  std::vector<Hot> hot_, spare_hot_;  // a power of two of them
  std::vector<Cold> cold_, spare_cold_;
  size_t mask_ = 0;
  size_t used_ = 0;
};

// Constant-initialised: a plain global, read without the guard a function's static needs.
Table g_table;

// Whether the entry was made from the instance's present inputs (the sprites may have changed).
// Bit for bit, so a NaN matches itself and -0 is not taken for 0; the three fields are tested
// together, with one branch, as this runs for every candidate of every query.
bool Current(const Hot& e, const Instance& inst, int mask, unsigned stamp) {
  const uint64_t differ =
      (std::bit_cast<uint64_t>(e.xscale) ^ std::bit_cast<uint64_t>(inst.image_xscale)) |
      (std::bit_cast<uint64_t>(e.yscale) ^ std::bit_cast<uint64_t>(inst.image_yscale)) |
      (std::bit_cast<uint64_t>(e.angle) ^ std::bit_cast<uint64_t>(inst.image_angle)) |
      static_cast<uint64_t>(static_cast<unsigned>(e.mask ^ mask) | (e.stamp ^ stamp));
  return differ == 0;
}

// An entry made or brought up to date; apart, so the common case stays small.
[[gnu::noinline]] CachedShape Refresh(const Instance& inst, int mask) {
  bool added = false;
  const size_t slot = g_table.Slot(inst.id(), &added);
  Hot& e = g_table.HotAt(slot);
  const unsigned stamp = Sprite_Stamp();
  if (added || !Current(e, inst, mask, stamp)) {
    // Something may have changed: the instance's fields, or a sprite (perhaps another one).
    Cold& c = g_table.ColdAt(slot);
    const Sprite* sprite = Sprite_Get(mask);
    if (added || !Matches(c.inputs, inst, sprite)) {
      c.inputs = InputsOf(inst, sprite);
      e.has_shape = Build(c.inputs, &c.local);
      e.bounds = LooseOf(c.local);
    }
    e.mask = mask;
    e.stamp = stamp;
    e.xscale = inst.image_xscale;
    e.yscale = inst.image_yscale;
    e.angle = inst.image_angle;
  }
  if (!e.has_shape) return {};
  return {&e.bounds, &g_table.ColdAt(slot).local};
}

// The shape of an instance, from its entry when that is current; `stamp` is Sprite_Stamp().
inline CachedShape Find(const Instance& inst, unsigned stamp) {
  const int mask = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
  Hot* e = g_table.AtHome(inst.id());
  if (!e || !Current(*e, inst, mask, stamp)) [[unlikely]] {
    return Refresh(inst, mask);
  }
  if (!e->has_shape) return {};
  return {&e->bounds, &g_table.ColdAt(g_table.IndexOf(e)).local};
}

}  // namespace

CachedShape ShapeCache_Find(const Instance& inst) { return Find(inst, Sprite_Stamp()); }

Instance* ShapeCache_FirstNear(std::span<Instance* const> list, const Instance* except,
                               const Shape& region, ShapeTest test, const void* context) {
  // Refreshing an entry changes no sprite, so the stamp is read once.
  const unsigned stamp = Sprite_Stamp();
  const double cx = region.cx, cy = region.cy;
  const double reach_x = region.bx + kLooseBoundsSlack, reach_y = region.by + kLooseBoundsSlack;
  Hot* slots = g_table.Slots();
  size_t home_mask = g_table.HomeMask();
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = list[i];
    if (!inst->alive() || inst == except) continue;
    const int mask = inst->mask_index >= 0 ? inst->mask_index : inst->sprite_index;
    Hot* e = slots ? &slots[static_cast<size_t>(inst->id()) & home_mask] : nullptr;
    const LooseBounds* b;
    const LocalShape* local = nullptr;  // read only for candidates near the region
    if (e && e->id == inst->id() && Current(*e, *inst, mask, stamp)) [[likely]] {
      if (!e->has_shape) continue;
      b = &e->bounds;
    } else {
      // Made or brought up to date; the table may have been rebuilt.
      const CachedShape fresh = Refresh(*inst, mask);
      slots = g_table.Slots();
      home_mask = g_table.HomeMask();
      if (!fresh.bounds) continue;
      b = fresh.bounds;
      local = fresh.local;
    }
    // Most candidates end here.
    const double dx = inst->x + b->ox - cx, dy = inst->y + b->oy - cy;
    if (std::abs(dx) > reach_x + b->bx || std::abs(dy) > reach_y + b->by) continue;
    if (!local) local = &g_table.ColdAt(g_table.IndexOf(e)).local;
    if (test(local->CentredAt(local->CentreX(inst->x), local->CentreY(inst->y)), context)) {
      return inst;
    }
  }
  return nullptr;
}

size_t ShapeCache_Size() { return g_table.Used(); }

}  // namespace rt
