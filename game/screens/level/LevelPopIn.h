#pragma once
// The body of a level pop-up scales in from half size over 0.2 s; the screen
// binds its buttons when it has.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace Tolvane {

// realTime: the pop-in runs while the game's clock is stopped.
engine::Tween LevelPopIn(engine::GameObject* body, bool realTime, std::function<void()> onShown);
// Sound 1101.
void PlayClick();
// The language text of key with "{0}" replaced by arg.
std::string LangFormat(const std::string& key, const std::string& arg);

}  // namespace Tolvane
