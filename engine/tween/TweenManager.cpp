/*
 * Holds the root tweens in roots_ and finds root and nested ones alike through byId_. Killing only
 * marks a tween and drops its id; the memory goes in Compact, when the outermost Busy guard
 * closes. Until then roots_ may contain killed tweens and null slots left by TakeRoot, so code
 * that walks it must check for both.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

using detail::TweenCore;

TweenManager& TweenManager::Instance() {
  static TweenManager manager;
  return manager;
}

TweenManager::Busy::Busy() { ++Instance().busy_; }
TweenManager::Busy::~Busy() {
  auto& m = Instance();
  if (--m.busy_ == 0 && m.dirty_) m.Compact();
}

void TweenManager::EnsureRegistered() {
  if (registered_) return;
  registered_ = true;
  auto& loop = FrameLoop::Instance();
  loop.AddSystem(FramePhase::Tweens, [] {
    Instance().Update(UpdateType::Normal, Time::DeltaTime(), Time::UnscaledDeltaTime());
  });
  // After the components' own late updates.
  loop.AddSystem(
      FramePhase::LateUpdate,
      [] { Instance().Update(UpdateType::Late, Time::DeltaTime(), Time::UnscaledDeltaTime()); }, 1000);
  loop.AddResetHandler([] { Instance().Reset(); });
}

TweenCore* TweenManager::Add(std::unique_ptr<TweenCore> core) {
  EnsureRegistered();
  TweenCore* raw = core.get();
  // Ids are not reused and start at 1, so a stale handle finds nothing and 0 can mean an empty
  // handle.
  raw->id = nextId_++;
  raw->slot = roots_.size();
  byId_[raw->id] = raw;
  roots_.push_back(std::move(core));
  return raw;
}

TweenCore* TweenManager::Find(std::uint64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

std::unique_ptr<TweenCore> TweenManager::TakeRoot(TweenCore& core) {
  // The slot must still hold this very tween; a nested or already taken one yields null.
  if (core.parent || core.slot >= roots_.size() || roots_[core.slot].get() != &core) return nullptr;
  // The emptied slot stays until Compact, so the other slot numbers hold. byId_ keeps its entry,
  // and handles go on finding the tween inside its sequence.
  dirty_ = true;
  return std::move(roots_[core.slot]);
}

// Collects the onKill callbacks instead of running them, so that the tween and its nested ones are
// marked before user code runs. With a null onKills they do not run at all.
void TweenManager::MarkKilled(TweenCore& core, std::vector<std::function<void()>>* onKills) {
  core.killed = true;
  core.playing = false;
  byId_.erase(core.id);
  dirty_ = true;
  if (onKills && core.onKill) onKills->push_back(core.onKill);
  if (core.isSequence) {
    static_cast<detail::SequenceCore&>(core).ForEachNested([&](TweenCore& t) {
      if (t.killed) return;
      t.killed = true;
      byId_.erase(t.id);
      if (onKills && t.onKill) onKills->push_back(t.onKill);
    });
  }
}

void TweenManager::Kill(TweenCore& core, bool complete) {
  if (core.killed || core.parent) return;
  Busy busy;
  if (complete) {
    core.CompleteNow();
    if (core.killed) return;  // its completion killed it
  }
  std::vector<std::function<void()>> onKills;
  MarkKilled(core, &onKills);
  // Runs after the marking, so a callback that kills this tween again is turned away at the top.
  for (auto& fn : onKills) TweenCore::Invoke(fn);
}

// The pointers in hits outlive the callbacks because busy holds off Compact. A tween killed by an
// earlier callback is skipped and not counted.
template <class Pred>
static int KillWhere(std::vector<std::unique_ptr<TweenCore>>& roots, TweenManager& m, bool complete, Pred pred) {
  // Collect first: callbacks may add tweens while we kill.
  std::vector<TweenCore*> hits;
  for (auto& r : roots)
    if (r && !r->killed && pred(*r)) hits.push_back(r.get());
  TweenManager::Busy busy;
  int n = 0;
  for (TweenCore* c : hits) {
    if (c->killed) continue;
    m.Kill(*c, complete);
    ++n;
  }
  return n;
}

int TweenManager::KillTarget(const void* key, bool complete) {
  // Tweens without a target carry a null key, so null would match all of them.
  if (!key) return 0;
  return KillWhere(roots_, *this, complete, [key](const TweenCore& c) { return c.targetKey == key; });
}

int TweenManager::KillId(const TweenId& id, bool complete) {
  // Likewise, monostate is what a tween holds when it was given no id.
  if (std::holds_alternative<std::monostate>(id)) return 0;
  return KillWhere(roots_, *this, complete, [&id](const TweenCore& c) { return c.userId == id; });
}

int TweenManager::KillAll(bool complete) {
  return KillWhere(roots_, *this, complete, [](const TweenCore&) { return true; });
}

int TweenManager::PauseAll() {
  int n = 0;
  for (auto& r : roots_)
    if (r && !r->killed && r->playing) {
      r->playing = false;
      ++n;
    }
  return n;
}

int TweenManager::PlayAll() {
  int n = 0;
  // Completed tweens are left alone, since Step would not move them.
  for (auto& r : roots_)
    if (r && !r->killed && !r->playing && !r->complete) {
      r->playing = true;
      ++n;
    }
  return n;
}

bool TweenManager::IsTweening(const void* key) const {
  if (!key) return false;
  return std::any_of(roots_.begin(), roots_.end(), [key](const auto& r) {
    return r && !r->killed && r->targetKey == key && r->playing && !r->complete;
  });
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(roots_.begin(), roots_.end(), [](const auto& r) { return r && !r->killed; }));
}

int TweenManager::PlayingCount() const {
  return static_cast<int>(std::count_if(roots_.begin(), roots_.end(),
                                        [](const auto& r) { return r && !r->killed && r->playing && !r->complete; }));
}

void TweenManager::Step(TweenCore& c, double dt) {
  if (c.complete) return;
  if (c.delayElapsed < c.delay) {
    c.delayElapsed += dt;
    if (c.delayElapsed < c.delay) return;
    // Time beyond the delay goes into the tween: delay 0.5, waited 0.4 and dt 0.3 leave 0.2 to
    // play.
    dt = c.delayElapsed - c.delay;
    c.delayElapsed = c.delay;
  }
  // False means a callback took over, so its state must not be overwritten here.
  if (!c.Goto(c.position + dt)) return;
  if (c.complete) {
    if (c.autoKill) {
      Kill(c, false);
    } else {
      c.playing = false;
    }
  }
}

void TweenManager::Update(UpdateType type, float deltaTime, float unscaledDeltaTime) {
  Busy busy;
  const size_t n = roots_.size();  // tweens made during the walk start with the next one
  // Walks by index, as callbacks may grow roots_ and move its storage.
  for (size_t i = 0; i < n; ++i) {
    TweenCore* c = roots_[i].get();
    if (!c || c->killed || !c->playing || c->updateType != type) continue;
    if (c->TargetGone()) {
      // No callback may reach into a destroyed target.
      MarkKilled(*c, nullptr);
      continue;
    }
    try {
      Step(*c, c->realTime ? unscaledDeltaTime : deltaTime);
    } catch (const std::exception& e) {
      // A getter or setter that throws ends its tween.
      Debug::LogException(e);
      MarkKilled(*c, nullptr);
    } catch (...) {
      Debug::LogError("A tween ended with an unknown exception");
      MarkKilled(*c, nullptr);
    }
  }
}

void TweenManager::Compact() {
  dirty_ = false;
  std::erase_if(roots_, [](const std::unique_ptr<TweenCore>& r) { return !r || r->killed; });
  // TakeRoot finds a tween by its slot, so the numbers must follow the shift.
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->slot = i;
}

void TweenManager::Reset() {
  // Closing the guard frees the tweens, unless an outer one is still open. nextId_ runs on, so old
  // handles stay inactive.
  Busy busy;
  for (auto& r : roots_)
    if (r && !r->killed) MarkKilled(*r, nullptr);
  byId_.clear();
}

}  // namespace engine
