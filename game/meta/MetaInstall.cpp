/*
 * Wires the rewards and offers into the rest of the game in one call. Data managers and screens
 * are registered through their own functions, logic controls are listed by name with a function
 * that fetches them, and the triple-speed control is put behind the level code's seam by a small
 * adapter. The level code therefore depends on the interface and not on the control.
 */
#include "game/meta/MetaInstall.h"

#include <memory>

#include "framework/IControl.h"
#include "game/level/services/LevelThreeRatioServices.h"
#include "game/meta/rewards/ThreeRatioUIControl.h"
#include "game/meta/rewards/ThreeRatioUIManager.h"
#include "game/meta/rewards/offers/CollectPopUI.h"
#include "game/meta/rewards/offers/EvDayRewardCtrl.h"
#include "game/meta/rewards/offers/EvDayRewardUI.h"
#include "game/meta/rewards/offers/OnlineRewardControl.h"
#include "game/meta/rewards/offers/OnlineRewardUI.h"
#include "game/meta/rewards/offers/SavePortUI.h"
#include "game/meta/rewards/offers/SpecialGiftUI.h"
#include "game/meta/rewards/offers/SpecialGiftUIControl.h"
#include "game/meta/rewards/offers/WheelEvDayRewardControl.h"
#include "game/meta/rewards/offers/WheelRewardUI.h"
#include "game/startup/LogicControlList.h"

namespace Tolvane {

namespace {

// The control is looked up on each call, so the adapter stores no pointer and has no state of its
// own.
ThreeRatioUIControl& Three() { return *ThreeRatioUIControl::I(); }

// The level hub and the level screens ask the triple-speed control.
class ThreeRatioLevelAnswers final : public ILevelThreeRatioServices {
 public:
  bool isUnlock() override { return Three().isUnlock(); }
  // Read from a plain field of the control, where the other answers go through its methods.
  bool isStart() override { return Three().isStart; }
  int CurRatio() override { return Three().CurRatio(); }
  int CurTimeCount() override { return Three().CurTimeCount(); }
  int timeCountStartT() override { return Three().timeCountStartT(); }
  void OpenThreeRatio(int factor) override { Three().OpenThreeRatio(factor); }
  void StopThreeRatio() override { Three().StopThreeRatio(); }
  void AddTimeCount(int seconds) override { Three().AddTimeCount(seconds); }
  void CheckUnlockThreeRatioModel() override { Three().CheckUnlockThreeRatioModel(); }
};

}  // namespace

void MetaInstall::Install() {
  RegisterThreeRatioDataManager();
  // The list gets a function and not a pointer, so I() runs when that function is called. The cast
  // gives every control the same return type, whatever its class.
  LogicControlList::SetControl("ThreeRatioUIControl",
                               [] { return static_cast<GameFramework::IControl*>(ThreeRatioUIControl::I()); });
  // The seam takes ownership of the adapter. From here the level code gets the control's answers
  // in place of NoThreeRatio's fixed ones, such as a factor of 1 and never unlocked.
  LevelThreeRatioServices().Install(std::make_unique<ThreeRatioLevelAnswers>());
  // Daily rewards and offers.
  RegisterSpecialGiftDataManager();
  RegisterOnlineRewardDataManager();
  UI::MainMenu::SpecialGiftUI::Register();
  UI::MainMenu::OnlineRewardUI::Register();
  UI::MainMenu::SavePortUI::Register();
  UI::MainMenu::CollectDiamondUI::Register();
  UI::MainMenu::CollectGoldCoinUI::Register();
  // The every-day rewards: the control of the chosen model is registered.
  RegisterWheelEvDayRewardDataManager();
  RegisterEvDayRewardDataManager();
  UI::MainMenu::WheelRewardUI::Register();
  UI::MainMenu::EvDayRewardUI::Register();
  // The wheel control and the plain one are both listed, each under its own name; no choice
  // between them is made in this function.
  LogicControlList::SetControl("WheelEvDayRewardControl",
                               [] { return static_cast<GameFramework::IControl*>(WheelEvDayRewardControl::I()); });
  LogicControlList::SetControl("EvDayRewardCtrl",
                               [] { return static_cast<GameFramework::IControl*>(EvDayRewardCtrl::I()); });
  LogicControlList::SetControl("SpecialGiftUIControl",
                               [] { return static_cast<GameFramework::IControl*>(SpecialGiftUIControl::I()); });
  LogicControlList::SetControl("OnlineRewardControl",
                               [] { return static_cast<GameFramework::IControl*>(OnlineRewardControl::I()); });
}

}  // namespace Tolvane
