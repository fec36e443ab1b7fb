/*
 * Runs the home menu's sliding pages: it prepares the strip and the tab bar, moves page contents
 * into the slots that show them and starts slides. Bind goes first, since it finds the slider and
 * records the tabs the other methods read. InitContent then sizes the strip, and Start gives the
 * slider its page range and callbacks. PlaceContents follows the page numbers held by the slots,
 * while ShowTabs follows the page it is given.
 */
#include "game/screens/home/HomeMenuPager.h"

#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "framework/CLog.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/HomeScreenSize.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane::UI::MainMenu {

namespace {
// Passes null through and also gives null for an object without a RectTransform, so callers need
// one test for both.
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}
}  // namespace

// Page 3's content, its tab and the trophy button's visibility all ask here, which keeps them in
// agreement.
bool HomeMenuPager::TrophyPageOn() {
  return ProcessControl::I()->curProcessData.isOpenTrophyChall && ActivityServices()->TrophyIsAreadyUnlock();
}

// With the trophy page on, 3 is the trophy and 4 the rank; with it off, 3 is already the rank.
const char* HomeMenuPager::ContentOf(int page) {
  switch (page) {
    case 1: return "objSkin";
    case 2: return "objHome";
    case 3: return TrophyPageOn() ? "objTrophyChall" : "objRank";
    case 4: return "objRank";
    default: return "";
  }
}

const char* HomeMenuPager::TabOf(int page) const {
  switch (page) {
    case 1: return "btnSkin";
    case 2: return "btnHome";
    case 3: return TrophyPageOn() ? "btnTroChall" : "btnRank";
    default: return "btnRank";
  }
}

// Compares the text, not the addresses. The pointer leads into tabs_, so it is void once Bind
// refills the list.
HomeMenuPager::Tab* HomeMenuPager::FindTab(const char* button) {
  for (auto& t : tabs_)
    if (std::string(t.button) == button) return &t;
  return nullptr;
}

void HomeMenuPager::Bind(bool slidingFlag) {
  if (auto* strip = home_.Find("PageScrollContent")) {
    auto* slider = strip->GetComponent<GameFramework::NorSliderHorMono>();
    // A slider already on the strip is reused, so binding again does not add a second one.
    slider_ = slider ? slider : strip->AddComponent<GameFramework::NorSliderHorMono>();
    // The page slots are the strip's children named objPage1 to objPage3.
    for (int i = 0; i < strip->transform().childCount(); ++i) {
      engine::GameObject& child = strip->transform().GetChild(i)->gameObject();
      if (child.Name().rfind("objPage", 0) == 0 && !child.GetComponent<GameFramework::PageShow>())
        child.AddComponent<GameFramework::PageShow>();
    }
  }
  tabs_.clear();
  for (auto [button, icon] : {std::pair{"btnSkin", "imgNoSelectSkin"}, std::pair{"btnHome", "imgNoSelectHome"},
                              std::pair{"btnTroChall", "imgNoSelectTrophy"}, std::pair{"btnRank", "imgNoSelectRank"}})
    if (auto* rect = RectOf(home_.Find(button))) tabs_.push_back({button, icon, rect, rect->anchoredPosition()});
  // Must come before the shown list is built, because activeSelf decides which tabs share the bar.
  if (auto* trophy = FindTab("btnTroChall")) trophy->rect->gameObject().SetActive(TrophyPageOn());
  // The tab bar spreads the tabs in use evenly over its width.
  std::vector<Tab*> shown;
  for (auto& t : tabs_)
    if (t.rect->gameObject().activeSelf()) shown.push_back(&t);
  auto* bar = RectOf(home_.Find("objBtnLayout"));
  if (bar && !shown.empty()) {
    // A bar that has no width yet falls back to the screen's width.
    const float w = bar->rect().width > 0 ? bar->rect().width : HomeScreenSize::UIScreenWidth();
    const float step = w / static_cast<float>(shown.size());
    // A tab's badge stands beside the tab in the bar, not under it: it moves with its tab.
    const std::pair<const char*, const char*> badges[] = {{"btnSkin", "objSkinRedEff"},
                                                          {"btnTroChall", "TrophyRedReportDotObj"},
                                                          {"btnRank", "AchiTaskRedReportDotObj"}};
    for (size_t i = 0; i < shown.size(); ++i) {
      // The centre of the tab's share, counted from the bar's middle. At width 720, four tabs give
      // a step of 180 and -270, -90, 90, 270; three give 240 and -240, 0, 240.
      const float x = -w / 2 + step * (static_cast<float>(i) + 0.5f);
      // Taken before the tab moves. The badge is shifted by the same distance, so its offset from
      // the tab stays, and a repeated Bind with an unchanged layout shifts it by 0.
      const float moved = x - shown[i]->rect->anchoredPosition().x;
      shown[i]->rect->SetAnchoredPosition({x, shown[i]->rect->anchoredPosition().y});
      // ShowTabs steers the flag by pos, so it has to hold the place after spreading, not the one
      // recorded above.
      shown[i]->pos = shown[i]->rect->anchoredPosition();
      for (auto [button, badge] : badges)
        if (std::string_view(shown[i]->button) == button)
          if (auto* dot = RectOf(home_.Find(badge)))
            dot->SetAnchoredPosition({dot->anchoredPosition().x + moved, dot->anchoredPosition().y});
    }
  }
  if (slidingFlag)
    if (auto* flag = RectOf(home_.Find("imgSelectFlg")); flag && !tabs_.empty())
      flag->SetSizeDelta({tabs_.front().rect->rect().width, flag->sizeDelta().y});
}

