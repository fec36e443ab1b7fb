#pragma once
// The every-day reward cards' screen: nine cards dealt one by one, a free
// pick, one more pick for a video, then the rest turn over to show what else
// could have been won and the screen closes by itself (coins fly home first).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/foundation/rewards/ComRewardData.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/foundation/util/SingleClass.h"
#include "ui/core/BaseItem.h"
#include "ui/core/BaseUI.h"

namespace GameFramework {
class FlyCoinAnima;
}

namespace Tolvane {

namespace UI::MainMenu {
class EvDayRewardUI;
}

class GiftCardItem : public GameFramework::BaseItem {
 public:
  ~GiftCardItem() override { flipTween_.Kill(); }
  // A freshly dealt card, face down (face up with a shown reward once the reveal runs).
  void SetData();
  void SetData(const ComRewardData& data, bool select);
  void Select(bool isAdPick);
  void FaceChangeAnim();
  void Recycle();

  std::function<void(GiftCardItem&)> onClick;
  ComRewardData cardReward;
  bool isSelect = false;
  bool isAdPick = false;

 private:
  void ShowRewardFace();
  void OnFlipHalfway();
  engine::Tween flipTween_;
  int effectId_ = -1;
};

class EvDayRewardUICtrl : public SingleClass<EvDayRewardUICtrl> {
 public:
  EvDayRewardUICtrl();
  ~EvDayRewardUICtrl();
  void OnInit();
  void LoadGiftCards();
  void StopLoading() { ++loadToken_; }
  void OnCardClick(GiftCardItem& card);
  void ShowOtherGiftCard();
  void UICloseBefore();

  std::vector<std::unique_ptr<GiftCardItem>> giftCardItems;
  std::vector<engine::Vector2> cardPos;
  int timeDownT = 0;
  float changeCardUpT = 0, changeCardDownT = 0;
  NormalTimeHelper autoCloseTimer;
  int curHasSelectTimes = 1;
  int curSelectRewardNum = 0;
  bool isHaveCoin = false;
  bool forceShowOtherCard = false;
  std::string sortLayName = "UIAlert";
  int sortOrder = 13;
  std::weak_ptr<UI::MainMenu::EvDayRewardUI> evDayRewardUI;

 private:
  void OnCardLoaded(engine::GameObject* go);
  void OnCardChosen(GiftCardItem& card);
  void OnAutoCloseTimer();
  int loadToken_ = 0;
};

namespace UI::MainMenu {

class EvDayRewardUI : public GameFramework::BaseUI {
 public:
  EvDayRewardUI();
  ~EvDayRewardUI() override;
  static void Register();
  void Awake() override;
  void OpenLater() override;
  void Refresh() override;
  void CloseBefore() override;

  // After the picks: the tip changes and the rest of the cards turn over.
  void ShowRewardGet();
  void AfterGetBtnShow();
  void ShowInfo(bool on);
  // Closes, or flies the coins home first when coins were won.
  void FinishOrFly();

 private:
  void ApplySorting();
  NormalTimeHelper openDelay_{TimeType::SecTimeCount_Engine, 0.1f, true};
  std::unique_ptr<GameFramework::FlyCoinAnima> flyAnim_;
  bool loading_ = false;
};

}  // namespace UI::MainMenu

}  // namespace Tolvane
