#pragma once
// One skin kind: the skin in use, the unlocked skins, the order the kind's
// skins are shown in, the coin skins still locked and the listeners of the
// skin in use. The kinds themselves (SkinKinds.h) add their tables and pictures.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/foundation/config/FeatureTables.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/meta/skins/NewSkinConst.h"
#include "game/meta/skins/NewSkinData.h"

namespace Tolvane {

class NewSkinControlBase {
 public:
  using SkinType = NewSkinConst::SkinType;
  using UnlockDone = std::function<void(SkinType, int)>;

  virtual ~NewSkinControlBase() = default;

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
  void ResetSkinIdRaw(bool force);
  void SetSkinIdRawFirst(int id, bool force);
  int GetRawSkinId(int n) const;
  void ReportItemGet(int id) const;
  void ReportItemUse(int id) const;
  float itemSpaceW() const { return itemW + itemGapW; }
  float itemSpaceH() const { return itemH + itemGapH; }
  const NewSkinConfig* GetCurSkinConfig();
  const std::vector<int>& lockedCoinSkinIds() const { return lockedCoinSkins; }
  const std::vector<int>& displayOrder() const { return skinIdRaw; }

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
  int DefaultId() const;
  LoadSpriteCtrl& Pictures();

 private:
  void InitSkinIdRaw();
  const std::vector<int>& UnlockIds() const { return Record().curUnlockSkinIds; }

  NewSkinManagerBase* manager_;
  bool oldDataDone_ = false;
  mutable NewSkinData fallback_;  // used only when the pool has no manager (never saved)
  std::vector<int> skinIdRaw;
  std::vector<int> lockedCoinSkins;
  std::vector<std::pair<std::string, std::function<void()>>> refreshActions_;
};

// The kind over its own record class.
template <class T>
class NewSkinControl : public NewSkinControlBase {
 protected:
  using NewSkinControlBase::NewSkinControlBase;
};

}  // namespace Tolvane
