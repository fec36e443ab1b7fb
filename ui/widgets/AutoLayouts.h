#pragma once
// Layouts placed by code on request: a vertical stack of children of any
// height, a grid of equal cells (optionally centring an incomplete last row)
// and a single row or column spread over, or sizing, its container.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"

namespace GameFramework {

class AutoLayout_M : public engine::Behaviour {
 public:
  bool topHaveGap = false;
  float topGap = 0;
  bool downHaveGap = false;
  float downGap = 0;
  std::vector<engine::Ref<engine::RectTransform>> noLayoutChilds;

  void RefreshChildsLayout();
  virtual void RefreshOneChildLayout(engine::RectTransform* child) = 0;

 protected:
  engine::RectTransform* RectTrans() const { return dynamic_cast<engine::RectTransform*>(&transform()); }
  bool Excluded(const engine::Transform* child) const;
  bool LaidOut(const engine::Transform* child) const;
  std::vector<engine::RectTransform*> LaidOutChildren() const;
  int LayoutIndex(const engine::Transform* child) const;
  void SetHeight(float h);
};

class VerticalLayout_M : public AutoLayout_M {
 public:
  float itemGapH = 0;
  float perItemH = 0;
  bool isFitItemH = false;
  void RefreshOneChildLayout(engine::RectTransform* child) override;
};

class GridLayout_M : public AutoLayout_M {
 public:
  int itemRowNum = 1;
  float perItemW = 100, perItemH = 100, itemGapW = 0, itemGapH = 0;
  bool isLineMid = false;
  void RefreshOneChildLayout(engine::RectTransform* child) override;
  // The cell position of k (1-based) among `count` laid-out children.
  engine::Vector2 CellPosition(int k, int count);
  const std::vector<float>& columnXs() const { return xs_; }

 private:
  std::vector<float> xs_;
};

class MidLayoutMono : public engine::Behaviour {
 public:
  enum class LayDir { Hor = 0, Ver = 1 };
  LayDir layDir = LayDir::Hor;
  bool IsContentFix = true;
  bool isFitItemW = false, isFitItemH = false;
  float perItemW = 100, perItemH = 100, horGap = 0, verGap = 0, leftGap = 0, rightGap = 0, topGap = 0, downGap = 0;
  void ResetLayOut();
};

}  // namespace GameFramework
