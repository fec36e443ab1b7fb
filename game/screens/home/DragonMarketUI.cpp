/*
 * Runs the festival market, where the window spawns pooled cells and each cell sells one reward
 * through the activity service. Refresh writes coins and dates, sizes the row and starts a routine
 * that requests one cell per frame. Spawned objects are matched to rewards by order of arrival, so
 * the length of rewardItems tells which reward comes next. A purchase goes from the cell to the
 * service and then through the window, which repaints every cell because they all show the same
 * balance. Closing stops the routine and returns the cells to the pool.
 */
#include "game/screens/home/DragonMarketUI.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/UpdateManager.h"
#include "game/level/LevelControl.h"
#include "game/foundation/util/LangSource.h"
#include "game/screens/home/HomeScreenSize.h"
#include "game/screens/level/settle/SettleLook.h"
#include "engine/ui/Image.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/screens/level/TipUI.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/foundation/services/AdServices.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

using GameFramework::UIExtension;

namespace {
constexpr const char* kCellPath = "ui/MainMenu/items/DragonRewardItem";

// Gives null both for a null object and for one whose transform is not a RectTransform, so callers
// need one test only.
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}
}  // namespace

// --- reward cell ---

std::string DragonRewardItem::NameKey(int skinType) {
  // SetData uses -1 when the config has no row for the reward; that falls to the default and gives
  // an empty key.
  switch (skinType) {
    case 0: return "DragonMarket_RewardCup";
    case 1: return "DragonMarket_RewardBg";
    case 2: return "DragonMarket_RewardHF";
    case 3: return "DragonMarket_RewardH";
    default: return {};
  }
}

// Having exactly the price counts as enough: 80 over 100 gets the first colour, 100 over 100 the
// second. Only the balance is coloured, not the slash and price.
std::string DragonRewardItem::CoinText(int balance, int price) {
  const char* colour = balance < price ? "#FE6D4B" : "#5AB775";
  return "<color=\"" + std::string(colour) + "\">" + std::to_string(balance) + "</color>/" + std::to_string(price);
}

// The id and price must be stored before RefreshState at the end, which reads both. An id without
// a config row leaves the icon as it was but still sets the name and state.
void DragonRewardItem::SetData(int id) {
  rewardId = id;
  const NewSkinConfig* row = ConfigMgr::Instance().dicNewSkin.Find(id);
  skinType = row ? row->skinType : -1;
  price = ActivityServices()->DragonRewardPrice(id);
  auto* icon = Get<engine::Image>("imgIcon");
  if (row && icon) {
    if (skinType == 0 || skinType == 1) {
      // The page icons are twice the cell's size.
      engine::Ref<engine::Image> ref(icon);
      // The callback captures the image reference and not the cell, so a picture that arrives
      // after the cell is freed touches nothing of it.
      SkinServices()->LoadSkinIconSprite(skinType, row->resIndex, [ref](engine::Sprite* s) {
        auto* img = ref.Get();
        if (!s || !img) return;
        img->SetSprite(s);
        // The native size must be set for each sprite before the scale makes sense: a sprite 240
        // wide gets a rect of 240 and shows 120 wide.
        img->SetNativeSize();
        img->transform().SetLocalScale({0.5f, 0.5f, 1});
      });
    } else if (skinType == 2 || skinType == 3) {
      const std::string name = skinType == 2 ? SkinServices()->GetHeadSkinName(row->resIndex)
                                             : SkinServices()->GetHeadFrameSkinName(row->resIndex);
      UIExtension::SetSprite(icon, name, "CountryFlag");
      // The pooled image may still carry the 0.5 scale from an earlier use with kind 0 or 1, so
      // the scale is put back to 1.
      icon->transform().SetLocalScale({1, 1, 1});
    }
  }
  if (auto* t = Get<engine::Text>("texName")) t->SetText(LangSource::Get(NameKey(skinType)));
  RefreshState();
}

// Runs once from SetData and again on every cell after any purchase, so it must be repeatable. A
// cell without its object is skipped.
void DragonRewardItem::RefreshState() {
  if (!gameObject()) return;
  const bool owned = ActivityServices()->DragonRewardOwned(rewardId);
  // Removing before adding also keeps one press to one purchase, since each refresh of an unowned
  // reward passes through here.
  if (auto* buy = Get<engine::Button>("btnGet"); buy && !owned) {
    // Cells are pooled: a listener of an earlier cell would call into a freed one.
    buy->onClick.RemoveAllListeners();
    UIExtension::AddClick(buy, [this] { OnBuyClick(); });
  }
  if (auto* t = Get<engine::Text>("texUnlockGCoin")) {
    t->SetText(CoinText(ActivityServices()->DragonGoldCoinNum(), price));
    t->gameObject().SetActive(!owned);
  }
  if (auto* b = Get("btnGet")) b->SetActive(!owned);
  if (auto* o = Get("objAlreadyGet")) o->SetActive(owned);
}

