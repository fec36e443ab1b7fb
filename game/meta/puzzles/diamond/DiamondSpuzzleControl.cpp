/*
 * Runs the diamond balance, the entry's unlock flag and the chapter list behind one saved record.
 * OnInit has to come first: it fetches the record's manager, parses the saved chapter lines, or
 * builds a locked list from the config when there are none, and fills the pool for video rewards.
 * From then on the parser's list is the working copy, and Save has the manager's writeLines hook
 * turn it back into lines before storing. CheckSpuzzleUnlock fills the first locked slot once a
 * configured level is behind the player.
 */
#include "game/meta/puzzles/diamond/DiamondSpuzzleControl.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "framework/text/TextHelpers.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/rewards/ItemType.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/LevelControl.h"
#include "game/meta/puzzles/collection/SpuzzleCodecs.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/LogicControlList.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {

ChapterData_S FromRow(const WorldSpuzzleAConfig& r, bool unlocked) {
  ChapterData_S c;
  c.showTexName = r.tolvaneImgName;
  c.showActivityTexName = r.iconImgName;
  c.LevelNum = std::max(0, r.spuzzleNum);
  c.spuzzleLevelDataRecords.assign(static_cast<size_t>(c.LevelNum), {});
  c.unlockDiamondNum = r.unlockDiamond;
  c.isUnlock = unlocked;
  // A locked chapter keeps the defaults for these fields, and its saved line has no place for
  // them.
  if (unlocked) {
    c.showActivityNum = 1;
    c.acticityNameKey = r.nameLangKey01;
    c.tolvaneNameKey = r.nameLangKey02;
    c.spuzzleIndex = r.showTexNameIndex;
  }
  return c;
}

}  // namespace

bool DiamondSpuzzleControl::WorldOn() const { return ProcessControl::I()->curProcessData.isOpenWorldTraActivity; }

DiamondSpuzzleData* DiamondSpuzzleControl::Data() const {
  // Without a manager or a loaded record, reads and writes land in fallback_, so callers need no
  // null check. The const_cast is needed because this method is const.
  if (diamondSpuzzleManager_ && diamondSpuzzleManager_->data) return &*diamondSpuzzleManager_->data;
  return const_cast<DiamondSpuzzleData*>(&fallback_);
}

bool DiamondSpuzzleControl::RowIsSafe(const WorldSpuzzleAConfig& r) {
  const std::string what = "WorldSpuzzleAConfig " + std::to_string(r.id);
  // '+' separates the fields of a saved line, so one inside a text would shift the fields after it
  // when the line is read back.
  return SpuzzleTextIsSafe(r.nameLangKey01, "+", what) && SpuzzleTextIsSafe(r.nameLangKey02, "+", what) &&
         SpuzzleTextIsSafe(r.iconImgName, "+", what) && SpuzzleTextIsSafe(r.tolvaneImgName, "+", what);
}

void DiamondSpuzzleControl::OnInit() {
  diamondSpuzzleManager_ = GameFramework::DataManagerPool::Instance().GetModel<DiamondSpuzzleManager>();
  auto& cfg = ConfigMgr::Instance();
  const auto& s = *cfg.settingConfig;
  diamond_coinGet = s.getCoinDiamondNum;
  diamondCoinValue = s.getDiamondCoin;
  entryUnlockLv = s.worldActivityUnlockLv;
  // The parser gets its own copy of the lines, so changed chapters reach the record only when
  // writeLines copies the rebuilt lines back.
  diamondSpuzzleParser.emplace(Data()->curUnlockDiamondSpuzzle);
  if (diamondSpuzzleManager_)
    diamondSpuzzleManager_->writeLines = [manager = diamondSpuzzleManager_](DiamondSpuzzleData& d) {
      // Only the control that reads this manager's record writes into it.
      if (!HasInstance() || I()->diamondSpuzzleManager_ != manager || !I()->diamondSpuzzleParser) return;
      I()->diamondSpuzzleParser->SaveDataInfos();
      d.curUnlockDiamondSpuzzle = I()->diamondSpuzzleParser->Strings();
    };
  diamondSpuzzleParser->ReadDataInfos();
  auto& list = diamondSpuzzleParser->Chapters();
  const bool fresh = list.empty();
  if (fresh) {
    cfg.dicWorldSpuzzleA.ForEach([&](const WorldSpuzzleAConfig& r) {
      if (!RowIsSafe(r)) return;
      ChapterData_S c = FromRow(r, false);
      // Refused rows are skipped before numbering, so the indices have no gaps: if the second of
      // three rows is refused, the others become 1 and 2.
      c.index = static_cast<int>(list.size()) + 1;
      list.push_back(std::move(c));
    });
  }
  // The pictures load in the background from the start, so the chapter
  // screen opens on them; a fresh list has no icon shown yet.
  for (const auto& c : list) SpuzzleLevelControl::I()->PreloadChapter(c, !fresh);
  // Rows whose texts would break a saved line never unlock.
  for (auto it = cfg.diamondSpuzzleUnlockDic.begin(); it != cfg.diamondSpuzzleUnlockDic.end();)
    it = (it->second && RowIsSafe(*it->second)) ? std::next(it) : cfg.diamondSpuzzleUnlockDic.erase(it);
  adDiamondPool.clear();
  maxDiamond_adGet = 0;
  // Starts at the largest int so that the first amount read replaces it; with no entries it stays
  // there.
  minDiamond_adGet = INT_MAX;
  for (const auto& entry : s.getVideoDiamondNum) {
    // An entry such as "5_30" gives the amount 5 with the weight 30.
    const auto f = GameFramework::Text::Split(entry, '_');
    const int amount = SpuzzleInt(f, 0);
    const int weight = SpuzzleInt(f, 1);
    maxDiamond_adGet = std::max(maxDiamond_adGet, amount);
    minDiamond_adGet = std::min(minDiamond_adGet, amount);
    adDiamondPool.emplace_back(amount, weight);
  }
}

