/*
 * Advances clip states by frame time and writes the resulting pose to the object and its
 * descendants. Update moves each enabled state and hands its time to SampleAnimation, which finds
 * a curve's target by path and sets the value Evaluate gives. States are applied in the order
 * their clips were added, so where two clips animate one property the later one wins.
 */
#include "engine/ui/Animation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// Keys must be sorted by time, since the scan stops at the first key not before t. Keys (0, 10)
// and (2, 20) give 10 + 10 * 0.5 / 2 = 12.5 at t = 0.5; no keys give 0.
float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const AnimationKey &a = keys[i - 1], &b = keys[i];
    if (t <= b.time) return b.time > a.time ? a.value + (b.value - a.value) * (t - a.time) / (b.time - a.time) : b.value;
  }
  return keys.back().value;
}

namespace {

// Goes down one child name per path part and gives null when a part has no match; among children
// of the same name the last is taken.
Transform* Find(Transform& root, const std::string& path) {
  if (path.empty()) return &root;
  Transform* at = &root;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t end = path.find('/', start);
    std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    Transform* next = nullptr;
    for (int i = 0; i < at->childCount(); ++i)
      if (at->GetChild(i)->gameObject().Name() == part) next = at->GetChild(i);
    at = next;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return at;
}

void SetAxis(Vector3& v, char axis, float value) {
  if (axis == 'x') v.x = value;
  if (axis == 'y') v.y = value;
  if (axis == 'z') v.z = value;
}

}  // namespace

void AnimationClip::SampleAnimation(GameObject& root, float t) const {
  for (const auto& c : curves) {
    Transform* tr = Find(root.transform(), c.path);
    if (!tr) continue;
    const float v = c.Evaluate(t);
    const std::string& p = c.property;
    // The last character picks the axis. The vector is read, changed on that axis and written
    // back, so the other axes keep their values.
    const char axis = p.empty() ? 0 : p.back();
    if (p.rfind("localPosition.", 0) == 0) {
      Vector3 pos = tr->localPosition();
      SetAxis(pos, axis, v);
      tr->SetLocalPosition(pos);
    } else if (p.rfind("localScale.", 0) == 0) {
      Vector3 s = tr->localScale();
      SetAxis(s, axis, v);
      tr->SetLocalScale(s);
    } else if (p == "localEulerAngles.z") {
      Vector3 e = tr->localEulerAngles();
      e.z = v;
      tr->SetLocalEulerAngles(e);
    } else if (p == "alpha") {
      if (auto* g = tr->gameObject().GetComponent<CanvasGroup>()) g->SetAlpha(v);
    }
  }
}

void Animation::SetClip(AnimationClip* c) {
  clip_ = c;
  // Play finds its state by name in states_, so the default clip has to be registered there too.
  if (c) AddClip(c);
}

void Animation::AddClip(AnimationClip* c) {
  if (!c) return;
  for (auto& s : states_)
    if (s.clip == c) return;
  clips_.emplace_back(c);
  AnimationState s;
  s.clip = c;
  s.name = c->Name();
  states_.push_back(s);
}

// The pointer leads into states_, so adding another clip can invalidate it.
AnimationState* Animation::operator[](const std::string& name) {
  for (auto& s : states_)
    if (s.name == name && s.clip) return &s;
  return nullptr;
}

bool Animation::Play() {
  if (!clip_) return false;
  AnimationState* s = (*this)[clip_->Name()];
  if (!s) return false;
  s->time = 0;
  s->enabled = true;
  Sample();
  return true;
}

void Animation::Stop() {
  for (auto& s : states_) s.enabled = false;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

// The default clip's state is sampled even while disabled, so a time set on it by hand shows
// without playing.
void Animation::Sample() {
  for (auto& s : states_)
    if (s.clip && (s.enabled || (clip_ && s.clip == clip_.Get()))) s.clip->SampleAnimation(gameObject(), s.time);
}

void Animation::Start() {
  if (playAutomatically) Play();
}

void Animation::Update() {
  bool any = false;
  for (auto& s : states_) {
    if (!s.enabled || !s.clip) continue;
    s.time += Time::DeltaTime() * s.speed;
    // A clip of length 1 at 0.95 with a step of 0.1 reaches 1.05, is held at 1 and posed there
    // once before its state is disabled.
    if (s.time >= s.clip->length) {
      s.time = s.clip->length;
      s.clip->SampleAnimation(gameObject(), s.time);
      s.enabled = false;
      continue;
    }
    s.clip->SampleAnimation(gameObject(), s.time);
    any = true;
  }
  (void)any;
}

}  // namespace engine
