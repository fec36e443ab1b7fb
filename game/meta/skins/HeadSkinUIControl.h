#pragma once
// The logic behind the avatar pop-up: heads and head frames in pages of 8,
// the page the skin in use is on, the paid random unlock of the kind shown
// and the pop-up's own video-coin cool-down.

#include <cstdint>
#include <vector>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/meta/skins/NewSkinConst.h"
#include "game/meta/skins/NewSkinUIData.h"

namespace Tolvane {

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

 private:
  HeadSkinUIData* Data() const;
  void TakeTimeAway();
  void OnTick();

  HeadSkinUIManager* manager_ = nullptr;
  NormalTimeHelper timer_;
  bool hasTicker_ = false;
  GameFramework::MsgDispatcher::EventHandler pauseHandler_;
  int headPage_ = 1, headFramePage_ = 1;
  bool activeUpdate_ = true;
};

}  // namespace Tolvane