int DiamondSpuzzleControl::CurDiamondNum() const { return Data()->curDiamondNum; }
void DiamondSpuzzleControl::SetCurDiamondNum(int n) {
  // An unchanged value returns early, because a save also rebuilds every chapter line.
  if (Data()->curDiamondNum == n) return;
  Data()->curDiamondNum = n;
  Save();
}
bool DiamondSpuzzleControl::EntryAlreadyUnlock() const { return WorldOn() && Data()->entryAlreadyUnlock; }
void DiamondSpuzzleControl::SetEntryAlreadyUnlock(bool on) {
  if (Data()->entryAlreadyUnlock == on) return;
  Data()->entryAlreadyUnlock = on;
  Save();
}
bool DiamondSpuzzleControl::HaveShowGuide() const { return Data()->haveShowGuide; }
void DiamondSpuzzleControl::SetHaveShowGuide(bool on) {
  if (Data()->haveShowGuide == on) return;
  Data()->haveShowGuide = on;
  Save();
}

std::vector<ChapterData_S>& DiamondSpuzzleControl::Chapters() {
  // Gives callers a valid empty list before OnInit has run. OnInit's emplace destroys this parser,
  // so a reference taken earlier must not be kept across it.
  if (!diamondSpuzzleParser) diamondSpuzzleParser.emplace(std::vector<std::string>{});
  return diamondSpuzzleParser->Chapters();
}

void DiamondSpuzzleControl::Save() {
  if (diamondSpuzzleManager_) diamondSpuzzleManager_->OnSave();
}

void DiamondSpuzzleControl::AddDiamond(int amount) {
  // The balance is set first so that the report carries the new total: 5 added to 10 reports 5 and
  // 15.
  SetCurDiamondNum(CurDiamondNum() + amount);
  AdServices()->ReportItemGet(static_cast<int>(ItemType::Diamond), amount, CurDiamondNum(), 0);
}

int DiamondSpuzzleControl::GetDiamond_AD() {
  const RandomData* pick = adDiamondPool.empty() ? nullptr : GameFramework::RandomHelper::GetRandomWeight(adDiamondPool);
  if (!pick) {
    CLog::Error("SettingConfig.getVideoDiamondNum lists no amount; the video gives no diamonds");
    return 0;
  }
  AddDiamond(pick->Value());
  return pick->Value();
}

int DiamondSpuzzleControl::GetDiamond_Coin() {
  if (!LevelControl::I()->UseCoin(diamondCoinValue)) return 0;
  AddDiamond(diamond_coinGet);
  return diamond_coinGet;
}

bool DiamondSpuzzleControl::UseDiamond(int amount) {
  // A price equal to the balance is accepted and leaves 0; a refusal changes and reports nothing.
  if (CurDiamondNum() < amount) return false;
  SetCurDiamondNum(CurDiamondNum() - amount);
  AdServices()->ReportItemCost(static_cast<int>(ItemType::Diamond), amount, CurDiamondNum(), 0);
  return true;
}

void DiamondSpuzzleControl::CheckEntryUnlock() {
  // The entry opens past the configured level, not on it: with entryUnlockLv at 10, level 11 is
  // the first that sets the flag.
  if (!EntryAlreadyUnlock()) SetEntryAlreadyUnlock(entryUnlockLv < LevelControl::I()->CurLevelIndex());
}

void DiamondSpuzzleControl::CheckSpuzzleUnlock() {
  if (!WorldOn()) return;
  CheckEntryUnlock();
  auto& dic = ConfigMgr::Instance().diamondSpuzzleUnlockDic;
  // Rows are looked up by the level before the current one: at current level 21 the key is 20.
  auto it = dic.find(LevelControl::I()->CurLevelIndex() - 1);
  if (it == dic.end()) return;
  const WorldSpuzzleAConfig* row = it->second;
  dic.erase(it);  // the same row never unlocks twice in a run
  if (!row) return;
  auto& list = Chapters();
  auto slot = std::find_if(list.begin(), list.end(), [](const ChapterData_S& c) { return !c.isUnlock; });
  if (slot == list.end()) return;  // no locked slot: nothing was unlocked, nothing to announce
  ChapterData_S c = FromRow(*row, true);
  // The row's contents replace the placeholder, but the slot's number stays, so the chapter keeps
  // its place in the list.
  c.index = slot->index;
  SpuzzleLevelControl::I()->PreloadChapter(c, true);
  *slot = c;
  Save();
  curUnlockChapter = c;
  // The chapter is unlocked and saved even while the entry is still closed; only the announcement
  // depends on the entry.
  if (!EntryAlreadyUnlock()) return;
  auto& home = HomeMenuUICtrl::Instance();
  home.AddInPopUI(static_cast<int>(HomePopUI::DiamondSpuzzleUnlockUI));
  auto* ui = UtilityHelper::UIModule();
  if (auto menu = ui ? std::dynamic_pointer_cast<UI::MainMenu::HomeMenuUI>(ui->GetUI("HomeMenuUI")) : nullptr)
    menu->CheckShowPopUI(false);
}

void RegisterDiamondSpuzzleControl() {
  RegisterDiamondSpuzzleManager();
  LogicControlList::SetControl("DiamondSpuzzleControl",
                               [] { return static_cast<GameFramework::IControl*>(DiamondSpuzzleControl::I()); });
}

}  // namespace Tolvane
