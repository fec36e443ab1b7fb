#pragma once
// Tween shortcuts for UI: graphic colour and alpha, image fill, canvas-group
// alpha, rectangle position and size, scroll position. Each tween has the
// widget as target, so it dies with its object; a null widget gives an
// inactive handle.

#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

Tweener<Color> TweenColor(Graphic* g, Color end, float duration);
// Alpha of the graphic's colour (red, green and blue stay).
Tweener<float> TweenFade(Graphic* g, float endAlpha, float duration);
Tweener<float> TweenFade(CanvasGroup* group, float endAlpha, float duration);
Tweener<float> TweenFillAmount(Image* image, float end, float duration);
Tweener<Vector2> TweenAnchorPos(RectTransform* rt, Vector2 end, float duration);
Tweener<float> TweenAnchorPosX(RectTransform* rt, float end, float duration);
Tweener<float> TweenAnchorPosY(RectTransform* rt, float end, float duration);
Tweener<Vector2> TweenSizeDelta(RectTransform* rt, Vector2 end, float duration);
Tweener<Vector2> TweenNormalizedPos(ScrollRect* scroll, Vector2 end, float duration);
Tweener<float> TweenVerticalNormalizedPos(ScrollRect* scroll, float end, float duration);
Tweener<float> TweenHorizontalNormalizedPos(ScrollRect* scroll, float end, float duration);

}  // namespace engine
