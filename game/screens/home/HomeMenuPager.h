#pragma once
// The hub's page strip and tab bar: the skin, home, optional trophy-calendar
// and rank pages shown through three page slots, the tab buttons that slide
// to a page, the tab icons that grow on the selected tab and the flag that
// slides under it. The page contents are moved into the slot that shows them.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/NorSliderHorMono.h"

namespace Tolvane::UI::MainMenu {

class HomeMenuUI;

class HomeMenuPager {
 public:
  explicit HomeMenuPager(HomeMenuUI& home) : home_(home) {}

  // The trophy process switch is on and the trophy challenge is unlocked.
  static bool TrophyPageOn();
  static int PageCount() { return TrophyPageOn() ? 4 : 3; }
  // The outlet name of a page's content.
  static const char* ContentOf(int page);

  // Creation: the pager and its slots, the tab bar laid out over the tabs
  // in use, their positions recorded, the flag as wide as a tab.
  void Bind(bool slidingFlag);
  // Refresh: the strip is three screens wide.
  void InitContent();
  // OpenLater: the pager starts on a page; onPage gets each page shown,
  // onReady runs when a drag first moves (the side pages are then in view).
  void Start(int startPage, std::function<void(int)> onPage, std::function<void()> onReady);
  void PlaceContents();
  // Tab icons and the sliding flag for the page shown.
  void ShowTabs(int page, bool slidingFlag);
  // A tab's click: ignored while its page shows or a slide is under way;
  // otherwise the click sound, the tab's own step, then the slide.
  bool SlideTo(int page, const std::function<void()>& before);
  void Kill();

  GameFramework::NorSliderHorMono* slider() const { return slider_.Get(); }
  int CurrentPage() const { return slider_ ? slider_->CurrentPage() : 2; }
  // The tab that leads to a page (the rank tab stands third without the trophy page).
  const char* TabOf(int page) const;

 private:
  struct Tab {
    const char* button;
    const char* icon;
    engine::Ref<engine::RectTransform> rect;
    engine::Vector2 pos;
  };
  Tab* FindTab(const char* button);

  HomeMenuUI& home_;
  engine::Ref<GameFramework::NorSliderHorMono> slider_;
  std::vector<Tab> tabs_;
  engine::Tween flagTween_;
};

}  // namespace Tolvane::UI::MainMenu
