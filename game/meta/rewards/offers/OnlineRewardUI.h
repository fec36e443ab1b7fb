#pragma once
// The online-time reward's pop-up: today's time, a bar with one box per
// stage, and the collect button while a reached stage waits.

#include <memory>
#include <vector>

#include "ui/core/BaseItem.h"
#include "ui/core/UtilityPopUIBase.h"

namespace Tolvane::UI::MainMenu {

class OnlineRewardItem : public GameFramework::BaseItem {
 public:
  explicit OnlineRewardItem(engine::GameObject* go);
  void SetData(int stage);
  void RefreshStateShow();
  void Recycle();
  int stageIndex = 0;
};

class OnlineRewardUI : public UtilityPopUIBase {
 public:
  OnlineRewardUI();
  ~OnlineRewardUI() override;
  static void Register();
  static std::shared_ptr<OnlineRewardUI> Current();
  void Awake() override;
  void Refresh() override;
  void OnShowAnimOver() override;
  void CloseBefore() override;
  void RefreshShow(bool ready);
  const std::vector<std::unique_ptr<OnlineRewardItem>>& items() const { return items_; }

 private:
  void LoadItems();
  void ShowNextStage();
  std::vector<std::unique_ptr<OnlineRewardItem>> items_;
  bool bound_ = false;
};

}  // namespace Tolvane::UI::MainMenu
