#pragma once
// What the five boosters share: the item row, the count held, the unlock by
// level, the three ways of using one (spend, video, free), the starting and
// in-use flags, the analytics reports and the button's state machine.

#include <memory>
#include <string>

#include "game/foundation/config/BoardTables.h"
#include "game/level/boosters/ItemType.h"
#include "game/level/boosters/PropButtonFsm.h"

namespace Tolvane {

class PropControlBase {
 public:
  explicit PropControlBase(ItemType type);
  virtual ~PropControlBase();

  // The saved record.
  virtual int curHaveNum() const = 0;
  virtual void SetCurHaveNum(int n) = 0;
  virtual bool IsUnlock() const = 0;
  virtual void SetIsUnlock(bool on) = 0;

  virtual void OnItemConfigLoaded() {}
  virtual void PropOperate();
  virtual std::string GetGrayTipStr() { return grayTipStr; }
  virtual void CheckUnlockItem();
  // Reads the row; the factory calls it once the control is built.
  virtual void InitProp();
  virtual void UseDirect(int num, bool report);
  virtual void ForceUnlockItem();
  virtual bool IsCanClickItem();
  virtual void Use(int num, bool fromButton);
  virtual void UseOver();
  virtual std::string GetGuideStr() { return guideStr; }

  void AddItemNum(int num, bool report);
  void UseItemByAD();
  void SetPosX(float x) { posX = x; }
  void ReportItemGet(int num);
  void ReportItemCost(int num);

  // The button and its machine.
  void SetButton(IPropButtonView* view);
  void CreateFsm();
  void InitFsmState();
  void DestoryExistFsm();
  void RecycleItem();
  PropButtonFsm* fsm() { return fsmManager.get(); }

  int unlockLv = 0;
  int initNum = 0;
  int addNumByAD = 0;
  bool isNeedGray = false;
  int videoID = 0;
  std::string iconName;
  std::string iconAtlasName;
  IPropButtonView* mainFunPropItem = nullptr;
  ItemState curItemState = ItemState::None;
  bool isUsing = false;
  bool isStartUse = false;
  ItemType propType;
  std::unique_ptr<PropButtonFsm> fsmManager;
  bool isShowTipGuide = false;
  bool isStartForceGuide = false;
  std::string guideStr;
  std::string grayTipStr;
  int rawIndex = 0;
  const ItemConfig* itemConfig = nullptr;
  float posX = 0;
  int tipAnimPlayTimes = -1;
};

}  // namespace Tolvane
