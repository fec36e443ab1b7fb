#pragma once
// The screen that opens a gift level's or a treasure box's prize: the box,
// its open button (and the key flying in for a treasure box), then three
// reward cards that spread out; after a gift, the offer of a second gift
// for a video.

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/foundation/rewards/ComRewardData.h"
#include "ui/core/BaseItem.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class GetGiftItem : public GameFramework::BaseItem {
 public:
  void SetData(const ComRewardData& reward);
  void RefreshShow();
  void Recycle();
  ComRewardData Data;
};

class GiftGetUI : public GameFramework::BaseUI {
 public:
  GiftGetUI();
  ~GiftGetUI() override;
  void Awake() override;
  void OpenLater() override;
  void Refresh() override;
  void CloseBefore() override;

  void OnOpenClick();
  void OnVideoGift(bool watched);
  void OnNoAgainClick();
  void OnAutoNext();
  const std::vector<std::unique_ptr<GetGiftItem>>& cards() const { return cards_; }

 private:
  void ShowCards();
  void AfterOpen();
  void OnCardsSpread();
  void Lift(const char* name);

  std::vector<std::unique_ptr<GetGiftItem>> cards_;
  engine::Tween scale_, light_, key_, spread_, autoNext_;
  LoadSpriteCtrl pictures_;
  bool bound_ = false;
  std::size_t spawning_ = 0;  // cards asked of the pool, not yet arrived
};

void RegisterGiftGetUI();

}  // namespace Tolvane::UI::MainMenu
