#pragma once
// A screen's rewarded-video button (level, home and offer screens alike): the
// ads owner's video button where the layout has one, with its readiness,
// cool-downs and reports; otherwise a plain click that plays the video.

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
