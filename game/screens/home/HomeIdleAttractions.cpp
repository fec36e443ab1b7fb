/*
 * Plays the home's idle animations: the savings pot's shake and two pulsing guide hands. TryAll
 * makes one attempt at each, and each attempt tests its own conditions, so repeated calls are
 * harmless and nothing starts while a pop-up type is queued. The handles are kept so that a new
 * pulse can replace the old one and the destructor can stop whatever still runs.
 */
#include "game/screens/home/HomeIdleAttractions.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "framework/UpdateManager.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "ui/widgets/NorSliderHorMono.h"

namespace Tolvane::UI::MainMenu {

// Kept for the whole run, since an animation's states point at their clips.
engine::AnimationClip* EntryShakeClip() {
  static engine::AnimationClip* clip = [] {
    // The swing dies down from 12 degrees to 4 and ends at 0, while the scale peaks at 1.08
    // halfway. Every curve ends on the value it began with, so the icon is left at rest.
    auto* c = new engine::AnimationClip("SavePortShake");
    c->length = 0.6f;
    c->curves.push_back({"", "localEulerAngles.z", {{0, 0}, {0.1f, 12}, {0.2f, -12}, {0.3f, 9}, {0.4f, -9}, {0.5f, 4}, {0.6f, 0}}});
    c->curves.push_back({"", "localScale.x", {{0, 1}, {0.3f, 1.08f}, {0.6f, 1}}});
    c->curves.push_back({"", "localScale.y", {{0, 1}, {0.3f, 1.08f}, {0.6f, 1}}});
    return c;
  }();
  return clip;
}

namespace {

// The icon may be destroyed between frames, so the reference is held by value in the routine and
// tested again before each Play.
engine::Routine PlayTwice(engine::Ref<engine::Animation> anim) {
  if (anim) anim->Play();
  co_await engine::NextFrame();
  if (anim) anim->Play();
  co_await engine::NextFrame();
}

}  // namespace

engine::Tween GuideHandPulse(engine::GameObject* go, int loops) {
  engine::Ref<engine::GameObject> obj = go;
  // With Yoyo each loop is one way only: 4 loops of 0.5 seconds go 1, 0.8, 1, 0.8, 1 and take 2
  // seconds. An even count is needed to end at the starting scale.
  return engine::TweenScale(&go->transform(), 0.8f, 0.5f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(loops, engine::LoopType::Yoyo)
      .SetAutoKill(true)
      .OnComplete([obj] {
        if (obj) obj->SetActive(false);
      });
}

HomeIdleAttractions::~HomeIdleAttractions() { Kill(); }

// A missing mask counts as busy, so nothing shakes on a home without one.
bool HomeIdleAttractions::QueueIdle() const {
  auto* mask = home_.Find("imgfullMask");
  return mask && !mask->activeSelf() && HomeMenuUICtrl::Instance().popUITypes.empty();
}

void HomeIdleAttractions::TryAll() {
  TrySavePortShake();
  if (needEveryChallGuide) TryEveryChallGuide();
  TryH5Guide();
}

bool HomeIdleAttractions::ShakePlaying() const {
  auto* icon = home_.Find("imgSavePortIcon");
  auto* anim = icon ? icon->GetComponent<engine::Animation>() : nullptr;
  return (anim && anim->isPlaying()) || shake_.IsRunning();
}

void HomeIdleAttractions::TrySavePortShake() {
  auto* icon = home_.Find("imgSavePortIcon");
  if (QueueIdle()) TryShakeSavePort(icon, shake_);
}

void TryShakeSavePort(engine::GameObject* icon, engine::RoutineHandle& shake) {
  auto* anim = icon ? icon->GetComponent<engine::Animation>() : nullptr;
  if (!anim) return;
  // A clip already set on the icon is kept; the shared one only fills a gap.
  if (!anim->clip()) anim->SetClip(EntryShakeClip());
  if (anim->isPlaying() || shake.IsRunning()) return;
  auto& level = HomeLevelServices().Get();
  const int cd = level.SavePortShakeCD();
  const int64_t last = level.SavePortShakeStartTimeSpan();
  const int64_t now = level.NowTimeSpan();
  // A stored 0 means no shake yet and counts as a full cool-down. Otherwise the difference is cut
  // to whole thousands: with a cool-down of 60, a difference of 59999 gives 59 and waits, 60000
  // gives 60 and shakes. A clock set back gives 0.
  const int64_t elapsed = last ? (now - last >= 1000 ? (now - last) / 1000 : 0) : cd;
  if (!level.SavePortIsFill() || elapsed < cd) return;
  // Saved only when a shake really starts, so failed attempts do not use up the cool-down.
  level.SetSavePortShakeStartTimeSpan(now);
  shake = GameFramework::UpdateManager::StartRoutine(PlayTwice(anim));
}

void HomeIdleAttractions::TryEveryChallGuide() {
  if (!HomeMenuUICtrl::Instance().popUITypes.empty() || !needEveryChallGuide) return;
  auto* guide = home_.Find("objNEvCGuide");
  if (!guide) return;
  // Cleared only after the guide node is found, so a pop-up or a missing node leaves the request
  // pending for the next attempt.
  needEveryChallGuide = false;
  everyChallPulse_.Kill();
  guide->SetActive(true);
  everyChallPulse_ = GuideHandPulse(guide, 4);
}

void HomeIdleAttractions::TryH5Guide() {
  if (!HomeMenuUICtrl::Instance().popUITypes.empty()) return;
  auto& features = PuzzleServices().Get();
  bool unlockGuide = false;
  if (!features.H5CheckGuide(unlockGuide)) return;
  if (unlockGuide) {
    auto* entry = home_.Find("btnH5GameEntry");
    if (entry) entry->SetActive(true);
    home_.RefreshH5IconShow();
    if (auto* pager = home_.Pager()) pager->SetEnabled(false);  // no page swiping meanwhile
  }
  // Set in both directions: an ordinary guide takes the mask down, an unlock guide puts it up.
  if (auto* mask = home_.Find("imgfullGuideMask")) mask->SetActive(unlockGuide);
  auto* guide = home_.Find("objH5Guide");
  if (!guide) return;
  guide->SetActive(true);
  h5Pulse_.Kill();
  h5Pulse_ = GuideHandPulse(guide, unlockGuide ? -1 : 4);
}

// The unlock guide's pulse has no end and so never hides its hand; the hand, the mask and the
// pager are put back here instead.
void HomeIdleAttractions::EndH5Guide() {
  h5Pulse_.Kill();
  if (auto* guide = home_.Find("objH5Guide")) guide->SetActive(false);
  if (auto* pager = home_.Pager()) pager->SetEnabled(true);
  if (auto* mask = home_.Find("imgfullGuideMask")) mask->SetActive(false);
}

void HomeIdleAttractions::KillH5Pulse() {
  h5Pulse_.Kill();
  PuzzleServices()->SetH5Guiding(false);
}

void HomeIdleAttractions::Kill() {
  everyChallPulse_.Kill();
  h5Pulse_.Kill();
  // The shake runs on the UpdateManager, outside this object, so it has to be stopped here.
  shake_.Stop();
}

}  // namespace Tolvane::UI::MainMenu
