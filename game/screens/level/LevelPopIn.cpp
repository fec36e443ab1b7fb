/*
 * Plays the pop-in scale, the click sound and the one-placeholder text lookup that level screens
 * share.
 */
#include "game/screens/level/LevelPopIn.h"

#include "engine/tween/TransformTweens.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/util/LangSource.h"

namespace Tolvane {

engine::Tween LevelPopIn(engine::GameObject* body, bool realTime, std::function<void()> onShown) {
  // With no body there is nothing to animate, so onShown runs at once and the returned tween is
  // empty.
  if (!body) {
    if (onShown) onShown();
    return {};
  }
  body->SetActive(true);
  body->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  return engine::TweenScale(&body->transform(), 1.0f, 0.2f).SetUpdate(realTime).OnComplete(std::move(onShown));
}

void PlayClick() { AudioCtrl::Instance().PlayAudio(AudioDefine::btnSound); }

std::string LangFormat(const std::string& key, const std::string& arg) {
  std::string text = LangSource::Get(key);
  const auto at = text.find("{0}");
  // Replaces only the first "{0}", 3 characters long; a text without it comes back unchanged.
  if (at != std::string::npos) text.replace(at, 3, arg);
  return text;
}

}  // namespace Tolvane
