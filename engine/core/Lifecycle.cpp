/*
 * Tracks behaviours in a slot list and decides when each gets its callbacks and when queued
 * destroys run. Reconcile sends Awake, OnEnable and OnDisable, RunStarts sends Start, and Walk
 * reaches only behaviours already started. All of them share one State, whose counters tell
 * whether a walk, a construction scope or a destroy is in progress. While one is, compaction,
 * reconciling or further destroys wait until it ends.
 */
#include "engine/core/Lifecycle.h"

#include <deque>
#include <exception>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct State {
  // Each behaviour's slot_ is its index here, so unregistering needs no search. An unregistered
  // entry turns null and counts as a hole.
  std::vector<Behaviour*> slots;
  size_t holes = 0;
  // A count, not a flag, because a callback may start another walk inside the current one.
  int walking = 0;
  int scopeDepth = 0;
  std::vector<Ref<Behaviour>> deferred;
  struct Pending {
    Ref<Object> object;
    double due;
  };
  std::vector<Pending> destroys;
  int destroying = 0;
  std::deque<Ref<Object>> nested;
};
// Never destroyed: objects still alive at exit must not outlive it.
State& S() {
  static State* s = new State;
  return *s;
}

}  // namespace

void Lifecycle::Compact() {
  auto& s = S();
  // Moving entries during a walk would shift them under its index and make it skip behaviours.
  if (s.walking > 0 || s.holes == 0) return;
  size_t out = 0;
  for (size_t i = 0; i < s.slots.size(); ++i) {
    if (Behaviour* b = s.slots[i]) {
      s.slots[out] = b;
      b->slot_ = static_cast<int>(out);
      ++out;
    }
  }
  s.slots.resize(out);
  s.holes = 0;
}

namespace {
template <class F>
void Guarded(F&& f) {
  // A std::exception leaving a callback would skip the code that lowers walking or destroying
  // again, and compaction or destroys would stay blocked.
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}
}  // namespace

void Lifecycle::Register(Behaviour* b) {
  auto& s = S();
  b->slot_ = static_cast<int>(s.slots.size());
  s.slots.push_back(b);
}

void Lifecycle::Unregister(Behaviour* b) {
  auto& s = S();
  // The identity test makes a second call, or one with a stale slot, do nothing.
  if (b->slot_ < 0 || b->slot_ >= static_cast<int>(s.slots.size()) || s.slots[b->slot_] != b) return;
  s.slots[b->slot_] = nullptr;
  b->slot_ = -1;
  ++s.holes;
  // Compacts only when holes exceed both 64 and half the list: 65 holes in 129 slots do, 65 in 130
  // do not.
  if (s.holes > 64 && s.holes * 2 > s.slots.size()) Compact();
}

size_t Lifecycle::LiveCount() { return S().slots.size() - S().holes; }

void Lifecycle::Reconcile(Behaviour* b) {
  if (!b || !b->IsAttached() || b->destroying_ || !b->IsAlive()) return;
  auto& s = S();
  if (s.scopeDepth > 0) {
    // Duplicates are harmless: awoken_ and enableSent_ keep a repeated Reconcile from sending a
    // callback twice.
    s.deferred.emplace_back(b);
    return;
  }
  // Awake may destroy the behaviour, and this handle is how the check after it finds out.
  Ref<Behaviour> ref(b);
  const bool active = b->gameObject().activeInHierarchy();
  if (active && !b->awoken_) {
    b->awoken_ = true;
    Guarded([&] { b->Awake(); });
    if (!ref || b->destroying_) return;
  }
  // Activity is read again because Awake may have switched the object or the behaviour off.
  const bool want = b->awoken_ && b->enabled_ && b->gameObject().activeInHierarchy();
  if (want && !b->enableSent_) {
    // Set before the callback, so a Reconcile made from inside OnEnable does not send it again.
    b->enableSent_ = true;
    Guarded([&] { b->OnEnable(); });
  } else if (!want && b->enableSent_) {
    b->enableSent_ = false;
    Guarded([&] { b->OnDisable(); });
  }
}

