/*
 * Keeps one timed offer of two packs alive across levels, pauses and restarts. The manager loads
 * or creates the saved record, and the control reaches it through Data() and wraps it in a
 * SpecialGiftOffer whenever a rule has to be applied. CheckActivity starts the offer and the
 * one-second timer, OnTick counts down and refreshes the home entry and the open screen, and the
 * last tick or the last pack taken stops the timer. OnInit has to run first: until it has fetched
 * the manager, Data() is null and the other methods return early or give zero or false.
 */
#include "game/meta/rewards/offers/SpecialGiftUIControl.h"

#include <algorithm>
#include <any>

#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/foundation/rewards/ItemType.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/LevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/modes/ModeTime.h"
#include "game/meta/rewards/offers/SpecialGiftUI.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::MsgDispatcher;

namespace {
bool FeatureOn() { return ProcessControl::I()->curProcessData.isOpenSpecialGift; }
void RefreshHomeEntry() {
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->RefreshEntries();
}
}  // namespace

// Empty text means nothing was saved yet and is no error. Text that does not parse is logged and
// marked as damaged, and both cases go on with a new record.
void SpecialGiftUIManager::UpdateDataCallBack(const std::string& text) {
  std::optional<SpecialGiftUIData> read;
  if (!text.empty()) read = SpecialGiftUIData::FromJson(text);
  if (!text.empty() && !read) {
    GameFramework::CLog::Error("SpecialGiftUIData数据解析出错：" + text);
    MarkLocalDataDamaged();
  }
  const auto& cfg = ConfigMgr::Instance();
  if (read) {
    // A loaded record goes through the check against the present pack tables before it becomes
    // visible in data.
    CheckSpecialGiftPacks(*read, cfg.coinGiftConfig, cfg.AdGiftConfig);
  } else {
    const auto* s = cfg.settingConfig.get();
    SpecialGiftSettings set;
    if (s) set.startLevel = s->SpecialGiftStartLevel;
    read = NewSpecialGiftRecord(set);
  }
  data = std::move(read);
}

void SpecialGiftUIManager::OnSave() {
  if (!data || !canSave) return;
  // A running offer saved without a pause (the game closed or killed) still
  // loses the time away at the next start.
  SpecialGiftUIData saved = *data;
  // The stamp goes on the copy, so the live record keeps its own lastTimeSpan while the offer runs
  // on.
  if (saved.isStart && saved.curTimeCount > 0) saved.lastTimeSpan = ModeTime::Now();
  SaveLocalData(saved.ToJson());
}

void RegisterSpecialGiftDataManager() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<SpecialGiftUIManager>("SpecialGiftUIManager", game);
}

SpecialGiftUIControl::SpecialGiftUIControl() : timer_(TimeType::EverySec_Engine, false) {}

SpecialGiftUIControl::~SpecialGiftUIControl() {
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
}

// Without a settings table the struct's own defaults stand. The braces fill the fields by
// position, so this order must match the declaration of SpecialGiftSettings.
SpecialGiftSettings SpecialGiftUIControl::Settings() {
  SpecialGiftSettings s;
  if (const auto* c = ConfigMgr::Instance().settingConfig.get())
    s = {c->SpecialGiftStartLevel, c->SpecialGiftIntervalLevel, c->SpecialGiftReplayTime, c->SpecialGiftLimitTime,
         c->SpecialGiftIntervalTime};
  return s;
}

// The pointer leads into the manager's own optional, so a write through it changes the record that
// OnSave stores.
SpecialGiftUIData* SpecialGiftUIControl::Data() const {
  return manager_ && manager_->data ? &*manager_->data : nullptr;
}

bool SpecialGiftUIControl::isStart() const { return FeatureOn() && Data() && Data()->isStart; }
int SpecialGiftUIControl::CurTimeCount() const { return Data() ? Data()->curTimeCount : 0; }
int SpecialGiftUIControl::GiftPrice() const { return Data() ? Data()->specialGiftConfig_coin.GiftPrice : 0; }

void SpecialGiftUIControl::OnInit() {
  manager_ = GameFramework::DataManagerPool::Instance().GetModel<SpecialGiftUIManager>();
  // With the feature off there is no pause listener and a saved offer's countdown is not resumed
  // here.
  if (!FeatureOn() || !Data()) return;
  // A repeated OnInit drops the earlier listener first, so one pause does not reach the control
  // twice.
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &SpecialGiftUIControl::OnGamePause);
  MsgDispatcher::AddEventListener(GlobalEventType::GamePause, pauseHandler_);
  if (Data()->isStart) CatchUp();
}

void SpecialGiftUIControl::OnDispose() {
  timer_.RemoveTimeCount();
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  // Cleared so that the destructor does not remove the listener again. ResetInstance comes last
  // because the members may be gone after it.
  pauseHandler_ = {};
  ResetInstance();
}

// Shared by startup and resume: the time away is settled first, and the ticks go on only if the
// offer outlives it.
void SpecialGiftUIControl::CatchUp() {
  if (SpecialGiftOffer(*Data(), Settings()).CatchUp(ModeTime::Now())) {
    StartTimer();
    return;
  }
  timer_.RemoveTimeCount();
  RefreshHomeEntry();
}

