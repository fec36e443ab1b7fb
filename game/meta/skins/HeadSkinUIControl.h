#pragma once
// The logic behind the avatar pop-up: heads and head frames in pages of 8,
// the page the skin in use is on, the paid random unlock of the kind shown
// and the pop-up's own video-coin cool-down.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/routine/RoutineHandle.h"

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/meta/skins/NewSkinConst.h"
#include "game/meta/skins/NewSkinUIData.h"

namespace engine {
class Image;
}
namespace GameFramework {
class MidLayoutMono;
class UScrollRectHor;
}  // namespace GameFramework

namespace Tolvane {

class HeadPageItem;
class NewSkinItem;

class HeadSkinUIControl : public GameFramework::ControlBase<HeadSkinUIControl>, public GameFramework::IControl {
 public:
  using SkinType = NewSkinConst::SkinType;

  HeadSkinUIControl();
  ~HeadSkinUIControl() override;
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  void OnDispose() override;

  static constexpr int pageRowNum = 2, pageLineNum = 4, onePageItemNum = 8;
  static constexpr float gridContentW = 708, gridContentH = 366, gridHorGap = 36;
  // Pages for n cells, and the page (1-based) of the skin at a raw index.
  static int PagesFor(int cells) { return cells <= 0 ? 0 : (cells + onePageItemNum - 1) / onePageItemNum; }
  static float ContentWidth(int pages) { return pages * gridContentW + (pages + 1) * gridHorGap; }
  static float PageX(int page0) { return (page0 + 1) * gridHorGap + page0 * gridContentW; }

  // Where cell n (0 … 7) of a page sits: two rows of four.
  static engine::Vector2 GridPos(int n) { return {static_cast<float>(n % 4) * 186 + 75, static_cast<float>(n / 4) * -216}; }

  // Loads one kind's pages and dots once per opening (heads and frames only).
  void StartLoadItem(SkinType type, engine::RectTransform* content, GameFramework::MidLayoutMono* dots);
  void OnPageSpawned(SkinType type, engine::GameObject* go);
  void OnDotSpawned(SkinType type, engine::GameObject* go);
  void HideTaskFlag(NewSkinItem* clicked);
  void RecyclePages();
  int PageCount(SkinType type) const;
  int CurrentPage(SkinType type) const;
  void ShowPage(SkinType type, int page);
  void GotoShowSkinItem(SkinType type);
  bool RandomUnlockOneSkinInHeadPage();

  int CurTimeCount() const;
  void SetCurTimeCount(int seconds);
  std::int64_t LastTimeSpan() const;
  void SetLastTimeSpan(std::int64_t stamp);
  void AddTimeCount(int seconds);
  void OpenUI_init();
  void CloseUI();
  void PauseGame(const GameFramework::ArgList& args);

  int adCanAddCoinNum = 0, adGetCoinTimeCount = 0, unlockHeadSkinCoin = 0, unlockHeadFrameSkinCoin = 0;
  SkinType curUnlockSkinType = SkinType::headSkin;
  bool isStartLoadHeadSkinItem = false, isStartLoadHeadFrameSkinItem = false;
  bool isPopUpOpen = false;
  std::function<void()> refreshTimeCountShow;
  NewSkinItem* lastClickItem = nullptr;
  engine::Ref<GameFramework::UScrollRectHor> headScroll, headframeScroll;
  std::vector<std::unique_ptr<HeadPageItem>> headPages, headFramePages;
  std::vector<engine::Ref<engine::Image>> headMarks, headFrameMarks;

 private:
  HeadSkinUIData* Data() const;
  void TakeTimeAway();
  void OnTick();

  HeadSkinUIManager* manager_ = nullptr;
  NormalTimeHelper timer_;
  bool hasTicker_ = false;
  GameFramework::MsgDispatcher::EventHandler pauseHandler_;
  int headPage_ = 1, headFramePage_ = 1;
  engine::Ref<engine::RectTransform> headContent_, headFrameContent_;
  engine::Ref<GameFramework::MidLayoutMono> headDots_, headFrameDots_;
  engine::RoutineHandle headLoading_, headFrameLoading_, headDotLoading_, headFrameDotLoading_;
  std::shared_ptr<HeadSkinUIControl*> alive_ = std::make_shared<HeadSkinUIControl*>(this);
  bool activeUpdate_ = true;
};

}  // namespace Tolvane
