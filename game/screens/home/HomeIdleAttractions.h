#pragma once
// What the hub plays while no pop-up is pending: the savings pot shakes when
// it is full (at most once per cool-down, the last shake saved), the guide
// hand on the every-day challenge pulses once it was asked for, and the
// guide on the hosted mini-game entry pulses when its control says one is
// due (without end for its unlock guide, which also stops page swiping).

#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animation.h"

namespace engine {
class GameObject;
}

namespace Tolvane::UI::MainMenu {

class HomeMenuUI;

// A home entry's shake (the full savings pot, the treasure box with a box to
// open): a short wobble about its centre.
engine::AnimationClip* EntryShakeClip();

// A guide hand's pulse to 0.8 and back, linear; loops -1 runs without end,
// and the hand hides when it ends.
engine::Tween GuideHandPulse(engine::GameObject* hand, int loops);

// The full savings pot's icon shakes, at most once per cool-down (the last
// shake is saved); the caller checks first that no pop-up is pending.
void TryShakeSavePort(engine::GameObject* icon, engine::RoutineHandle& shake);

class HomeIdleAttractions {
 public:
  explicit HomeIdleAttractions(HomeMenuUI& home) : home_(home) {}
  ~HomeIdleAttractions();

  // Savings-pot shake, the every-day guide when one is pending, the mini-game guide.
  void TryAll();
  void TrySavePortShake();
  void TryEveryChallGuide();
  void TryH5Guide();
  // The mini-game entry was pressed: its guide ends and swiping comes back.
  void EndH5Guide();
  // Another home click: the pulse stops where it is.
  void KillH5Pulse();
  void Kill();

  bool needEveryChallGuide = false;
  bool ShakePlaying() const;

 private:
  // Only the queue being empty and the mask down let an attraction play.
  bool QueueIdle() const;

  HomeMenuUI& home_;
  engine::Tween everyChallPulse_;
  engine::Tween h5Pulse_;
  engine::RoutineHandle shake_;
};

}  // namespace Tolvane::UI::MainMenu