void SpecialGiftUIControl::StartTimer() {
  timer_.AddTimeCount(nullptr, nullptr, [] {
    // The instance is looked up on each tick instead of being captured, so a tick that arrives
    // after OnDispose does nothing.
    if (HasInstance()) I()->OnTick();
  });
}

void SpecialGiftUIControl::OnTick() {
  if (!Data()) return;
  // False on the tick that uses up the offer. The home entry and the screen are still refreshed on
  // that tick, and the timer stops last.
  const bool left = SpecialGiftOffer(*Data(), Settings()).Tick();
  RefreshHomeEntry();
  if (auto ui = UI::MainMenu::SpecialGiftUI::Current()) {
    ui->RefreshCountDown();
    if (!left) ui->ActivityEnd();
  }
  if (!left) timer_.RemoveTimeCount();
}

void SpecialGiftUIControl::OnGamePause(const GameFramework::ArgList& args) {
  if (!Data() || !Data()->isStart || Data()->curTimeCount <= 0) return;
  // A message without a bool argument counts as a pause; only an explicit false is a resume.
  bool paused = true;
  if (!args.empty())
    if (const bool* b = std::any_cast<bool>(&args[0])) paused = *b;
  if (paused) {
    Data()->lastTimeSpan = ModeTime::Now();
    // The time away is taken at the resume; the ticks stop so it is not counted twice.
    timer_.RemoveTimeCount();
  } else {
    CatchUp();
  }
}

void SpecialGiftUIControl::CheckActivity() {
  if (!FeatureOn() || !Data() || !LevelControl::HasInstance()) return;
  const auto* level = LevelControl::I();
  // With a current index of 12 and a highest of 40 this gives 40, so replaying an old level does
  // not lower the level the check sees.
  const int at = std::max(level->CurLevelIndex(), level->CurMaxLevelIndex());
  auto& home = HomeMenuUICtrl::Instance();
  if (!SpecialGiftOffer(*Data(), Settings()).CheckActivity(ModeTime::Now(), at, home.popUITypes.empty())) return;
  const auto& cfg = ConfigMgr::Instance();
  // The pack check comes before the pop-up is queued, so the screen does not open on packs that
  // have not been through it.
  CheckSpecialGiftPacks(*Data(), cfg.coinGiftConfig, cfg.AdGiftConfig);
  home.AddInPopUI(static_cast<int>(HomePopUI::SpecialGiftUI));
  StartTimer();
}

void SpecialGiftUIControl::AddRePlayTime() {
  if (auto* d = Data()) ++d->rePlayTime;
}

void SpecialGiftUIControl::LevelWon() {
  if (auto* d = Data()) {
    // The count thus covers only the tries since the last won level.
    d->rePlayTime = 0;
    d->isActiveLevel = false;
  }
}

std::vector<std::pair<int, int>> SpecialGiftUIControl::PackRows(bool coinPack) const {
  std::vector<std::pair<int, int>> rows;
  if (!Data()) return rows;
  const auto& pack = coinPack ? Data()->specialGiftConfig_coin : Data()->specialGiftConfig_Ad;
  const std::vector<int>* gifts[] = {&pack.gift1, &pack.gift2, &pack.gift3};
  // Three gift lists exist, hence the clamp. A list that is not exactly a type and a count is
  // skipped: with giftNum 3 and an empty gift2, only the rows of gift1 and gift3 come back.
  for (int k = 0; k < std::clamp(pack.giftNum, 0, 3); ++k)
    if (gifts[k]->size() == 2) rows.emplace_back((*gifts[k])[0], (*gifts[k])[1]);
  return rows;
}

void SpecialGiftUIControl::GetPack(bool coinPack) {
  auto* d = Data();
  // A pack already taken pays nothing, so a repeated call cannot grant it twice.
  if (!d || (coinPack ? d->isSellOut1 : d->isSellOut2)) return;
  for (const auto& [type, count] : PackRows(coinPack)) {
    // A pack's coins fly off with its boosters: they are paid too.
    if (type == static_cast<int>(ItemType::Coin) && count > 0) {
      LevelControl::I()->AddCoin(count);
      MsgDispatcher::SendMessage("RefreshCoinShow");
      continue;
    }
    // Types outside 1 to 5 are passed over without a message, and the remaining rows are still
    // paid.
    if (type < 1 || type > 5) continue;
    if (auto* prop = MainFunProps::Instance().Get(static_cast<ItemType>(type))) prop->AddItemNum(count, true);
  }
  constexpr int kSpecialGiftActivity = 8;
  if (coinPack) AdServices()->ReportActivityReward(kSpecialGiftActivity, d->specialGiftConfig_coin.id);
  // SellOut returns true only when this pack ends the offer. Until then the timer keeps running
  // for the other pack.
  if (!SpecialGiftOffer(*d, Settings()).SellOut(coinPack)) return;
  timer_.RemoveTimeCount();
  RefreshHomeEntry();
}

}  // namespace Tolvane
