/*
 * Keeps the store of instances and the functions that create, find, enumerate and destroy them.
 * The store owns each instance once and also indexes it by id and under its type and ancestors.
 * Destruction has two stages: Instance_Destroy marks the instance dead and drops its id, and
 * InstanceStore::Compact later removes it from the lists and frees it. A running InstanceRange
 * holds Compact back through a counter, so list positions do not shift under a loop.
 */
#include "runtime/objects/instances.h"

#include <algorithm>

namespace rt {
namespace {

const std::vector<Instance*> kEmptyList;

bool IsInstanceId(int selector) { return selector >= kFirstInstanceId; }

// The partner of the user event running now.
int g_event_other = kNoInstance;

}  // namespace

InstanceStore& InstanceStore::Get() {
  static InstanceStore store;
  return store;
}

const std::vector<Instance*>& InstanceStore::ListFor(int selector) {
  if (selector == kAllInstances) return all;
  auto found = by_type.find(selector);
  return found == by_type.end() ? kEmptyList : found->second;
}

// Needs the id and type info set beforehand. An instance whose lineage is {7, 3} is listed under
// both 7 and 3, so a lookup for parent type 3 finds it too.
void InstanceStore::Index(Instance* inst) {
  all.push_back(inst);
  by_id[inst->id()] = inst;
  for (int t : inst->type_info().lineage) by_type[t].push_back(inst);
}

void InstanceStore::Compact() {
  // has_dead stays set when a running enumeration stops this call, so a later call still does the
  // work.
  if (iterating > 0 || !has_dead) return;
  auto dead = [](const Instance* i) { return !i->alive(); };
  all.erase(std::remove_if(all.begin(), all.end(), dead), all.end());
  for (auto& [type, list] : by_type)
    list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
  // The raw lists are purged first because their test reads the instances that this erase frees.
  owned.erase(std::remove_if(owned.begin(), owned.end(),
                             [](const std::unique_ptr<Instance>& i) { return !i->alive(); }),
              owned.end());
  has_dead = false;
}

std::vector<std::unique_ptr<Instance>> InstanceStore::Detach(
    const std::function<bool(const Instance&)>& which) {
  std::vector<std::unique_ptr<Instance>> taken;
  std::vector<std::unique_ptr<Instance>> kept;
  for (auto& inst : owned) {
    if (inst->alive() && which(*inst)) {
      taken.push_back(std::move(inst));
    } else {
      kept.push_back(std::move(inst));
    }
  }
  owned = std::move(kept);
  all.clear();
  by_id.clear();
  by_type.clear();
  for (auto& inst : owned) {
    if (inst->alive()) Index(inst.get());
  }
  has_dead = false;
  owned.erase(std::remove_if(owned.begin(), owned.end(),
                             [](const std::unique_ptr<Instance>& i) { return !i->alive(); }),
              owned.end());
  return taken;
}

void InstanceStore::Attach(std::vector<std::unique_ptr<Instance>> instances) {
  for (auto& inst : instances) {
    Index(inst.get());
    owned.push_back(std::move(inst));
  }
  // Keep creation order: restored instances are older than anything made since.
  auto by_serial = [](const Instance* a, const Instance* b) { return a->serial() < b->serial(); };
  // An instance with serial 3 returning to a list of 5 and 9 was appended as 5, 9, 3 and sorts to
  // 3, 5, 9.
  std::stable_sort(all.begin(), all.end(), by_serial);
  for (auto& [type, list] : by_type) std::stable_sort(list.begin(), list.end(), by_serial);
  std::stable_sort(owned.begin(), owned.end(),
                   [](const std::unique_ptr<Instance>& a, const std::unique_ptr<Instance>& b) {
                     return a->serial() < b->serial();
                   });
}

void InstanceStore::Reset() {
  owned.clear();
  all.clear();
  by_id.clear();
  by_type.clear();
  has_dead = false;
}

Instance* Instance_CreateDepth(double x, double y, double depth, int type) {
  const ObjectType* t = ObjectType_Get(type);
  if (!t) return nullptr;
  InstanceStore& store = InstanceStore::Get();
  std::unique_ptr<Instance> owned = t->factory();
  Instance* inst = owned.get();
  // The constructor has already run without an id or type info; OnCreate is the first handler that
  // can use them.
  inst->id_ = store.next_id++;
  inst->type_ = type;
  inst->type_info_ = t;
  inst->serial_ = store.next_serial++;
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  inst->depth = depth;
  store.owned.push_back(std::move(owned));
  store.Index(inst);
  // Runs after indexing, so the handler can already find its own instance by id or type.
  inst->OnCreate();
  return inst;
}

Instance* Instance_Create(double x, double y, int type) {
  return Instance_CreateDepth(x, y, 0, type);
}

void Instance_Destroy(Instance* inst, bool run_event) {
  if (!inst || !inst->alive() || inst->destroying_) return;
  // Stops a destroy or clean-up handler that destroys its own instance from starting over. alive_
  // is still true while they run, so lookups still find the instance.
  inst->destroying_ = true;
  if (run_event) inst->OnDestroy();
  inst->OnCleanUp();
  inst->alive_ = false;
  InstanceStore& store = InstanceStore::Get();
  store.by_id.erase(inst->id());
  store.has_dead = true;
}

void Instance_DestroySelector(int selector, bool run_event) {
  for (Instance* inst : Instances(selector)) Instance_Destroy(inst, run_event);
}

Instance* Instance_Find(int id) {
  InstanceStore& store = InstanceStore::Get();
  auto found = store.by_id.find(id);
  return found == store.by_id.end() ? nullptr : found->second;
}

bool Instance_Exists(int selector) { return Instance_Nth(selector, 0) != nullptr; }

int Instance_Count(int selector) {
  if (IsInstanceId(selector)) return Instance_Find(selector) ? 1 : 0;
  int count = 0;
  for (const Instance* inst : InstanceStore::Get().ListFor(selector)) count += inst->alive();
  return count;
}

Instance* Instance_Nth(int selector, int n) {
  if (n < 0) return nullptr;
  if (IsInstanceId(selector)) return n == 0 ? Instance_Find(selector) : nullptr;
  for (Instance* inst : InstanceStore::Get().ListFor(selector)) {
    // n drops only on live entries: with live A, dead B, live C and n = 1, A lowers n to 0, B is
    // passed over and C is returned.
    if (inst->alive() && n-- == 0) return inst;
  }
  return nullptr;
}

void Instance_UserEvent(Instance* inst, int index, Instance* other) {
  if (!inst || !inst->alive() || index < 0 || index >= kUserEventCount) return;
  // The partner is kept by id, so a partner destroyed inside the handler reads as nullptr.
  const int outer = g_event_other;
  g_event_other = other ? other->id() : kNoInstance;
  inst->OnUserEvent(index);
  // Restores the outer partner: if an event with partner B raises one with partner C, the first
  // handler reads B again afterwards.
  g_event_other = outer;
}

Instance* Instance_EventOther() { return Instance_Find(g_event_other); }

InstanceRange::InstanceRange(int selector) {
  InstanceStore& store = InstanceStore::Get();
  if (IsInstanceId(selector)) {
    single_ = Instance_Find(selector);
    end_ = single_ ? 1 : 0;
  } else {
    list_ = &store.ListFor(selector);
    // Fixed now, so instances appended during the loop lie past the end: with 3 entries only
    // indexes 0 to 2 are visited.
    end_ = list_->size();
  }
  ++store.iterating;
}

InstanceRange::~InstanceRange() { --InstanceStore::Get().iterating; }

InstanceRange::iterator::iterator(const InstanceRange* range, size_t index)
    : range_(range), index_(index) {
  SkipDead();
}

InstanceRange::iterator& InstanceRange::iterator::operator++() {
  ++index_;
  SkipDead();
  return *this;
}

void InstanceRange::iterator::SkipDead() {
  while (index_ < range_->end_ && !range_->At(index_)->alive()) ++index_;
}

}  // namespace rt
