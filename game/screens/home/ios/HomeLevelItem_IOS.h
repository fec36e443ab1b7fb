#pragma once
// The iOS-style node of the level line: nodes zigzag in pairs left and right
// of the centre, each joined to the one below by a line piece that is filled
// once the level is reached; after a level-up the new level's piece fills.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/screens/home/HomeLevelItem.h"

namespace Tolvane {

class HomeLevelItem_IOS : public HomeLevelItem {
 public:
  void Awake() override;
  void Dispose() override;
  void Recycle() override;
  void ShowOnceFlg(bool on) override;
  void FillLinePro(std::function<void()> done) override;
  void ForceComFillLinePro() override;
  float ItemPosX(int showIndex) override;
  // -1 for the left pair of each four levels, +1 for the right pair.
  static float Side(int showIndex);
  // The line piece that joins a level's node to the one below.
  static int LinePiece(int showIndex);
  float curFillAmount() const;

 protected:
  void OnShowIndexChanged(int index) override;

 private:
  void RefreshFlagPos(float x);
  engine::Ref<engine::Image> curFill_;
  engine::Tween fillTween_;
};

}  // namespace Tolvane
