/*
 * Edits a sequence's timeline through its handle. Each edit first passes through Open, and a
 * refused edit leaves the timeline as it was. Adding a tween goes through Place, which takes it
 * from the manager and gives ownership to the sequence core. The methods return the same handle,
 * so a chain of calls continues even after a refusal.
 */
#include "engine/tween/Sequence.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// The isSequence test is what makes the cast valid. Started sequences are refused because their
// play order is built at startup and would not list later items.
detail::SequenceCore* Open(detail::TweenCore* c) {
  if (!c || !c->isSequence) return nullptr;
  if (c->started || c->parent) {
    Debug::LogWarning("Tween sequence: cannot change a sequence that has started or is nested");
    return nullptr;
  }
  return static_cast<detail::SequenceCore*>(c);
}

// Turns negative, infinite and NaN times into 0 so they cannot spread into the duration.
double Seconds(float s) { return std::isfinite(s) && s > 0 ? s : 0.0; }

}  // namespace

Sequence& Sequence::Place(const Tween& tween, Where where, float at) {
  detail::SequenceCore* seq = Open(Core());
  if (!seq) return *this;
  detail::TweenCore* child = tween.Core();
  if (!child) return *this;
  // These checks precede TakeRoot, so a refused tween stays with the manager. As neither side may
  // have a parent, excluding the sequence itself is enough to prevent ownership cycles.
  if (child == seq || child->parent || child->started) {
    Debug::LogWarning("Tween sequence: a tween can join one sequence only, before it starts");
    return *this;
  }
  auto owned = TweenManager::Instance().TakeRoot(*child);
  if (!owned) return *this;
  switch (where) {
    case Where::End: seq->Add(std::move(owned), seq->duration); break;
    // After appending tweens of 1 s and 2 s, this places the next at 1, where the second one
    // starts.
    case Where::WithLast: seq->Add(std::move(owned), seq->lastAppendedAt); break;
    case Where::At: seq->Add(std::move(owned), Seconds(at)); break;
    case Where::Start: {
      // An endless tween counts as one pass, matching what Add will make of it: delay 0.5 and
      // duration 2 give a span of 2.5.
      const double span = owned->delay + (owned->loops < 0 ? owned->duration : owned->FullDuration());
      // Must run before Add, or the new tween would be shifted along with the others.
      seq->Prepend(span);
      seq->Add(std::move(owned), 0);
      break;
    }
  }
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Place(tween, Where::End, 0); }
Sequence& Sequence::Join(const Tween& tween) { return Place(tween, Where::WithLast, 0); }
Sequence& Sequence::Insert(float at, const Tween& tween) { return Place(tween, Where::At, at); }
Sequence& Sequence::Prepend(const Tween& tween) { return Place(tween, Where::Start, 0); }

// Stores no item; only the end moves. After a 1 s tween and a 0.5 s interval, the next Append
// starts at 1.5, while Join still goes to 0.
Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* seq = Open(Core())) seq->duration += Seconds(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* seq = Open(Core())) seq->Prepend(Seconds(seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto* seq = Open(Core())) seq->AddCallback(std::move(fn), seq->duration);
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (auto* seq = Open(Core())) seq->AddCallback(std::move(fn), Seconds(at));
  return *this;
}

}  // namespace engine
