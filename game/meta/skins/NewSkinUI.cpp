#include "game/meta/skins/NewSkinUI.h"

#include <any>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/LevelControl.h"
#include "game/meta/skins/NewSkinItem.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/HomeMenu_StickModelUI.h"
#include "game/screens/widgets/BgSkinView.h"
#include "game/screens/level/GameReliveUI.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/AutoLayouts.h"
#include "ui/widgets/NorSliderHorMono.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;
using Page = SkinUIPageType;
using SkinType = NewSkinConst::SkinType;

namespace {

NewSkinUIControl& Ctrl() { return *NewSkinUIControl::I(); }

// The kinds' cell sizes are those of a 1080-wide screen; ours is 720 wide.
constexpr float kCellScale = 720.0f / 1080.0f;

struct PageLook {
  Page type;
  const char* tab;     // the tab button
  const char* looks;   // "img<looks>Select", "…SelectIcon", "…NoSelectIcon"
  const char* scroll;  // the page's scroll view
  const char* content; // its cell container
};
constexpr PageLook kPages[] = {
    {Page::CupSkinPage, "btnCupSkinLable", "CupSkin", "CupSkinScrollView", "CupCotent"},
    {Page::ComEffSkinPage, "btnComEffectSkinLable", "ComEffSkin", "ComEffectSkinScrollView", "ComEffectContent"},
    {Page::BgSkinPage, "btnBgSkinLable", "BgSkin", "BgSkinScrollView", "BgContent"},
    {Page::FoodPage, "btnFoodLable", "Food", "FoodScrollView", "FoodContent"},
    {Page::HeadSkinPage, "btnFrameLable", "Frame", "HeadSkinScrollView", "HeadContent"},
};
const PageLook* LookOf(Page p) {
  for (const auto& l : kPages)
    if (l.type == p) return &l;
  return nullptr;
}
bool Shown(Page p) {
  auto& c = Ctrl();
  switch (p) {
    case Page::CupSkinPage: return c.isNeedShowCupPage();
    case Page::ComEffSkinPage: return c.isNeedShowComEffSkinPage();
    case Page::FoodPage: return c.isNeedShowFoodPage();
    case Page::HeadSkinPage: return c.isNeedShowHeadSkinPage();
    default: return true;
  }
}
NewSkinControlBase* KindOf(Page p) {
  switch (p) {
    case Page::CupSkinPage: return Ctrl().Kind(SkinType::cupSkin);
    case Page::ComEffSkinPage: return Ctrl().Kind(SkinType::comEffectSkin);
    case Page::BgSkinPage: return Ctrl().Kind(SkinType::bgSkin);
    default: return nullptr;
  }
}
// Each new cell is laid out by its grid at once.
std::function<void(engine::RectTransform*)> LayOutIn(engine::RectTransform* container) {
  engine::Ref<engine::RectTransform> ref(container);
  return [ref](engine::RectTransform* cell) { NewSkinUI::LayOutCell(ref.Get(), cell); };
}
void SetActive(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace

NewSkinUI::NewSkinUI() {
  UINode = GameFramework::EUINode::UIStory;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
  gotoAddCoin_ = GameFramework::MsgDispatcher::EventHandler::Bind(this, &NewSkinUI::OnGotoAddCoin);
}

NewSkinUI::~NewSkinUI() { GameFramework::MsgDispatcher::RemoveEventListener("GotoAddCoin", gotoAddCoin_); }

void NewSkinUI::Register() { GameFramework::UIScreenRegistry::Register<NewSkinUI>(); }

engine::RectTransform* NewSkinUI::RectOf(const char* name) const {
  auto* go = Get(name);
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}

GameFramework::NorSliderHorMono* NewSkinUI::Pager() const { return Get<GameFramework::NorSliderHorMono>("skinContent"); }

std::map<int, SkinUIPageType> NewSkinUI::BuildPageMap(bool cup, bool effect, bool food, bool head) {
  std::map<int, SkinUIPageType> map;
  auto add = [&](bool on, Page p) {
    if (on) map[static_cast<int>(map.size()) + 1] = p;
  };
  add(cup, Page::CupSkinPage);
  add(effect, Page::ComEffSkinPage);
  add(true, Page::BgSkinPage);
  add(food, Page::FoodPage);
  add(head, Page::HeadSkinPage);
  return map;
}

int NewSkinUI::PageIndexOf(const std::map<int, SkinUIPageType>& map, SkinUIPageType type) {
  for (const auto& [index, t] : map)
    if (t == type) return index;
  return static_cast<int>(type);
}

void NewSkinUI::Awake() {
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  // The pager and the grids are set up here: the layout holds plain rectangles.
  if (auto* content = Get("skinContent")) {
    auto* pager = content->GetComponent<GameFramework::NorSliderHorMono>();
    if (!pager) pager = content->AddComponent<GameFramework::NorSliderHorMono>();
    for (const char* name : {"Page01", "Page02", "Page03"})
      if (auto* slot = Get(name)) {
        auto* show = slot->GetComponent<GameFramework::PageShow>();
        if (!show) show = slot->AddComponent<GameFramework::PageShow>();
        pager->objPageShows.emplace_back(show);
      }
  }
  for (const char* name : {"CupCotent", "ComEffectContent", "BgContent", "FoodContent", "HeadContent", "HeadFrameContent"})
    if (auto* go = Get(name); go && !go->GetComponent<GameFramework::GridLayout_M>()) {
      auto* grid = go->AddComponent<GameFramework::GridLayout_M>();
      const bool avatar = std::string(name).rfind("Head", 0) == 0;
      const bool food = std::string(name) == "FoodContent";
      SkinType kind = avatar ? (std::string(name) == "HeadContent" ? SkinType::headSkin : SkinType::headFramSkin)
                             : std::string(name) == "BgContent" ? SkinType::bgSkin
                             : std::string(name) == "ComEffectContent" ? SkinType::comEffectSkin
                                                                         : SkinType::cupSkin;
      const auto* k = Ctrl().Kind(kind);
      grid->itemRowNum = avatar ? 4 : 3;
      grid->perItemW = (food ? 200 : k ? k->itemW : 200) * kCellScale;
      grid->perItemH = (food ? 200 : k ? k->itemH : 200) * kCellScale;
      grid->itemGapW = (k && !food ? k->itemGapW : 20) * kCellScale + 6;
      grid->itemGapH = (k && !food ? k->itemGapH : 20) * kCellScale;
      grid->topHaveGap = true;
      grid->topGap = 20;
      grid->isLineMid = avatar;
    }
  if (auto* tabs = Get("objLabelBtns"); tabs && !tabs->GetComponent<GameFramework::MidLayoutMono>()) {
    auto* row = tabs->AddComponent<GameFramework::MidLayoutMono>();
    row->perItemW = 128;
    row->perItemH = 110;
    row->horGap = 8;
    row->IsContentFix = false;
  }

  auto* host = _args.empty() ? nullptr : std::any_cast<engine::RectTransform*>(&_args[0]);
  embedded_ = host && *host;
  auto* self = rectTransform();
  if (embedded_) {
    host_ = engine::Ref<engine::RectTransform>(*host);
    SetActive(Get("imgBg"), false);
    // Inside the home its background shows through, as the restyled parts expect.
    if (auto* fill = gameObject()->transform().Find("bgFill")) fill->gameObject().SetActive(false);
    engine::Transform& t = gameObject()->transform();
    t.SetParent(*host, false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    // Stretched over the host, it follows the host's size when the home lays its pages out.
    if (self) {
      self->SetAnchors({0, 0}, {1, 1});
      self->SetSizeDelta({0, 0});
      self->SetAnchoredPosition({0, 0});
    }
    // The page's placeholder (its title while this screen loads) goes under it.
    for (int i = 0; i < (*host)->childCount(); ++i)
      if (auto& child = (*host)->GetChild(i)->gameObject(); child.Name() == "objSoon") child.SetActive(false);
  } else {
    SetActive(Get("btnBack"), true);
    SetActive(Get("objCoin"), true);
  }
  // "objMid" takes the host's height less the top bar's.
  if (auto* mid = RectOf("objMid")) {
    const float top = RectOf("objTop") ? RectOf("objTop")->rect().height : 0;
    mid->SetAnchors({0, 0}, {1, 1});
    mid->SetOffsetMin({0, 0});
    mid->SetOffsetMax({0, -top});
  }
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  Ctrl().bgSkinControl->AddRefreshSkinAction("NewSkinUI.RefreshBgSkin", [weak] {
    if (auto s = std::static_pointer_cast<NewSkinUI>(weak.lock())) s->RefreshBgSkin();
  });
  Ctrl().refreshTimeCountShow = [weak] {
    if (auto s = std::static_pointer_cast<NewSkinUI>(weak.lock())) s->RefreshTimeCountShow();
  };
  Ctrl().showFoodRedPoint = [weak](bool on) {
    if (auto s = std::static_pointer_cast<NewSkinUI>(weak.lock())) s->RrfreshFoodRedPointShow(on);
  };
  Ctrl().OpenUI_init();
}

void NewSkinUI::InitializeSkin() {
  // The skin step runs before Awake: the restyling adapters are gathered here.
  BgSkinView::Gather(*this);
  isShowBg = GetArg<bool>(2);
  RefreshBgSkin();
}

void NewSkinUI::Refresh() {
  if (embedded_) {
    // Inside its host page it draws and takes taps as part of that page.
    if (auto* go = gameObject()) {
      if (auto* ray = go->GetComponent<engine::GraphicRaycaster>()) engine::Object::DestroyImmediate(ray);
      if (auto* canvas = go->GetComponent<engine::Canvas>()) engine::Object::DestroyImmediate(canvas);
    }
  }
  auto& c = Ctrl();
  pageMap = BuildPageMap(c.isNeedShowCupPage(), c.isNeedShowComEffSkinPage(), c.isNeedShowFoodPage(),
                         c.isNeedShowHeadSkinPage());
  if (auto* fly = Get("objFlyCoins ")) {
    if (auto* canvas = fly->GetComponent<engine::Canvas>()) canvas->SetSortingLayerName("UIStory");
    fly->SetActive(false);
    std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
    engine::Transform* target = Get("imgCoinIcon ") ? &Get("imgCoinIcon ")->transform() : nullptr;
    auto onStart = [] { LevelControl::I()->AddCoin(Ctrl().adCanAddCoinNum); };
    auto onOver = [weak] {
      if (auto s = std::static_pointer_cast<NewSkinUI>(weak.lock())) s->RefreshCoinShow();
    };
    if (target)
      flyCoins_ = std::make_unique<GameFramework::FlyCoinAnima>(fly, target, onStart, onOver);
    else
      flyCoins_ = std::make_unique<GameFramework::FlyCoinAnima>(fly, engine::Vector3{}, onStart, onOver);
  }
  slots_.clear();
  for (const char* name : {"Page01", "Page02", "Page03"})
    if (auto* go = Get(name)) slots_.emplace_back(go->GetComponent<GameFramework::PageShow>());
  if (auto* t = Get<engine::Text>("texAddCoinNum")) t->SetText("+" + std::to_string(c.adCanAddCoinNum));
  RefreshCoinShow();
  c.RrfreshFoodRedPointShow();
}

void NewSkinUI::OpenLater() {
  BaseUI::OpenLater();
  auto* pager = Pager();
  if (!pager) return;
  pager->InitContent();
  auto& c = Ctrl();
  const float w = pager->content() ? pager->content()->rect().width / 3 : (rectTransform() ? rectTransform()->rect().width : 720);
  for (const char* name : {"CupSkinScrollView", "BgSkinScrollView", "FoodScrollView"})
    if (auto* r = RectOf(name)) r->SetSizeDelta({w, r->sizeDelta().y});
  if (c.isNeedShowComEffSkinPage())
    if (auto* r = RectOf("ComEffectSkinScrollView")) r->SetSizeDelta({w - 20, r->sizeDelta().y});
  if (c.isNeedShowHeadSkinPage())
    if (auto* r = RectOf("HeadSkinScrollView")) r->SetSizeDelta({w - 20, r->sizeDelta().y});
  for (const auto& l : kPages) SetActive(Get(l.tab), Shown(l.type));

  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto on = [weak](std::function<void(NewSkinUI&)> act) {
    return [weak, act] {
      if (auto s = std::static_pointer_cast<NewSkinUI>(weak.lock())) act(*s);
    };
  };
  for (const auto& l : kPages) {
    const Page type = l.type;
    if (auto* b = Get<engine::Button>(l.tab))
      UIExtension::AddClick(b, on([type](NewSkinUI& s) {
        Ctrl().HideTaskFlag(nullptr);
        if (Ctrl().curShowPageType == type) return;
        PlayClick();
        s.ShowPage(type);
      }));
  }
  if (auto* b = Get<engine::Button>("btnRandomUnlock"))
    UIExtension::AddClick(b, on([](NewSkinUI& s) {
      Ctrl().HideTaskFlag(nullptr);
      PlayClick();
      if (!Ctrl().RandomUnlockOneCoinSkin()) return;
      s.RefreshOperaBtns(Ctrl().curShowPageType);
      s.RefreshCoinShow();
    }));
  if (auto* b = Get<engine::Button>("btnBack"))
    UIExtension::AddClick(b, on([](NewSkinUI& s) {
      Ctrl().HideTaskFlag(nullptr);
      PlayClick();
      if (auto* ui = UtilityHelper::UIModule())
        if (auto relive = std::dynamic_pointer_cast<GameReliveUI>(ui->GetUI("GameReliveUI"))) relive->RefreshCoinShow();
      s.CloseSelf();
    }));
  if (auto* b = Get<engine::Button>("btnAddIconAD")) {
    ListenLevelVideoBtn(
        b, "skin_coin",
        [](bool active) {
          Ctrl().HideTaskFlag(nullptr);
          if (active) PlayClick();
        },
        [weak](bool watched) {
          if (auto s = std::static_pointer_cast<NewSkinUI>(weak.lock())) s->OnVideoResult(watched);
        });
  }

  if (c.isNeedShowCupPage())
    c.LoadSkinItem(SkinType::cupSkin, RectOf("CupCotent"), nullptr, LayOutIn(RectOf("CupCotent")), nullptr);
  else
    c.LoadSkinItem(SkinType::bgSkin, RectOf("BgContent"), nullptr, LayOutIn(RectOf("BgContent")), nullptr);

  engine::GameObject* parentScroll = _args.size() > 1 ? GetArg<engine::GameObject*>(1) : nullptr;
  pager->InitData(1, 1, 1, static_cast<int>(pageMap.size()),
                  [weak](int index) {
                    if (auto s = std::static_pointer_cast<NewSkinUI>(weak.lock())) s->OnPageChanged(index);
                  },
                  [weak] {
                    if (auto s = std::static_pointer_cast<NewSkinUI>(weak.lock())) s->LoadAllPages();
                  },
                  [] { Ctrl().HideTaskFlag(nullptr); }, parentScroll);
  GameFramework::MsgDispatcher::AddEventListener("GotoAddCoin", gotoAddCoin_);
  c.isAddCoinHeard = true;
  if (auto* row = Get<GameFramework::MidLayoutMono>("objLabelBtns")) row->ResetLayOut();
  if (auto page = std::exchange(c.pendingAddCoinPage, std::nullopt)) OnGotoAddCoin({std::any(*page)});
}

void NewSkinUI::CloseBefore() {
  BaseUI::CloseBefore();
  if (flyCoins_) flyCoins_->KillAnimaSqe();
  auto& c = Ctrl();
  c.bgSkinControl->RemoveRefreshSkinAction("NewSkinUI.RefreshBgSkin");
  c.CloseNewSkinUI();
  c.refreshTimeCountShow = nullptr;
  c.showFoodRedPoint = nullptr;
  GameFramework::MsgDispatcher::RemoveEventListener("GotoAddCoin", gotoAddCoin_);
  c.isAddCoinHeard = false;
  auto& home = HomeMenuUICtrl::Instance();
  home.isSkinUIOpening = false;
}

void NewSkinUI::OnVideoResult(bool watched) {
  if (!watched) return;
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  auto& c = Ctrl();
  if (flyCoins_) {
    if (auto* fly = Get("objFlyCoins ")) fly->SetActive(true);
    flyCoins_->StartFlyCoin();
  } else {
    LevelControl::I()->AddCoin(c.adCanAddCoinNum);
    RefreshCoinShow();
  }
  c.StartCoinVideoRest();
}

void NewSkinUI::LoadPage(Page type) {
  auto& c = Ctrl();
  switch (type) {
    case Page::CupSkinPage:
      c.LoadSkinItem(SkinType::cupSkin, RectOf("CupCotent"), nullptr, LayOutIn(RectOf("CupCotent")), nullptr);
      break;
    case Page::ComEffSkinPage:
      c.LoadSkinItem(SkinType::comEffectSkin, RectOf("ComEffectContent"), nullptr, LayOutIn(RectOf("ComEffectContent")),
                     nullptr);
      break;
    case Page::BgSkinPage:
      c.LoadSkinItem(SkinType::bgSkin, RectOf("BgContent"), nullptr, LayOutIn(RectOf("BgContent")), nullptr);
      break;
    case Page::FoodPage: c.StartLoadFoodItems(RectOf("FoodContent")); break;
    case Page::HeadSkinPage: LoadAvatarPage(); break;
  }
}

// Heads first; when all are in, the frames load below them.
// A grid that centres its last row lays out every cell again: the cells placed before
// stood centred in a shorter row.
void NewSkinUI::LayOutCell(engine::RectTransform* container, engine::RectTransform* cell) {
  if (!container || !cell) return;
  cell->SetLocalScale({kCellScale, kCellScale, 1});
  auto* grid = container->gameObject().GetComponent<GameFramework::GridLayout_M>();
  if (!grid) return;
  if (grid->isLineMid) grid->RefreshChildsLayout();
  else grid->RefreshOneChildLayout(cell);
}

void NewSkinUI::LoadAvatarPage() {
  auto& c = Ctrl();
  SetActive(Get("HeadFrameContent"), false);
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  c.LoadSkinItem(SkinType::headSkin, RectOf("HeadContent"), nullptr, LayOutIn(RectOf("HeadContent")), [weak] {
    auto s = std::static_pointer_cast<NewSkinUI>(weak.lock());
    if (!s) return;
    auto* heads = s->RectOf("HeadContent");
    auto* frames = s->RectOf("HeadFrameContent");
    auto* scroll = s->RectOf("objHeadScrollContent");
    if (!heads || !frames) return;
    const float y = heads->anchoredPosition().y - (heads->rect().height + 25);
    engine::Ref<engine::RectTransform> framesRef(frames), scrollRef(scroll);
    auto onFrame = [framesRef, scrollRef, layout = LayOutIn(frames)](engine::RectTransform* cell) {
      layout(cell);
      if (auto* sc = scrollRef.Get(); sc && framesRef)
        sc->SetSizeDelta({sc->sizeDelta().x, std::abs(framesRef->anchoredPosition().y) + framesRef->rect().height});
    };
    Ctrl().LoadSkinItem(SkinType::headFramSkin, frames,
                        [framesRef, scrollRef, y] {
                          auto* f = framesRef.Get();
                          if (!f) return;
                          f->SetAnchoredPosition({f->anchoredPosition().x, y});
                          if (auto* sc = scrollRef.Get()) sc->SetSizeDelta({sc->sizeDelta().x, std::abs(y)});
                          f->gameObject().SetActive(true);
                        },
                        onFrame, nullptr);
  });
}

void NewSkinUI::LoadAllPages() {
  auto& c = Ctrl();
  if (c.isNeedShowCupPage()) LoadPage(Page::CupSkinPage);
  LoadPage(Page::BgSkinPage);
  if (c.isNeedShowComEffSkinPage()) LoadPage(Page::ComEffSkinPage);
  if (c.isNeedShowHeadSkinPage()) LoadPage(Page::HeadSkinPage);
  if (c.isNeedShowFoodPage()) LoadPage(Page::FoodPage);
  FillSlots();
}

void NewSkinUI::ShowPage(Page type) {
  LoadPage(type);
  if (auto* pager = Pager()) pager->ShowPageTw(PageIndexOf(pageMap, type), true, true, true);
}

void NewSkinUI::OnGotoAddCoin(const GameFramework::ArgList& args) {
  if (args.empty()) return;
  const int* raw = std::any_cast<int>(&args[0]);
  const Page* typed = std::any_cast<Page>(&args[0]);
  const Page type = typed ? *typed : raw ? static_cast<Page>(*raw) : Page::CupSkinPage;
  if (type == Page::ComEffSkinPage || type == Page::BgSkinPage || type == Page::HeadSkinPage) LoadPage(type);
  if (auto* pager = Pager()) pager->ShowPageTw(PageIndexOf(pageMap, type), true, true, true);
}

void NewSkinUI::OnPageChanged(int index) {
  auto& c = Ctrl();
  auto it = pageMap.find(index);
  if (it == pageMap.end()) return;
  c.curShowPageType = it->second;
  FillSlots();
  RefreshTitleAndTabs(it->second);
  HomeMenuUICtrl::Instance().tempClick = false;
}

void NewSkinUI::FillSlots() {
  auto* pager = Pager();
  auto* content = pager ? pager->content() : nullptr;
  for (auto& ref : slots_) {
    auto* slot = ref.Get();
    if (!slot) continue;
    auto it = pageMap.find(slot->curPageIndex);
    if (it == pageMap.end()) continue;
    const auto* look = LookOf(it->second);
    auto* view = look ? Get(look->scroll) : nullptr;
    if (!view) continue;
    auto& st = slot->transform();
    if (st.childCount() > 0 && &st.GetChild(0)->gameObject() != view && content && content->gameObject().activeInHierarchy()) {
      auto& child = st.GetChild(0)->gameObject();
      child.transform().SetParent(content, false);
      child.SetActive(false);
    }
    if (slot->gameObject().activeSelf()) {
      view->transform().SetParent(&st, false);
      view->transform().SetLocalPosition({0, 0, 0});
      view->SetActive(true);
    }
  }
}

void NewSkinUI::RefreshTitleAndTabs(Page type) {
  const std::string title = LangSource::Get("SkinUI_Title");
  if (auto* t = Get<engine::Text>("texTitle_C")) {
    t->SetText(title);
    t->gameObject().SetActive(true);
  }
  if (auto* t = Get<engine::Text>("texTitle_R")) {
    t->SetText(title);
    auto* c = Get("texTitle_C");
    t->gameObject().SetActive(!c || !c->activeSelf());
  }
  for (const auto& l : kPages) {
    const bool on = l.type == type;
    const std::string base = std::string("img") + l.looks;
    SetActive(Get(base + "NoSelectIcon"), !on);
    SetActive(Get(base + "SelectIcon"), on);
    SetActive(Get(base + "Select"), on);
  }
  RefreshOperaBtns(type);
}

void NewSkinUI::RefreshOperaBtns(Page page) {
  if (!gameObject()) return;
  auto& c = Ctrl();
  bool allUnlocked = false;
  std::string tip;
  int price = 0;
  if (page == Page::FoodPage) {
    allUnlocked = true;
    tip = LangSource::Get("SkinUI_FoodItemTip");
  } else if (page == Page::HeadSkinPage) {
    auto* heads = c.Kind(SkinType::headSkin);
    auto* frames = c.Kind(SkinType::headFramSkin);
    const bool headsLeft = heads && !heads->isUnlockAllCoinSkin();
    const bool framesLeft = frames && !frames->isUnlockAllCoinSkin();
    allUnlocked = !headsLeft && !framesLeft;
    tip = heads ? heads->unlockAllTipStr : "";
    price = NewSkinUIControl::AvatarPagePrice(heads, frames);
  } else if (auto* kind = KindOf(page)) {
    allUnlocked = kind->isUnlockAllCoinSkin();
    tip = kind->unlockAllTipStr;
    price = kind->unlockCoinParam;
  }
  if (auto* t = Get<engine::Text>("texTip")) {
    t->SetText(tip);
    t->gameObject().SetActive(allUnlocked);
  }
  SetActive(Get("objAddAD"), !allUnlocked);
  SetActive(Get("btnRandomUnlock"), !allUnlocked);
  if (auto* t = Get<engine::Text>("texNeedCoinNum")) t->SetText(std::to_string(allUnlocked ? 0 : price));
  RefreshTimeCountShow();
  const bool shortcut = allUnlocked && !c.isUnlockAllCoinSkin();
  if (auto* ui = UtilityHelper::UIModule()) {
    if (auto home = std::dynamic_pointer_cast<HomeMenuUI>(ui->GetUI("HomeMenuUI"))) home->RefreshCoinBtn(shortcut);
    if (auto ball = std::dynamic_pointer_cast<HomeMenu_StickModelUI>(ui->GetUI("HomeMenu_StickModelUI")))
      ball->RefreshCoinBtn(shortcut);
  }
}

void NewSkinUI::RefreshTimeCountShow() {
  auto* down = Get<engine::Text>("texTimeDown");
  auto* gray = Get("btnAddIconADGray");
  auto* live = Get("objAddIconADPare");
  if (!down || !gray || !live) return;
  auto& c = Ctrl();
  const int left = c.CurTimeCount();
  down->SetText(ExtesionMethod::GetMinSecStr(left, false));
  SetActive(gray, left >= 1);
  SetActive(live, left < 1);
  if (left < 1) c.SetStartTimeSpan(0);
}

void NewSkinUI::RrfreshFoodRedPointShow(bool show) { SetActive(Get("FoodLableRedPoint"), show); }

void NewSkinUI::RefreshCoinShow() {
  GameFramework::MsgDispatcher::SendMessage("RefreshCoinShow");
  if (auto* t = Get<engine::Text>("texCoinNum")) t->SetText(std::to_string(LevelControl::I()->CurCoinNum()));
}

void NewSkinUI::RefreshBgSkin() {
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  if (isShowBg) {
    Ctrl().bgSkinControl->SetCurBgSprite([weak](engine::Texture2D* tex) {
      auto s = std::static_pointer_cast<NewSkinUI>(weak.lock());
      if (!s || !tex) return;
      if (auto* img = s->Get<engine::RawImage>("imgBg")) {
        img->SetTexture(tex);
        BgSkinView::Restyle(*s);
        img->gameObject().SetActive(true);
      }
    });
  }
  BgSkinView::Restyle(*this);
}

}  // namespace Tolvane::UI::MainMenu
