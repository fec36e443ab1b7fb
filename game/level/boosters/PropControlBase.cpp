/*
 * Carries the shared life of a booster: load its row, unlock it, use it, end the use, and attach
 * or release its button. A paid use goes from Use through UseDirect to the PropOperate override,
 * which does the booster's own work, and UseOver closes it. The flags set on this path are what
 * the button machine reads each frame.
 */
#include "game/level/boosters/PropControlBase.h"

#include "framework/CLog.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/services/LevelProcessSwitches.h"

namespace Tolvane {

using GameFramework::CLog;

std::string ItemTypeName(ItemType type) {
  switch (type) {
    case ItemType::Coin: return "Coin";
    case ItemType::Revoca: return "Revoca";
    case ItemType::AddTap: return "AddTap";
    case ItemType::TipItem: return "TipItem";
    case ItemType::AddCup: return "AddCup";
    case ItemType::RearrItem: return "RearrItem";
    case ItemType::RemoveAD: return "RemoveAD";
    case ItemType::Skin: return "Skin";
    case ItemType::Diamond: return "Diamond";
    case ItemType::GoldCoin: return "GoldCoin";
  }
  return std::to_string(static_cast<int>(type));
}

PropControlBase::PropControlBase(ItemType type) : propType(type), tipAnimPlayTimes(-1) {}
PropControlBase::~PropControlBase() {
  // The view holds on to a control it does not own, so it is told before the control goes.
  if (mainFunPropItem) mainFunPropItem->ForgetControl();
}

void PropControlBase::InitProp() {
  isShowTipGuide = false;
  isStartForceGuide = false;
  curItemState = ItemState::None;
  grayTipStr.clear();
  itemConfig = ConfigHelper::Instance().GetItemConfigByItemType(static_cast<int>(propType));
  auto& sw = LevelProcessSwitches().Get();
  if (itemConfig) {
    // In the video stick model the row's level is ignored and the booster opens from level 1.
    unlockLv = sw.isVideoStickModel() ? 1 : itemConfig->UnlockLv;
    initNum = itemConfig->InitItemNum;
    addNumByAD = itemConfig->AddNumByAD;
    videoID = itemConfig->VideoID;
    iconName = itemConfig->IconImgName;
    iconAtlasName = sw.isOpenIOS_CSK() ? "MainFunUI_IOS" : "MainFunUI";
    const int raw = sw.ItemRawIndex();
    rawIndex = raw == 2 ? itemConfig->rawIndex02 : raw == 1 ? itemConfig->rawIndex01 : 0;
    OnItemConfigLoaded();
  } else {
    CLog::Error("不存在道具配置：" + ItemTypeName(propType));
  }
  isUsing = false;
  isStartUse = false;
}

void PropControlBase::PropOperate() { LevelControl::I()->haveUseItem = true; }

// The saved unlock flag makes the starting count a one-time gift: later calls return early and
// leave the held count alone. A level equal to unlockLv is enough.
void PropControlBase::CheckUnlockItem() {
  if (IsUnlock() || LevelControl::I()->CurLevelIndex() < unlockLv) return;
  SetIsUnlock(true);
  SetCurHaveNum(initNum);
}

// Gives the same starting count as the level unlock, whatever level the player is on.
void PropControlBase::ForceUnlockItem() {
  if (IsUnlock()) return;
  SetIsUnlock(true);
  SetCurHaveNum(initNum);
}

bool PropControlBase::IsCanClickItem() {
  if (isStartUse || isUsing) return false;
  auto* board = LevelControl::I()->board;
  return board && board->CheckWaterOperateIsOver();
}

// A count below num ends the call silently. The new count is stored before UseDirect so that the
// report carries it: with 3 held and num 1, the record becomes 2 and the report says -1 with 2
// left.
void PropControlBase::Use(int num, bool) {
  if (curHaveNum() < num) return;
  SetCurHaveNum(curHaveNum() - num);
  UseDirect(num, true);
}

void PropControlBase::UseDirect(int num, bool report) {
  if (auto* board = LevelControl::I()->board) board->CancelSelection();
  // Must be set before PropOperate, since an override may finish at once and call UseOver; set
  // afterwards, the flag would stay on with no use running.
  isStartUse = true;
  PropOperate();
  if (report) ReportItemCost(-num);
}

void PropControlBase::UseOver() {
  isUsing = false;
  isStartUse = false;
}

void PropControlBase::AddItemNum(int num, bool report) {
  SetCurHaveNum(curHaveNum() + num);
  if (report) ReportItemGet(num);
}

// A row with a grant adds that many to the stock for later. A zero grant starts the use right
// away, with the count untouched and no cost reported.
void PropControlBase::UseItemByAD() {
  if (addNumByAD != 0) {
    AddItemNum(addNumByAD, true);
  } else {
    UseDirect(1, false);
  }
}

namespace {
void Report(const PropControlBase& p, const char* event, const char* log, int num) {
  // Without a row there are no ids to send, so the report is dropped.
  if (!p.itemConfig) return;
  ItemReport r;
  r.eventName = event;
  r.itemId = p.itemConfig->ItemID;
  r.itemType = p.itemConfig->ItemType;
  r.num = num;
  r.count = p.curHaveNum();
  r.level = LevelControl::I()->CurModelLevelIndex();
  CLog::Log(std::string(log) + std::to_string(r.itemId) + "_" + std::to_string(r.itemType) + "_" +
            std::to_string(num) + "_" + std::to_string(r.count));
  AdServices()->NewReport(r);
}
}  // namespace

void PropControlBase::ReportItemGet(int num) { Report(*this, "item_get", "上报获得道具：", num); }
void PropControlBase::ReportItemCost(int num) { Report(*this, "item_cost", "上报消耗道具：", num); }

void PropControlBase::SetButton(IPropButtonView* view) {
  // The view is stored before the machine starts, because Start draws the first look on it.
  mainFunPropItem = view;
  CreateFsm();
}

void PropControlBase::CreateFsm() {
  DestoryExistFsm();
  fsmManager = std::make_unique<PropButtonFsm>(*this, ItemTypeName(propType));
  InitFsmState();
}

void PropControlBase::InitFsmState() {
  if (fsmManager) fsmManager->Start();
}

void PropControlBase::DestoryExistFsm() { fsmManager.reset(); }

// Detaches the button but leaves isUsing and isStartUse alone, so a button attached later during a
// running use starts in the gray look.
void PropControlBase::RecycleItem() {
  DestoryExistFsm();
  curItemState = ItemState::None;
  mainFunPropItem = nullptr;
}

}  // namespace Tolvane
