#pragma once
// One skin kind: the skin in use, the unlocked skins, the order the kind's
// skins are shown in, the coin skins still locked and the listeners of the
// skin in use. The kinds themselves (SkinKinds.h) add their tables and pictures.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/RoutineScheduler.h"

#include "game/foundation/config/FeatureTables.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/meta/skins/NewSkinConst.h"
#include "game/meta/skins/NewSkinData.h"

namespace Tolvane {

class SkinItemCtrl;

class NewSkinControlBase {
 public:
  using SkinType = NewSkinConst::SkinType;
  using UnlockDone = std::function<void(SkinType, int)>;

  virtual ~NewSkinControlBase();

  virtual int CurUseSkinId() const;
  virtual void SetCurUseSkinId(int id);
  virtual int CurShowRawIndex() const;
  int curResId();
  int unlockSkinNums() const { return static_cast<int>(UnlockIds().size()); }
  bool isUnlockAllCoinSkin() const { return lockedCoinSkins.empty(); }
  bool CheckIsUnlock(int id) const;
  void AddUnlockSkinId(int id);
  void UseSkin(int id);
  void UnlockSkin(int id, const UnlockDone& done);
  void RandomUnlockOneSkin(const UnlockDone& done);
  // Pays unlockCoinParam coins and unlocks one locked coin skin at random;
  // false (nothing paid) with too few coins or no coin skin left.
  bool CheckRandomIsCanUnlockByCoin(const UnlockDone& done);
  void UnlockAllSkin();
  void AddRefreshSkinAction(const std::string& key, std::function<void()> action);
  void RemoveRefreshSkinAction(const std::string& key);
  // Rebuilds the display order; a loaded page's cells follow it.
  void ResetSkinIdRaw(bool force);
  void SetSkinIdRawFirst(int id, bool force);
  // The loaded cells moved into display order, and the page laid out again.
  void RefreshSkinIdRaw();
  // The cells of that skin redraw the state the data gives.
  void RefreshItemState(int id);
  // The festival's locked skins leave the loaded page.
  void RecycleDragonActSkinItem();
  int GetRawSkinId(int n) const;
  void ReportItemGet(int id) const;
  void ReportItemUse(int id) const;
  float itemSpaceW() const { return itemW + itemGapW; }
  float itemSpaceH() const { return itemH + itemGapH; }
  const NewSkinConfig* GetCurSkinConfig();
  // The table's first skin at place 1 (0 with a log line when it has none).
  int DefaultId() const;
  const std::vector<int>& lockedCoinSkinIds() const { return lockedCoinSkins; }
  const std::vector<int>& displayOrder() const { return skinIdRaw; }

  // The kind's page: one pooled cell per shown skin, one every 0.1 s, the
  // k-th arriving cell showing the k-th shown skin. Cells that arrive after
  // the screen or the container went go back to the pool.
  void LoadSkinItems(engine::RectTransform* container, std::function<void()> loadOver,
                     std::function<void(engine::RectTransform*)> itemLoaded);
  void OnSkinItemLoaded(engine::GameObject* go);
  // Every cell recycled (their objects back to the pool), the loading stopped.
  void RecycleItems();
  const std::vector<std::unique_ptr<SkinItemCtrl>>& items() const { return items_; }
  engine::RectTransform* itemsContainer() const { return container_.Get(); }

  SkinType skinType = SkinType::cupSkin;
  std::map<int, const NewSkinConfig*> skinConfigs;
  std::string unlockAllTipStr;
  int unlockCoinParam = 0;
  int canShowItemNum = 0;
  bool isItemsLoaded = false;
  float itemH = 400, itemW = 264, itemGapW = 10, itemGapH = 50;

 protected:
  explicit NewSkinControlBase(NewSkinManagerBase* manager);
  // Each kind sets its table, type, tip and sizes, then calls the base set-up.
  virtual void InitSkinControl();
  // The earlier version's record is carried over once per run: its unlocked
  // skins, and the kind's skin in use where the kind kept one there.
  virtual void UpdateOldData();
  virtual int OldUseSkinId(const struct SkinData&) const { return 0; }
  // The kind's skin in use for an old id the table no longer has (0: none).
  virtual int legacyDefaultId() const { return 0; }
  const struct SkinData* GetOldSkinData() const;
  NewSkinData& Record() const;
  void SaveRecord() const;
  LoadSpriteCtrl& Pictures();

 private:
  void InitSkinIdRaw();
  // Once the page is loaded: the tried skin first, the festival's locked ones gone after it.
  void PlaceTryoutSkins();
  const std::vector<int>& UnlockIds() const { return Record().curUnlockSkinIds; }

  NewSkinManagerBase* manager_;
  bool oldDataDone_ = false;
  mutable NewSkinData fallback_;  // used only when the pool has no manager (never saved)
  std::vector<int> skinIdRaw;
  std::vector<int> lockedCoinSkins;
  std::vector<std::pair<std::string, std::function<void()>>> refreshActions_;
  std::vector<std::unique_ptr<SkinItemCtrl>> items_;
  engine::Ref<engine::RectTransform> container_;
  std::function<void()> loadOver_;
  std::function<void(engine::RectTransform*)> itemLoaded_;
  engine::RoutineHandle loading_;
  std::shared_ptr<NewSkinControlBase*> alive_ = std::make_shared<NewSkinControlBase*>(this);
};

// The kind over its own record class.
template <class T>
class NewSkinControl : public NewSkinControlBase {
 protected:
  using NewSkinControlBase::NewSkinControlBase;
};

}  // namespace Tolvane
