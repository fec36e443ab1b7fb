#pragma once
// The level rank list as a screen embedded in a page of the home hub: the
// list, and with the player-info switch a header and a player panel (avatar,
// name with a paid name change, the worn title and the player's own row).
// Open lists check their static names every 4 seconds.

#include "engine/core/Ref.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "ui/core/BaseUI.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane::UI::MainMenu {

class RankList_insertUI : public GameFramework::BaseUI {
 public:
  RankList_insertUI();
  static void Register();

  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  // Every restyling adapter of the list takes the look of the background in use.
  void RefreshBgSkin();

  void RefrehTitleShow();
  void RefreshChangTitleRedPoint();
  void RefreshNameShow();
  void RefreshPanelSkins();
  // The list hangs below a header: the alternative home or the player-info switch.
  static bool CompactForm();

  NormalTimeHelper everySecond{TimeType::EverySec_Engine, true};
  int tickCount = 0;

 private:
  void ShowHeader();
  void ShowPlayerPanel();
  float HeaderHeight() const;
  engine::Ref<engine::RectTransform> host_;
  engine::Ref<engine::GameObject> hostScroll_;
};

}  // namespace Tolvane::UI::MainMenu
