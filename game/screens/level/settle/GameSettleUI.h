#pragma once
// The result screen of a won level in the normal line and the modes that
// share it: pays the level's coins and the savings-pot coins, offers a
// rewarded video that multiplies the coins by the cell under a sweeping
// pointer, shows the player's climb in the rank list (or a celebration), may
// drop the banner of a task just completed, and leads back home.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "ui/core/BaseUI.h"

namespace engine {
class Text;
}

namespace Tolvane::UI::MainMenu {

class GameSettleUI : public GameFramework::BaseUI {
 public:
  GameSettleUI();
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;

  virtual void ShowCoinReward();
  virtual void ShowRatioOffer();

  void OnPanelShown();
  void OnNextClick();
  void OnRatioVideoClick(bool active);
  void OnRatioVideoResult(bool ok);
  void OnTaskBannerClick();
  void OnCloseBannerClick();
  void OnButtonUnlockTimer();
  void OnTaskBannerDown();

  void SetButtonsActive(bool on);
  bool ShowsRankList() const;
  void PayLevelCoins();
  void InitRatioOffer();
  void ShowRatio(int ratio);
  virtual void LeaveSettle();
  void ShowTaskBanner();
  void PlayTaskBannerDown();
  void HideTaskBanner();
  float GetBannerHeight() const;
  void SetBannerHeight(float h);

  bool isLeaving = false;
  float bannerTargetHeight = 0;
  engine::Tween bannerTween;
  NormalTimeHelper buttonUnlockTimer{TimeType::SecTimeCount_Engine, 1.0f, true};

  // The heights of the panel, on our 720x1280 canvas.
  static constexpr float kPanelHeight = 1460.0f * 2 / 3;
  static constexpr float kPanelHeightWithRank = 1586.0f * 2 / 3;

 protected:
  // The creation steps shared with the daily variant.
  void CreateCommon();
  // Slides the player's climb through the rank list under "objRankContent".
  void ShowRankList();
  void StartPopIn();
  template <class T>
  std::shared_ptr<T> Self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }
  std::weak_ptr<GameFramework::BaseUI> Weak() { return weak_from_this(); }
  // An outlet only some of the settle layouts have: absent is not an error.
  engine::GameObject* Optional(const std::string& name) const {
    auto it = objectList().find(name);
    return it == objectList().end() ? nullptr : it->second.Get();
  }

  engine::Tween popIn_;
  engine::RoutineHandle rankRoutine_;
  engine::Ref<engine::Text> nextLabel_;
  // A video answer is awaited; one that comes after the player left is ignored.
  bool videoPending_ = false;
};

}  // namespace Tolvane::UI::MainMenu
