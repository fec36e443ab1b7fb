#pragma once
// The level screens' rewarded-video buttons: the ads owner's video button where
// the layout has one, otherwise a plain click that plays the video.

#include <functional>

namespace engine {
class Button;
}

namespace Tolvane {

// onClick hears every click with whether a video can start (empty: the button
// sound plays); onResult hears the video's answer.
void ListenLevelVideoBtn(engine::Button* button, const char* label, std::function<void(bool)> onClick,
                         std::function<void(bool)> onResult);

}  // namespace Tolvane
