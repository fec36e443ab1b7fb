#include "game/meta/activities/windows/WindowSupport.h"

#include <algorithm>
#include <any>

#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenu_StickModelUI.h"
#include "game/screens/home/StickModelLevelUICtrl.h"
#include "game/level/LevelControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane::Windows {

namespace {
std::function<std::int64_t()>& Source() {
  static std::function<std::int64_t()> source;
  return source;
}
}  // namespace

std::int64_t UtcNow() { return Source() ? Source()() : UtilityWays::Instance().GetCurTimeSpanZero(); }
void SetUtcSource(std::function<std::int64_t()> source) { Source() = std::move(source); }
std::int64_t LocalNow() { return UtilityWays::Instance().GetCurTimeSpan(); }

void Queue(HomePopUI type) { HomeMenuUICtrl::Instance().AddInPopUI(static_cast<int>(type)); }
void Unqueue(HomePopUI type) { HomeMenuUICtrl::Instance().RemoveInPopUI(static_cast<int>(type)); }
bool Queued(HomePopUI type) {
  const auto& q = HomeMenuUICtrl::Instance().popUITypes;
  return std::find(q.begin(), q.end(), static_cast<int>(type)) != q.end();
}
void ShowNext() { HomeMenuUICtrl::Instance().ShowPopUI(); }

bool ScreenOpen(const std::string& className) {
  auto* ui = UtilityHelper::UIModule();
  return ui && ui->GetUI(className) != nullptr;
}

std::shared_ptr<UI::MainMenu::HomeMenuUI> OpenHome() {
  auto* ui = UtilityHelper::UIModule();
  return ui ? std::dynamic_pointer_cast<UI::MainMenu::HomeMenuUI>(ui->GetUI("HomeMenuUI")) : nullptr;
}

int HighestLevel() {
  auto* hub = LevelControl::I();
  return std::max(hub->CurLevelIndex(), hub->CurMaxLevelIndex());
}

bool AltHomeOpen() { return HomeServices()->NHomeMenuIsOpen(); }

const std::vector<int>& AltHomeUnlockLevels() { return ConfigMgr::Instance().unlockSpuzzleList; }

void RefreshAltHomeItem(int level) {
  if (AltHomeOpen()) StickModelLevelUICtrl::Instance().UpdateLevelItemShow(level);
}

void RefreshHomeBoxEntries(bool key) {
  if (auto home = OpenHome()) home->RefreshTreasureModel(key);
  auto* ui = UtilityHelper::UIModule();
  if (auto alt = ui ? std::dynamic_pointer_cast<UI::MainMenu::HomeMenu_StickModelUI>(ui->GetUI("HomeMenu_StickModelUI")) : nullptr)
    alt->RefreshTreasureModel(key);
}

bool PausedArg(const std::vector<std::any>& args) {
  if (!args.empty())
    if (const bool* b = std::any_cast<bool>(&args[0])) return *b;
  return true;
}

}  // namespace Tolvane::Windows
