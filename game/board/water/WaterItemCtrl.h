/*
 * Declares a tube's column and the accessor that adds and takes water in it. The column owns both
 * its views and the accessor, which points back at the column and must not outlive it. A non-null
 * accessor is also the sign that loading is done, so code that needs it has to wait for Loaded().
 */
#pragma once
// The column of layer views of one tube: loaded from the pool one per frame,
// laid from the board record, and the operations on every layer.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/board/core/PushDir.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane {

class CupItemCtrl;
class WaterItem;
class WaterOpAccessor;

class WaterItemCtrl {
 public:
  explicit WaterItemCtrl(CupItemCtrl* owner);
  ~WaterItemCtrl();

  // Bottom layer first; an entry is null until its object arrives.
  std::vector<std::unique_ptr<WaterItem>> m_waterItems;
  CupItemCtrl* ownerCtrl;
  std::vector<int> waterColors;
  // 1 marks a slot to hide. Read only while hasMaskInfos is set, and emptied when the load is
  // done.
  std::vector<int> maskInfos;
  bool hasMaskInfos = false;
  std::unique_ptr<WaterOpAccessor> waterOpAccessor;

  void StartLoadWaters(const std::vector<int>& colours, const std::vector<int>* masks, int capacity,
                       engine::RectTransform* parent, std::function<void()> onLoaded);
  void RefreshData(const std::vector<int>& colours, std::function<void()> onRefreshed);
  void Recycle();
  void ResetWater(const std::vector<int>& colours);
  void ResetWater();
  void SyncData(const std::vector<int>& colours);
  void SyncDataToList(std::vector<int>& list) const;
  void GetWaterInfoList(std::vector<int>& list) const;
  std::string GetWaterInfoStr(bool withMask) const;
  int GetCurOperaWaterNum() const;
  float GetWaterLenRatio() const;
  float waterH() const;
  void SetPivotByPushDir(PushDir dir);
  void ResetPivot();
  void SetLocalEulerAng(engine::Vector3 angles);
  void ResetSize();
  void SetTexColorIDShow(bool show, bool fade);
  void SetTexColorIDCanvas(int order, const std::string& layer);
  void RefreshBlindlessModel();
  void ResetWatersPos(int shift);
  // A re-deal: the full layers take these colours bottom first as their
  // colours of record; slots past the list are empty at the next restore.
  void SetColumn(const std::vector<int>& colours);
  bool Loaded() const { return waterOpAccessor != nullptr; }
  WaterItem* At(int slot) const;
  int Count() const { return static_cast<int>(m_waterItems.size()); }

 private:
  engine::Routine CreateWater();
  void OnWaterItemSpawned(engine::GameObject* go);
  void OnRefreshItemSpawned(engine::GameObject* go);
  void OnRefreshWatersOver();
  void Place(WaterItem& item, int slot);
  void StopLoadWaters();
  bool Guide() const;

  engine::Ref<engine::RectTransform> watersParent_;
  std::function<void()> onWatersLoaded_;
  std::function<void()> onWatersRefreshed_;
  // The next slot to fill; arrivals at or past the column's length are turned away.
  int loadIndex_ = 0;
  engine::RoutineHandle loadRoutine_;
  // Colours not yet given to a slot, the next one in front.
  std::vector<int> pendingColors_;
  // The column a refresh is building; it replaces m_waterItems once every slot is filled.
  std::vector<std::unique_ptr<WaterItem>> newWaterItems_;
  // Objects the refresh asked for. It is not counted down, only compared with 0 to see whether all
  // views were reused.
  int requested_ = 0;
  // Spawn callbacks hold this weakly, so they can tell that the column is gone before they touch
  // it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class WaterOpAccessor {
 public:
  WaterOpAccessor(WaterItemCtrl* column, int cupIndex) : cupIndex(cupIndex), column_(column) {}
  int cupIndex;
  // Slot numbers, filled in by the record through GetPareOperateColorID.
  std::vector<int> maskHideList;

  int GetPareOperateColorID(bool fromTop);
  int CurCanPushNum(bool fromTop);
  void AddWater(int count, int colour, bool onTop);
  void SubWater(int count);
  WaterItem* GetTopEmptyWaterItem() const;
  WaterItem* GetCanPushWaterItem(int colour) const;
  void GetCurDatas(std::vector<int>& list) const;

 private:
  WaterItemCtrl* column_;
};

}  // namespace Tolvane