void DragonRewardItem::OnBuyClick() {
  PlayClick();
  // A refused exchange changes nothing on screen except for the tip.
  if (!ActivityServices()->DragonExchange(rewardId)) {
    UtilityHelper::ShowTips<UI::MainMenu::TipUI>(LangSource::Get("DragonMarket_RewardTip"));
    return;
  }
  // The repaint goes through the window, not just this cell, because the spent coins change the
  // balance shown on the other cells too. If the market is no longer found, there is nothing to
  // repaint.
  if (auto* m = UtilityHelper::UIModule())
    if (auto market = m->GetUI<UI::MainMenu::DragonMarketUI>()) market->RefreshItemState();
}

// The click listener holds a raw pointer to this cell, so it has to go before the object returns
// to the pool and the cell is destroyed.
void DragonRewardItem::Recycle() {
  if (auto* buy = Get<engine::Button>("btnGet")) buy->onClick.RemoveAllListeners();
  UnSpawnHomeListItem(gameObject());
}

}  // namespace Tolvane

namespace Tolvane::UI::MainMenu {

DragonMarketUI::DragonMarketUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

// The end year is left out: 2024, 2, 1, 2, 17 gives "2024.2.1-2.17".
std::string DragonMarketUI::DateLine(int sy, int sm, int sd, int em, int ed) {
  return std::to_string(sy) + "." + std::to_string(sm) + "." + std::to_string(sd) + "-" + std::to_string(em) + "." +
         std::to_string(ed);
}

// There is one gap fewer than cells: five cells of 180 with gaps of 16 make 64 + 900 = 964. Zero
// cells is handled apart, as the formula would give -16.
float DragonMarketUI::RowWidth(int count, float w, float gap) {
  return count > 0 ? gap * static_cast<float>(count - 1) + w * static_cast<float>(count) : 0;
}

// An exact fit counts. With t 50, a panel of 900, a banner of 150 and a screen of 1280, the sum
// 1100 fits.
bool DragonMarketUI::BannerFits(float t, float panelH, float bannerH, float screenH) {
  return t + panelH + bannerH <= screenH;
}

// Works from the screen's centre: panelH / 2 - panelY is how far the panel's bottom lies below it,
// and t and the banner must fit beneath that. With t 50, panel 900 at y 0, banner 150 and screen
// 1280, 650 exceeds 640, so the panel is raised to y 10. With t 40 the sum is exactly 640 and y
// stays.
float DragonMarketUI::PanelY(float t, float panelH, float panelY, float bannerH, float screenH) {
  if (bannerH + t + (panelH * 0.5f - panelY) > screenH * 0.5f) return -(screenH * 0.5f - panelH * 0.5f - bannerH - t);
  return panelY;
}

void DragonMarketUI::Awake() {
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  // The count is taken once, so the row's width and the number of cells requested agree.
  rewardCount = static_cast<int>(ActivityServices()->DragonRewardList().size());
}

void DragonMarketUI::OpenLater() {
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto close = [weak] {
    if (auto self = std::static_pointer_cast<DragonMarketUI>(weak.lock())) self->OnCloseClick();
  };
  UIExtension::AddClick(Get<engine::Button>("btnExit"), close);
  UIExtension::AddClick(Get<engine::Button>("btnGotoGet"), close);
}

void DragonMarketUI::RefreshGoldNum() {
  if (auto* t = Get<engine::Text>("texCoinNum")) t->SetText(std::to_string(ActivityServices()->DragonGoldCoinNum()));
}

void DragonMarketUI::Refresh() {
  RefreshGoldNum();
  auto& dragon = ActivityServices().Get();
  const DataInfo s = dragon.DragonStartDate(), e = dragon.DragonEndDate();
  if (auto* t = Get<engine::Text>("texData"))
    t->SetText(LangSource::Get("DragonMarket_Desc2") + DateLine(s.year, s.month, s.day, e.month, e.day));
  rewardItems.clear();
  if (auto* mid = RectOf(Get("objMid"))) {
    const float row = RowWidth(rewardCount, itemWidth, itemGap);
    mid->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, row);
    // A longer row than the panel holds is shown smaller, never cut off.
    auto* panel = dynamic_cast<engine::RectTransform*>(mid->parent());
    // Keeps one gap free on each side: a panel 900 wide leaves 868, so a row of 964 is scaled by
    // about 0.9. Without a parent rect, room equals the row and the scale stays 1.
    const float room = panel ? panel->rect().width - 2 * itemGap : row;
    const float k = row > room && row > 0 ? room / row : 1.0f;
    mid->SetLocalScale({k, k, 1});
  }
  // CloseBefore asks the handle whether it is running only if this flag says a routine was
  // started.
  loadStarted_ = true;
  loadRoutine = GameFramework::UpdateManager::StartRoutine(LoadRewardItems());
  FitBanner();
}