void HomeMenuPager::InitContent() {
  auto* strip = RectOf(home_.Find("PageScrollContent"));
  if (!strip || !slider_) return;
  // One screen width per slot, not per page: a width of 720 gives 2160 even when there is a fourth
  // page.
  strip->SetSizeDelta({3 * HomeScreenSize::UIScreenWidth(), strip->sizeDelta().y});
  slider_->InitContent();
}

void HomeMenuPager::Start(int startPage, std::function<void(int)> onPage, std::function<void()> onReady) {
  if (!slider_) return;
  slider_->InitData(startPage, startPage, 1, PageCount(), std::move(onPage), std::move(onReady), nullptr, nullptr);
}

void HomeMenuPager::PlaceContents() {
  if (!slider_) return;
  for (auto& ref : slider_->objPageShows) {
    GameFramework::PageShow* slot = ref.Get();
    // Slots without a page that ContentOf knows are left as they are.
    if (!slot || slot->curPageIndex < 1 || slot->curPageIndex > 4) continue;
    auto* wanted = home_.Find(ContentOf(slot->curPageIndex));
    engine::Transform& st = slot->transform();
    if (st.childCount() > 0) {
      engine::Transform* held = st.GetChild(0);
      engine::Transform* up = st.parent();
      // A content that no longer belongs here is parked, hidden, under the slot's parent before
      // the new one moves in. It stays put if it is already the wanted one or the parent is
      // inactive in the hierarchy.
      if ((!wanted || held->gameObject().Name() != wanted->Name()) && up && up->gameObject().activeInHierarchy()) {
        held->SetParent(up, false);
        held->gameObject().SetActive(false);
      }
    }
    // A page has a single content object that wanders between slots, so an inactive slot must not
    // take it from a visible one.
    if (!wanted || !slot->gameObject().activeSelf()) continue;
    wanted->transform().SetParent(&st, false);
    wanted->transform().SetLocalPosition({0, 0, 0});
    wanted->transform().SetLocalRotation(engine::Quaternion::identity());
    wanted->transform().SetLocalScale({1, 1, 1});
    wanted->SetActive(true);
  }
}

void HomeMenuPager::ShowTabs(int page, bool slidingFlag) {
  const std::string selected = TabOf(page);
  for (auto& t : tabs_) {
    if (std::string(t.icon) == "imgNoSelectTrophy") continue;  // the trophy icon keeps its size
    if (auto* icon = RectOf(home_.Find(t.icon))) {
      const float s = selected == t.button ? 136.0f : 112.0f;
      icon->SetSizeDelta({s, s});
    }
  }
  if (!slidingFlag) return;
  auto* flag = RectOf(home_.Find("imgSelectFlg"));
  const Tab* tab = FindTab(selected.c_str());
  // A flag already at its tab needs no tween.
  if (!flag || !tab || flag->anchoredPosition().x == tab->pos.x) return;
  // Stops an earlier move first, or two tweens would write the flag's x at once; the new one
  // starts from wherever the flag is.
  flagTween_.Kill();
  // The flag keeps its height under the bar; only its x follows the tab.
  flagTween_ = engine::TweenAnchorPosX(flag, tab->pos.x, 0.2f).SetAutoKill(true);
}

bool HomeMenuPager::SlideTo(int page, const std::function<void()>& before) {
  auto& ctrl = HomeMenuUICtrl::Instance();
  // Refuses pages outside 1 to PageCount(), the current page, and any slide while tempClick is
  // set. The flag is raised below and not cleared in this class, so the next slide waits until it
  // is cleared elsewhere.
  if (!slider_ || page < 1 || page > PageCount() || CurrentPage() == page || ctrl.tempClick) return false;
  ctrl.tempClick = true;
  GameFramework::CLog::UILog("tempClick:True");
  AudioCtrl::Instance().PlayAudio(1101);
  // Runs once the slide is certain but not yet started; a refused click does not reach it.
  if (before) before();
  slider_->ShowPageTw(page, true, true, true);
  return true;
}

// Stops the flag's tween alone; a page slide under way belongs to the slider.
void HomeMenuPager::Kill() { flagTween_.Kill(); }

}  // namespace Tolvane::UI::MainMenu
