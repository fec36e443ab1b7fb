#pragma once
// The holder of the five skin kinds and the logic behind the skin screen:
// which pages it offers, the home's skin red point, the paid random unlock
// of the page shown, the video-coin cool-down and the collected food pieces.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/routine/RoutineHandle.h"

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/meta/skins/NewSkinUIData.h"
#include "game/meta/skins/SkinKinds.h"

namespace engine {
class RectTransform;
}

namespace Tolvane {

class NewSkinItem;
class FoodItem;

enum class SkinUIPageType { CupSkinPage = 1, ComEffSkinPage = 2, BgSkinPage = 3, FoodPage = 4, HeadSkinPage = 5 };

class NewSkinUIControl : public GameFramework::ControlBase<NewSkinUIControl>, public GameFramework::IControl {
 public:
  using SkinType = NewSkinConst::SkinType;
  using UnlockDone = NewSkinControlBase::UnlockDone;

  NewSkinUIControl();
  ~NewSkinUIControl() override;
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  void OnDispose() override;

  // The kind's control; null for a value outside the five kinds.
  NewSkinControlBase* Kind(SkinType type) const;

  bool isNeedShowCupPage() const { return true; }
  bool isNeedShowFoodPage() const { return false; }
  bool isNeedShowHeadSkinPage() const;
  bool isNeedShowComEffSkinPage() const;
  int curUnlockSkinNum() const;
  bool isUnlockAllCoinSkin() const;
  bool CheckAllCoinSkinIsUnlock(SkinType type) const;
  // The page the home's add-coin shortcut opens: the first page, in the
  // order tubes, backgrounds, avatars, effects, with a coin skin left.
  SkinUIPageType AddCoinSkinPage() const;
  // "GotoAddCoin" sent before the skin screen listens: the page it opens on.
  void KeepAddCoinPage(const GameFramework::ArgList& args);
  std::optional<SkinUIPageType> pendingAddCoinPage;
  bool isAddCoinHeard = false;  // the open skin screen listens itself
  bool CheckSkinIsUnlock(SkinType type, int id) const;
  void UnlockSkinBySkinID(SkinType type, int id, const UnlockDone& done);
  // Free of charge (rewards).
  void RandomUnlockOneCoinSkin(SkinType type, const UnlockDone& done);
  // The skin screen's buy button on the page shown.
  bool RandomUnlockOneCoinSkin();
  std::pair<float, float> GetItemSize(SkinType type) const;
  void CheckSkinUnlockRedPoint(std::function<void(const GameFramework::ArgList&)> done);
  void RecordFoodGet(int foodId);

  // Fills one kind's page once per opening: the display order is rebuilt
  // first (not for the effects), then the kind loads its cells.
  void LoadSkinItem(SkinType type, engine::RectTransform* container, std::function<void()> onStart,
                    std::function<void(engine::RectTransform*)> itemLoaded, std::function<void()> loadOver);
  // Closes the last tapped cell's description unless it shows the same skin.
  void HideTaskFlag(NewSkinItem* clicked);
  void StartLoadFoodItems(engine::RectTransform* grid);
  void SelectFoodIndex(int index);
  void RrfreshFoodRedPointShow();
  std::vector<int>* UnlockFoods() const;
  std::vector<int>* AlreadyShowFoods() const;

  int CurTimeCount() const;
  void SetCurTimeCount(int seconds);
  std::int64_t StartTimeSpan() const;
  void SetStartTimeSpan(std::int64_t stamp);
  void AddTimeCount(int seconds);
  // A watched coin video: the rest starts now, stamped in UTC milliseconds,
  // the base every later restore counts from.
  void StartCoinVideoRest();
  // The avatar page's price: that of the kind whose coin skins are left
  // (heads first), the price the buy then takes; 0 when none is left.
  static int AvatarPagePrice(const NewSkinControlBase* heads, const NewSkinControlBase* frames);
  void OpenUI_init();
  void CloseNewSkinUI();
  void PauseGame(const GameFramework::ArgList& args);

  std::unique_ptr<CupSkinControl> cupSkinControl;
  std::unique_ptr<BgSkinControl> bgSkinControl;
  std::unique_ptr<HeadSkinControl> headSkinControl;
  std::unique_ptr<HeadFrameSkinControl> headFrameSkinControl;
  std::unique_ptr<ComEffectSkinControl> comEffectSkinControl;
  int adCanAddCoinNum = 0;
  int adGetCoinTimeCount = 0;
  std::int64_t LastTimeSpan_M = 0;
  SkinUIPageType curShowPageType = SkinUIPageType::CupSkinPage;
  SkinType curUnlockSkinType = SkinType::cupSkin;
  bool isStartLoadCupSkinItem = false, isStartLoadBgSkinItem = false, isStartLoadHeadSkinItem = false,
       isStartLoadHeadFrameSkinItem = false, isStartLoadComEffSkinItem = false, isStartLoadFoodItem = false;
  // Set while the skin screen is open (it opens and closes through the two calls above).
  bool isScreenOpen = false;
  std::map<int, std::tuple<int, int, int>> recordFoodGet;  // food id -> first day (year, month, day)
  // The skins' loose pictures, loaded once each.
  LoadSpriteCtrl pictures;
  // UTC milliseconds (the framework's stamp); tests set their own clock.
  static inline std::function<std::int64_t()> utcNowSource;
  // The skin screen's refresh of its countdown, while it is open.
  std::function<void()> refreshTimeCountShow;
  // The open skin screen's food badge.
  std::function<void(bool)> showFoodRedPoint;
  NewSkinItem* lastClickItem = nullptr;
  int curSelectFoodIndex = -1;
  std::vector<std::unique_ptr<FoodItem>> foodItems;

 private:
  NewSkinUIData* Data() const;
  void RestoreCooldown();
  void OnTick();
  void ReadFoodDays();
  void AfterRandomUnlock(SkinType type, int resIndex);

  NewSkinUIManager* manager_ = nullptr;
  NormalTimeHelper timer_;
  GameFramework::MsgDispatcher::EventHandler pauseHandler_, addCoinHandler_;
  bool activeUpdate_ = true;
  engine::RoutineHandle foodLoading_;
  std::shared_ptr<NewSkinUIControl*> alive_ = std::make_shared<NewSkinUIControl*>(this);
};

}  // namespace Tolvane
