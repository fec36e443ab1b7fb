/*
 * Builds tweens that each drive one property of a UI widget. A shortcut passes a getter, a setter
 * and the end value to Make, which guards both with a weak reference and hands them to Tweens::To
 * with the widget as target.
 */
#include "engine/ui/GraphicTweens.h"

namespace engine {

namespace {
// Every shortcut holds its widget weakly; a dead widget is never read or written.
template <class T, class W, class Get, class Set>
Tweener<T> Make(W* w, Get get, Set set, const T& end, float duration) {
  if (!w) return Tweener<T>();
  Ref<W> ref(w);
  // The getter and setter are copied into the closures and used after the shortcut has returned,
  // so they must not capture its locals by reference. Once the widget is dead, the getter gives
  // T{}.
  return Tweens::To<T>(
      Ref<Object>(w), [ref, get]() { return ref ? get(*ref.Get()) : T{}; },
      [ref, set](const T& v) {
        if (ref) set(*ref.Get(), v);
      },
      end, duration);
}
}  // namespace

// Drives the graphic's own colour and not the cross-fade tint, so both can run on one graphic.
Tweener<Color> TweenColor(Graphic* g, Color end, float duration) {
  return Make<Color>(g, [](Graphic& x) { return x.color(); }, [](Graphic& x, const Color& c) { x.SetColor(c); }, end,
                     duration);
}

Tweener<float> TweenFade(Graphic* g, float endAlpha, float duration) {
  return Make<float>(
      g, [](Graphic& x) { return x.color().a; },
      [](Graphic& x, const float& a) {
        // The colour is read afresh at each step, so red, green and blue set by other code
        // survive. A TweenColor on the same graphic writes alpha too and would compete with this
        // one.
        Color c = x.color();
        c.a = a;
        x.SetColor(c);
      },
      endAlpha, duration);
}

Tweener<float> TweenFade(CanvasGroup* group, float endAlpha, float duration) {
  return Make<float>(group, [](CanvasGroup& x) { return x.alpha(); }, [](CanvasGroup& x, const float& a) { x.SetAlpha(a); },
                     endAlpha, duration);
}

Tweener<float> TweenFillAmount(Image* image, float end, float duration) {
  return Make<float>(image, [](Image& x) { return x.fillAmount(); }, [](Image& x, const float& v) { x.SetFillAmount(v); },
                     end, duration);
}

// Writes both axes, so it competes with a single-axis tween on the same rectangle.
Tweener<Vector2> TweenAnchorPos(RectTransform* rt, Vector2 end, float duration) {
  return Make<Vector2>(rt, [](RectTransform& x) { return x.anchoredPosition(); },
                       [](RectTransform& x, const Vector2& v) { x.SetAnchoredPosition(v); }, end, duration);
}

// Takes the current y at each step, so it can run beside TweenAnchorPosY: a step to x 40 while y
// is at 25 writes (40, 25).
Tweener<float> TweenAnchorPosX(RectTransform* rt, float end, float duration) {
  return Make<float>(
      rt, [](RectTransform& x) { return x.anchoredPosition().x; },
      [](RectTransform& x, const float& v) { x.SetAnchoredPosition({v, x.anchoredPosition().y}); }, end, duration);
}

// The mirror case, which keeps the current x.
Tweener<float> TweenAnchorPosY(RectTransform* rt, float end, float duration) {
  return Make<float>(
      rt, [](RectTransform& x) { return x.anchoredPosition().y; },
      [](RectTransform& x, const float& v) { x.SetAnchoredPosition({x.anchoredPosition().x, v}); }, end, duration);
}

Tweener<Vector2> TweenSizeDelta(RectTransform* rt, Vector2 end, float duration) {
  return Make<Vector2>(rt, [](RectTransform& x) { return x.sizeDelta(); },
                       [](RectTransform& x, const Vector2& v) { x.SetSizeDelta(v); }, end, duration);
}

// Moves both scroll axes together; the two shortcuts below go through the setter of a single axis.
Tweener<Vector2> TweenNormalizedPos(ScrollRect* s, Vector2 end, float duration) {
  return Make<Vector2>(s, [](ScrollRect& x) { return x.normalizedPosition(); },
                       [](ScrollRect& x, const Vector2& v) { x.SetNormalizedPosition(v); }, end, duration);
}

Tweener<float> TweenVerticalNormalizedPos(ScrollRect* s, float end, float duration) {
  return Make<float>(s, [](ScrollRect& x) { return x.verticalNormalizedPosition(); },
                     [](ScrollRect& x, const float& v) { x.SetVerticalNormalizedPosition(v); }, end, duration);
}

Tweener<float> TweenHorizontalNormalizedPos(ScrollRect* s, float end, float duration) {
  return Make<float>(s, [](ScrollRect& x) { return x.horizontalNormalizedPosition(); },
                     [](ScrollRect& x, const float& v) { x.SetHorizontalNormalizedPosition(v); }, end, duration);
}

}  // namespace engine
