#pragma once
// Keyframed clips played on an object's transform and canvas group: the
// engine's legacy animation. A clip holds curves, each naming a child path
// ("" for the object itself), a property and its keys; sampling a clip at a
// time sets every named property from its curve (linear between keys, held
// before the first and after the last).
//
// Properties: "localPosition.x|y|z", "localScale.x|y|z", "localEulerAngles.z",
// "alpha" (the CanvasGroup's).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

struct AnimationKey {
  float time = 0, value = 0;
};

struct AnimationCurve {
  std::string path;
  std::string property;
  std::vector<AnimationKey> keys;  // by time
  float Evaluate(float t) const;
};

class AnimationClip : public Object {
 public:
  explicit AnimationClip(std::string name = {}) { SetName(std::move(name)); }
  float length = 0;  // seconds
  std::vector<AnimationCurve> curves;
  // Sets the properties the clip animates on `root` and below at time t.
  void SampleAnimation(GameObject& root, float t) const;
};

class AnimationState {
 public:
  AnimationClip* clip = nullptr;
  std::string name;
  float speed = 1;
  float time = 0;
  bool enabled = false;
  float length() const { return clip ? clip->length : 0; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0; }
  void SetNormalizedTime(float t) { time = t * length(); }
};

class Animation : public Behaviour {
 public:
  bool playAutomatically = true;
  AnimationClip* clip() const { return clip_.Get(); }
  void SetClip(AnimationClip* c);
  void AddClip(AnimationClip* c);
  // The state of a clip by its name, or null.
  AnimationState* operator[](const std::string& name);
  // Plays the default clip from the start on game time.
  bool Play();
  void Stop();
  bool isPlaying() const;
  // Applies the enabled (or default) state's current time to the object.
  void Sample();

  void Start() override;
  void Update() override;

 private:
  Ref<AnimationClip> clip_;
  std::vector<Ref<AnimationClip>> clips_;
  std::vector<AnimationState> states_;
};

}  // namespace engine