void DragonMarketUI::FitBanner() {
  auto* mid = RectOf(Get("objMid"));
  auto* panel = mid ? dynamic_cast<engine::RectTransform*>(mid->parent()) : nullptr;
  auto* exit = RectOf(Get("btnExit"));
  // A missing panel or exit button means nothing can be measured, so no banner is shown; the same
  // goes for a panel too tall to share the screen.
  if (!panel || !exit) return;
  const float B = LevelControl::I()->bannerH;
  const float S = HomeScreenSize::UIScreenHeight();
  // How far the exit button's lower edge reaches below its anchor, taking a centred pivot: height
  // 80 at y -10 gives 50.
  const float t = exit->rect().height * 0.5f - exit->anchoredPosition().y;
  const float h = panel->rect().height;
  if (!BannerFits(t, h, B, S)) return;
  AdServices()->ShowBanner();
  const float y = PanelY(t, h, panel->anchoredPosition().y, B, S);
  // PanelY returns its input unchanged when nothing has to move, so the exact float comparison is
  // enough to leave the position alone.
  if (y != panel->anchoredPosition().y) panel->SetAnchoredPosition({0, y});
}

engine::Routine DragonMarketUI::LoadRewardItems() {
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  // Copied before the first wait so that the loop does not read members of a window that may be
  // gone by then.
  const int count = rewardCount;
  for (int i = 0; i < count; ++i) {
    // An object that arrives after the window is gone goes straight back to the pool instead of
    // being left without an owner.
    SpawnHomeListItem(kCellPath, [weak](engine::GameObject* go) {
      if (auto self = std::static_pointer_cast<DragonMarketUI>(weak.lock()))
        self->OnRewardItemSpawned(go);
      else
        UnSpawnHomeListItem(go);
    });
    co_await engine::EndOfFrame();
    // Locked only after the wait and released at the end of each pass, so the routine does not
    // keep the window alive between frames.
    auto self = weak.lock();
    if (!self || !self->Get("objMid")) co_return;
  }
}

void DragonMarketUI::OnRewardItemSpawned(engine::GameObject* go) {
  if (!go) return;
  auto* mid = RectOf(Get("objMid"));
  const std::vector<int> rewards = ActivityServices()->DragonRewardList();
  // The number of cells already placed is the index of the next reward: the third arrival has k 2
  // and takes rewards[2]. Anything beyond the list is returned to the pool.
  const size_t k = rewardItems.size();
  if (!mid || k >= rewards.size()) {
    UnSpawnHomeListItem(go);
    return;
  }
  auto cell = std::make_unique<DragonRewardItem>();
  go->transform().SetParent(mid, false);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalRotation(engine::Quaternion::identity());
  go->transform().SetLocalScale({1, 1, 1});
  // The cell lives on the heap, so this pointer stays good after its owner is moved into the
  // vector and when the vector grows.
  DragonRewardItem* c = cell.get();
  rewardItems.push_back(std::move(cell));
  c->InstantiateNoNewItem(go);
  c->SetData(rewards[k]);
  if (auto* rt = RectOf(go)) {
    // Anchors and pivot go to the middle of the left edge first, because the position is measured
    // from them. The third cell's left edge then sits at (180 + 16) * 2 = 392.
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetPivot({0, 0.5f});
    rt->SetAnchoredPosition({(itemWidth + itemGap) * static_cast<float>(k), 0});
  }
}

// Repaints all that depends on the balance: the cells, the coin total and, if the home menu
// exists, its market sign.
void DragonMarketUI::RefreshItemState() {
  for (auto& c : rewardItems)
    if (c) c->RefreshState();
  RefreshGoldNum();
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->RefreshDragonMarketRP();
}

void DragonMarketUI::OnCloseClick() {
  PlayClick();
  CloseSelf();
}

void DragonMarketUI::CloseBefore() {
  // Stopped first so that no further cells are requested while the existing ones are handed back.
  if (loadStarted_ && loadRoutine.IsRunning()) GameFramework::UpdateManager::StopRoutine(loadRoutine);
  for (auto& c : rewardItems)
    if (c) c->Recycle();
  rewardItems.clear();
  AdServices()->HideBanner();
  HomeMenuUICtrl::Instance().ShowPopUI();
}

}  // namespace Tolvane::UI::MainMenu
