#pragma once
// The skin screen: tabs over a three-slot pager of skin pages (tubes,
// completion effects, backgrounds, foods, avatars), the coin display, the
// paid random unlock of the page's kind and the coins-for-a-video button with
// its rest. Alone it has a back button; embedded it fills a home page.

#include <map>
#include <memory>

#include "framework/MsgDispatcher.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "ui/core/BaseUI.h"
#include "ui/widgets/FlyCoinAnima.h"

namespace GameFramework {
class NorSliderHorMono;
class PageShow;
}  // namespace GameFramework

namespace Tolvane::UI::MainMenu {

class NewSkinUI : public GameFramework::BaseUI {
 public:
  NewSkinUI();
  ~NewSkinUI() override;
  static void Register();

  void Awake() override;
  void InitializeSkin() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;

  // Page index (1, 2, …) → page type, in the screen's order of pages.
  static std::map<int, SkinUIPageType> BuildPageMap(bool cup, bool effect, bool food, bool head);
  // The index of a page type; its own number when no page has it.
  static int PageIndexOf(const std::map<int, SkinUIPageType>& map, SkinUIPageType type);
  // Scales a cell that has just joined a page's grid and lays it out.
  static void LayOutCell(engine::RectTransform* container, engine::RectTransform* cell);

  void RefreshOperaBtns(SkinUIPageType page);
  void RefreshTimeCountShow();
  void RrfreshFoodRedPointShow(bool show);
  void RefreshCoinShow();
  void RefreshBgSkin();
  void OnPageChanged(int index);
  void LoadAllPages();
  void ShowPage(SkinUIPageType type);

  std::map<int, SkinUIPageType> pageMap;
  bool isShowBg = false;

 private:
  void LoadPage(SkinUIPageType type);
  void LoadAvatarPage();
  void FillSlots();
  void RefreshTitleAndTabs(SkinUIPageType type);
  void OnGotoAddCoin(const GameFramework::ArgList& args);
  void OnVideoResult(bool watched);
  engine::RectTransform* RectOf(const char* name) const;
  GameFramework::NorSliderHorMono* Pager() const;

  engine::Ref<engine::RectTransform> host_;
  std::unique_ptr<GameFramework::FlyCoinAnima> flyCoins_;
  GameFramework::MsgDispatcher::EventHandler gotoAddCoin_;
  std::vector<engine::Ref<GameFramework::PageShow>> slots_;
  bool embedded_ = false;
};

}  // namespace Tolvane::UI::MainMenu