void Lifecycle::ReconcileObject(GameObject& g) {
  // Collected first, since callbacks may add or remove components while the loop runs.
  std::vector<Ref<Behaviour>> list;
  for (auto& c : g.components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
  for (auto& r : list)
    if (r) Reconcile(r.Get());
}

void Lifecycle::RunStarts() {
  auto& s = S();
  ++s.walking;
  // The count is fixed here, so behaviours registered by a Start wait for the next run. Slots are
  // read by index because registering may reallocate the vector.
  const size_t n = s.slots.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = s.slots[i];
    if (!b || b->started_ || !b->awoken_ || b->destroying_ || !b->isActiveAndEnabled()) continue;
    // Set before the call, so Start runs once even if it throws.
    b->started_ = true;
    Guarded([&] { b->Start(); });
  }
  --s.walking;
  Compact();
}

void Lifecycle::Walk(void (Behaviour::*method)()) {
  auto& s = S();
  ++s.walking;
  const size_t n = s.slots.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = s.slots[i];
    if (!b || !b->started_ || b->destroying_ || !b->isActiveAndEnabled()) continue;
    Guarded([&] { (b->*method)(); });
  }
  --s.walking;
  Compact();
}

void Lifecycle::ForEachActive(const std::function<void(Behaviour&)>& fn) {
  auto& s = S();
  ++s.walking;
  const size_t n = s.slots.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = s.slots[i];
    // Unlike Walk, this also reaches behaviours that are disabled or not yet started.
    if (!b || b->destroying_ || !b->IsAttached() || !b->gameObject().activeInHierarchy()) continue;
    Guarded([&] { fn(*b); });
  }
  --s.walking;
  Compact();
}

void Lifecycle::EnterScope() { ++S().scopeDepth; }

void Lifecycle::LeaveScope() {
  auto& s = S();
  // Only leaving the outermost scope reconciles the deferred behaviours.
  if (--s.scopeDepth > 0) return;
  // Awake/OnEnable may create further objects; those run at once (no scope).
  auto list = std::move(s.deferred);
  s.deferred.clear();
  for (auto& r : list)
    if (r) Reconcile(r.Get());
}

bool Lifecycle::InScope() { return S().scopeDepth > 0; }

void Lifecycle::QueueDestroy(Object* o, float delay) {
  // Minus infinity makes an undelayed destroy due at the next RunDueDestroys, whatever the game
  // time is.
  double due = delay > 0 ? Time::GameTimeAsDouble() + delay : -std::numeric_limits<double>::infinity();
  S().destroys.push_back({Ref<Object>(o), due});
}

void Lifecycle::RunDueDestroys() {
  auto& s = S();
  if (s.destroys.empty()) return;
  const double now = Time::GameTimeAsDouble();
  std::vector<State::Pending> due, later;
  // Split before anything is destroyed: callbacks may queue more destroys, which land in the new
  // list and wait for the next call.
  for (auto& p : s.destroys) (p.due <= now ? due : later).push_back(std::move(p));
  s.destroys = std::move(later);
  for (auto& p : due)
    if (p.object) Object::DestroyImmediate(p.object.Get());
}

void Lifecycle::DestroyNow(Object* o) {
  auto& s = S();
  if (s.destroying > 0) {
    // Inside another destroy's callbacks: carried out when that one is done.
    s.nested.emplace_back(o);
    return;
  }
  ++s.destroying;
  Guarded([&] { o->DestroyObject(); });
  // destroying stays raised while this drains, so destroys requested by these callbacks join the
  // same queue instead of recursing.
  while (!s.nested.empty()) {
    Ref<Object> next = s.nested.front();
    s.nested.pop_front();
    if (next) Guarded([&] { next->DestroyObject(); });
  }
  --s.destroying;
}

// Drops pending work but keeps the registered behaviours.
void Lifecycle::Reset() {
  auto& s = S();
  s.deferred.clear();
  s.destroys.clear();
  s.nested.clear();
  s.scopeDepth = 0;
  Compact();
}

}  // namespace engine
