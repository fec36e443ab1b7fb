#pragma once
// Layout sizes an element asks for (min, preferred, flexible; -1 = not set),
// and the size queries layout groups and fitters use.

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool on);
  float minWidth() const { return minWidth_; }
  float minHeight() const { return minHeight_; }
  float preferredWidth() const { return preferredWidth_; }
  float preferredHeight() const { return preferredHeight_; }
  float flexibleWidth() const { return flexibleWidth_; }
  float flexibleHeight() const { return flexibleHeight_; }
  int layoutPriority() const { return layoutPriority_; }
  void SetMinWidth(float v) { minWidth_ = v; Dirty(); }
  void SetMinHeight(float v) { minHeight_ = v; Dirty(); }
  void SetPreferredWidth(float v) { preferredWidth_ = v; Dirty(); }
  void SetPreferredHeight(float v) { preferredHeight_ = v; Dirty(); }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; Dirty(); }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; Dirty(); }
  void SetLayoutPriority(int v) { layoutPriority_ = v; Dirty(); }

  void OnEnable() override { Dirty(); }
  void OnDisable() override { Dirty(); }

 private:
  friend struct UITypeRegistration;
  void Dirty();
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

struct LayoutUtility {
  // axis 0 = width, 1 = height. The value of the highest-priority source that
  // sets it (layout element, layout group, text, image); preferred is at
  // least min.
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetMinWidth(const RectTransform& r) { return GetMinSize(r, 0); }
  static float GetMinHeight(const RectTransform& r) { return GetMinSize(r, 1); }
  static float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, 0); }
  static float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, 1); }
  static float GetFlexibleWidth(const RectTransform& r) { return GetFlexibleSize(r, 0); }
  static float GetFlexibleHeight(const RectTransform& r) { return GetFlexibleSize(r, 1); }
  // True when the element takes part in its parent's layout.
  static bool Participates(const RectTransform& rect);
};

}  // namespace engine
