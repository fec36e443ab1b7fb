/*
 * Plays a screen's open or close animation as a routine: it sets the starting state, starts the
 * tweens and then waits for their duration, so whoever awaits it resumes when they are due to end.
 * No animation or a missing target finishes at once, without the wait.
 */
#include "ui/core/UIUtils.h"

#include <algorithm>

#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicTweens.h"
#include "framework/CLog.h"

namespace GameFramework {

engine::Routine UIUtils::ObjectAnim(engine::Ref<engine::GameObject> target, EUIAnim anim, float time) {
  if (anim == EUIAnim::None || !target) co_return;
  engine::GameObject* go = target.Get();
  switch (anim) {
    case EUIAnim::FadeIn:
    case EUIAnim::FadeOut: {
      const bool in = anim == EUIAnim::FadeIn;
      if (auto* group = go->GetComponent<engine::CanvasGroup>()) {
        CLog::UILog("target[" + go->Name() + "]找到了CanvasGroup，优先使用CanvasGroup控制UI渐隐");
        group->SetAlpha(in ? 0.0f : 1.0f);
        engine::TweenFade(group, in ? 1.0f : 0.0f, time);
      } else {
        auto graphics = go->GetComponentsInChildren<engine::Graphic>(false);
        std::reverse(graphics.begin(), graphics.end());
        for (auto* g : graphics) {
          if (in) {
            // The graphic's own alpha is read before it is zeroed and becomes the goal, so one
            // drawn at 0.6 returns to 0.6; a CanvasGroup goes to 1 instead.
            float a = g->color().a;
            engine::Color c = g->color();
            c.a = 0;
            g->SetColor(c);
            engine::TweenFade(g, a, time);
          } else {
            engine::TweenFade(g, 0.0f, time);
          }
        }
      }
      break;
    }
    case EUIAnim::ScaleIn: {
      // The scale must be saved before it is set to zero, or the tween would have zero as its
      // goal.
      engine::Vector3 s = go->transform().localScale();
      go->transform().SetLocalScale({0, 0, 0});
      engine::TweenScale(&go->transform(), s, time).SetEase(engine::Ease::OutBack);
      break;
    }
    case EUIAnim::ScaleOut:
      engine::TweenScale(&go->transform(), engine::Vector3{0, 0, 0}, time).SetEase(engine::Ease::InBack);
      break;
    default:
      co_return;
  }
  co_await engine::WaitForSeconds(time);
}

}  // namespace GameFramework
