/*
 * Runs the achievement screen: a pager with up to three pages (tasks, rewards, ranks), where the
 * reward page holds a second pager for puzzle and trophy rewards. Awake builds the layout parts
 * and subscribes to messages, Refresh decides which pages exist and lays them out, OpenLater
 * connects buttons and slides, and CloseBefore undoes the subscriptions. The lists load late, when
 * their page is opened or a drag starts, and a flag per list keeps that to one load per screen.
 * The current page and reward kind are kept in AchievementCtl, not here. Page numbers start at 1
 * and shift when a page is absent.
 */
#include "game/meta/rewards/AchievementUI.h"

#include <algorithm>
#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/ranks/RankList_insrtUICtrl.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/widgets/BgSkinView.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/AutoLayouts.h"
#include "ui/widgets/NorSliderScrollRect.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::ELangType;
using GameFramework::UIExtension;

namespace {
AchievementCtl& Ctl() { return AchievementCtl::Instance(); }
constexpr float kPageW = 720;
const CurProcessData& Process() { return ProcessControl::I()->curProcessData; }
void SetActive(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}
// Tells whether the title uses the centred text or the other one in the current language. The task
// title has its own set of languages: Spanish and Thai centre that title alone, while Chinese and
// Korean centre all of them.
bool CentredTitle(bool taskPage) {
  const ELangType l = LangSource::CurrentLang();
  if (taskPage) return l == ELangType::ZH_CN || l == ELangType::ZH_TW || l == ELangType::KO || l == ELangType::SP || l == ELangType::Th;
  return l == ELangType::ZH_CN || l == ELangType::ZH_TW || l == ELangType::KO || l == ELangType::RU || l == ELangType::Po ||
         l == ELangType::It || l == ELangType::Ma;
}
// The gap applies only when the layout is created here; a list that already has the component
// keeps its own spacing.
GameFramework::VerticalLayout_M* ListOf(engine::GameObject* go, float gap) {
  if (!go) return nullptr;
  auto* l = go->GetComponent<GameFramework::VerticalLayout_M>();
  if (!l) {
    l = go->AddComponent<GameFramework::VerticalLayout_M>();
    l->itemGapH = gap;
  }
  return l;
}
}  // namespace

namespace {
// The screen's object going away (closing, or the game ending while it is
// open) gives the pooled items back while their machines can still end.
class AchievementItemsKeeper final : public engine::Behaviour {
 public:
  // HasInstance comes first, so the controller is not asked for when it is already gone. After a
  // normal close this runs as well, so the controller's CloseUIBefore has to bear a repeated call.
  void OnDestroy() override {
    if (!AchievementCtl::HasInstance()) return;
    AchievementCtl::Instance().achievementUI.reset();
    AchievementCtl::Instance().CloseUIBefore();
  }
};
}  // namespace

AchievementUI::AchievementUI() : rankNamesTimer_(TimeType::EverySec_Engine, true) {
  UINode = GameFramework::EUINode::UIWindow;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
  // The bound handlers are kept as members because removal needs the same handle that was added.
  onTaskList_ = GameFramework::MsgDispatcher::EventHandler::Bind(this, &AchievementUI::OnTaskListShow);
  onRedPoint_ = GameFramework::MsgDispatcher::EventHandler::Bind(this, &AchievementUI::OnTaskRedPoint);
  onPoints_ = GameFramework::MsgDispatcher::EventHandler::Bind(this, &AchievementUI::OnAchiPointShow);
  pointerFrame_ = GameFramework::UpdateManager::UpdateHandle::Bind(this, &AchievementUI::OnPointerFrame);
}

// Removes the same handlers as CloseBefore, for a screen destroyed without being closed; they are
// bound to this object and must not outlive it.
AchievementUI::~AchievementUI() {
  GameFramework::MsgDispatcher::RemoveEventListener("RefreshTaskListShow", onTaskList_);
  GameFramework::MsgDispatcher::RemoveEventListener("RrfreshTaskRedPointShow", onRedPoint_);
  GameFramework::MsgDispatcher::RemoveEventListener("RefreshAchiPointShow", onPoints_);
  GameFramework::UpdateManager::RemoveHandle(pointerFrame_);
}

// A pager's shown pages side by side, in their order.
void AchievementUI::LayPagesSideBySide(GameFramework::NorSliderScrollRect& pager) {
  auto* content = pager.content();
  if (!content) return;
  // Counts the active pages alone, so a hidden page leaves no hole: with the second of three pages
  // hidden, the third stands at 720 and the content is 1440 wide.
  int k = 0;
  for (int i = 0; i < content->childCount(); ++i) {
    auto* page = dynamic_cast<engine::RectTransform*>(content->GetChild(i));
    if (!page || !page->gameObject().activeSelf()) continue;
    // Anchored to the left edge and stretched from bottom to top, a page takes its height from the
    // content and its x from its place in the row.
    page->SetAnchors({0, 0}, {0, 1});
    page->SetPivot({0, 0.5f});
    page->SetSizeDelta({kPageW, 0});
    page->SetAnchoredPosition({kPageW * static_cast<float>(k++), 0});
  }
  if (pager.viewport()) content->SetSizeDelta({kPageW * static_cast<float>(k), pager.viewport()->rect().height});
}

void AchievementUI::Register() { GameFramework::UIScreenRegistry::Register<AchievementUI>(); }

engine::RectTransform* AchievementUI::RectOf(const std::string& name) const {
  auto* go = Get(name);
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}

// The task page is the one page that an embedded screen may still show; the tests below all
// exclude embedding.
bool AchievementUI::IsShowTaskPage() const { return Process().isOpenArchieve; }
bool AchievementUI::IsShowRankPage() const { return Process().isShowRank && !isEmbedded; }
bool AchievementUI::IsShowSpuzzleReward() const { return PuzzleServices()->OnlineIsOpenModel() && !isEmbedded; }
bool AchievementUI::IsShowTrophyReward() const { return ActivityServices()->TrophyIsAreadyUnlock() && !isEmbedded; }

// The pages present stand in their order: task, reward, rank.
RankPageName AchievementUI::PageOf(int p, bool taskPage, bool rewardPage) {
  if (taskPage && p <= 1) return RankPageName::TaskPage;
  const int k = taskPage ? p - 1 : p;  // the index among the reward and rank pages
  return rewardPage && k == 1 ? RankPageName::RewardPage : RankPageName::RankPage;
}

// The reverse of PageOf. A page that is not present, such as a remembered reward page whose
// rewards are off, falls back to page 1.
int AchievementUI::IndexOf(RankPageName page, bool taskPage, bool rewardPage) {
  const int reward = taskPage ? 2 : 1;
  if (page == RankPageName::RewardPage && rewardPage) return reward;
  if (page == RankPageName::RankPage) return rewardPage ? reward + 1 : reward;
  return 1;
}

// The point panel in use: the one with the achievement rank when that is on.
std::string AchievementUI::Panel(const char* plain) const {
  // For example, "AchiIconImage" becomes "AchiIconImage_Rank" while the achievement rank is open.
  return Process().isOpenArchRank ? std::string(plain) + "_Rank" : std::string(plain);
}

void AchievementUI::Awake() {
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  // The open arguments are the host's rectangle at 0, an event receiver for the pager at 1 and the
  // embedded flag at 2. This form of any_cast gives null on a different type, so both the outer
  // and the inner pointer are tested below.
  auto* host = _args.empty() ? nullptr : std::any_cast<engine::RectTransform*>(&_args[0]);
  // Must be set before the IsShow tests are used, as several of them depend on it.
  isEmbedded = GetArg<bool>(2);
  // The height kept free above the pages: the whole top bar when the rank page and its tabs show,
  // otherwise just the title. A missing object counts as 0.
  const float top = IsShowRankPage() ? (RectOf("TopObj") ? RectOf("TopObj")->rect().height : 0)
                                     : (RectOf("TitleText_C") ? RectOf("TitleText_C")->rect().height : 0);
  if (host && *host && rectTransform()) {
    auto* self = rectTransform();
    self->SetParent(*host, false);
    self->SetLocalPosition({0, 0, 0});
    self->SetLocalScale({1, 1, 1});
    // Stretched over the host, it follows the host's size.
    self->SetAnchors({0, 0}, {1, 1});
    self->SetSizeDelta({0, 0});
    self->SetAnchoredPosition({0, 0});
    for (int i = 0; i < (*host)->childCount(); ++i)
      if (auto& child = (*host)->GetChild(i)->gameObject(); child.Name() == "objSoon") child.SetActive(false);
  }
  // MidObj fills the screen except for that strip: a top of 96 moves its upper edge down by 96.
  if (auto* mid = RectOf("MidObj")) {
    mid->SetAnchors({0, 0}, {1, 1});
    mid->SetOffsetMin({0, 0});
    mid->SetOffsetMax({0, -top});
  }
  // The two pagers and the tab row are set up here: the layout holds rectangles.
  for (const char* name : {"ScrollAchiPage", "RewardScrollView"})
    if (auto* view = Get(name); view && !view->GetComponent<GameFramework::NorSliderScrollRect>()) {
      // A view that already has a pager is left as it is. A new one uses the view itself as
      // viewport and its first child as the strip of pages.
      auto* pager = view->AddComponent<GameFramework::NorSliderScrollRect>();
      pager->SetViewport(dynamic_cast<engine::RectTransform*>(&view->transform()));
      if (view->transform().childCount() > 0)
        pager->SetContent(dynamic_cast<engine::RectTransform*>(view->transform().GetChild(0)));
      pager->perPageW = kPageW;
    }
  if (auto* row = Get("LableBtnsObj"); row && !row->GetComponent<GameFramework::MidLayoutMono>()) {
    auto* m = row->AddComponent<GameFramework::MidLayoutMono>();
    m->IsContentFix = false;
    m->perItemW = 200;
    m->perItemH = 96;
    m->horGap = 16;
  }
  // The lists need their layout components before any loading, because the load methods fetch them
  // with GetComponent and pass them on.
  ListOf(Get("TaskContent"), 12);
  ListOf(Get("RewardContent"), 24);
  ListOf(Get("TrophyRewardContent"), 32);
  ListOf(Get("RankContent"), 8);
  ListOf(Get("ArchieveRankContent"), 8);
  Ctl().achievementUI = std::static_pointer_cast<AchievementUI>(shared_from_this());
  // Guarded so that the screen's object carries one keeper.
  if (!gameObject()->GetComponent<AchievementItemsKeeper>()) gameObject()->AddComponent<AchievementItemsKeeper>();
  if (auto* fly = Get("AchiPointsObj")) {
    // The animation can finish after the screen is gone, so its callback holds a weak pointer and
    // then does nothing.
    std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
    // The icon of the panel in use is the target at first; OnAchiPointShow updates its position
    // before a flight.
    auto* icon = Get(Panel("AchiIconImage"));
    pointFly_ = std::make_unique<GameFramework::FlyCoinAnima>(
        fly, icon ? &icon->transform() : nullptr, [] {},
        [weak] {
          if (auto s = std::static_pointer_cast<AchievementUI>(weak.lock())) s->RefreshAchiPoint();
        });
  }
  // CloseBefore unfollows by this same key, so the two strings must stay equal.
  BgSkinView::Follow(shared_from_this(), "AchievementUI.RefreshBgSkin", [](GameFramework::BaseUI& s) {
    if (auto* root = s.gameObject()) BgSkinView::ChangeSkins(GameFramework::BgSkinChange::Gather(*root));
  });
  GameFramework::MsgDispatcher::AddEventListener("RefreshTaskListShow", onTaskList_);
  GameFramework::MsgDispatcher::AddEventListener("RrfreshTaskRedPointShow", onRedPoint_);
  GameFramework::MsgDispatcher::AddEventListener("RefreshAchiPointShow", onPoints_);
  AdServices()->HideBanner();
}

// Works out which pages, tabs and panels exist now and puts both pagers on the remembered page.
// The order counts: objects are switched and moved first, then the pages are laid out, then the
// pagers start, and loading comes after the current page is settled.
void AchievementUI::Refresh() {
  if (isEmbedded)
    if (auto* go = gameObject()) {
      // An embedded screen is drawn within its host, so it drops its own canvas. The raycaster
      // works on that canvas and therefore goes first.
      if (auto* ray = go->GetComponent<engine::GraphicRaycaster>()) engine::Object::DestroyImmediate(ray);
      if (auto* canvas = go->GetComponent<engine::Canvas>()) engine::Object::DestroyImmediate(canvas);
    }
  SetActive(Get("RewardButton"), IsShowRewardPage());
  SetActive(Get("AchievementLableButton"), IsShowTaskPage());
  // Laid out again after the tabs were switched, so a hidden tab doesn't keep its place.
  if (auto* row = Get<GameFramework::MidLayoutMono>("LableBtnsObj")) row->ResetLayOut();
  // Hidden pages go to the end of the pager.
  if (!IsShowRewardPage())
    if (auto* p = Get("RewardScrollViewObj")) p->transform().SetAsLastSibling();
  if (!IsShowTaskPage())
    if (auto* p = Get("AchiScrollViewObj")) p->transform().SetAsLastSibling();
  SetActive(Get("RewardScrollViewObj"), IsShowRewardPage());
  SetActive(Get("RankScrollViewObj"), IsShowRankPage());
  SetActive(Get("AchiScrollViewObj"), IsShowTaskPage());
  // The inner tabs make sense only when there are two kinds of reward to choose from.
  const bool both = IsShowSpuzzleReward() && IsShowTrophyReward();
  SetActive(Get("objLable"), both);
  SetActive(Get("SpuzzleRewardButton"), both);
  SetActive(Get("TrophyRewardButton"), both);
  // The inner pager: both reward kinds side by side; one kind alone is the page shown.
  if (auto* inner = Get<GameFramework::NorSliderScrollRect>("RewardScrollView")) {
    // Each list's page is its viewport's parent.
    auto pageOf = [this](const char* list) -> engine::GameObject* {
      // Climbs two levels from the list, through the viewport to the page, and gives null if
      // either is missing.
      auto* l = RectOf(list);
      auto* viewport = l ? l->parent() : nullptr;
      return viewport && viewport->parent() ? &viewport->parent()->gameObject() : nullptr;
    };
    // With neither kind available the puzzle page stays active, so the inner pager still has a
    // page.
    SetActive(pageOf("RewardContent"), IsShowSpuzzleReward() || !IsShowTrophyReward());
    SetActive(pageOf("TrophyRewardContent"), IsShowTrophyReward());
    // A sideways drag on a page's list turns the pager.
    for (const char* list : {"RewardContent", "TrophyRewardContent"})
      if (auto* page = pageOf(list))
        if (auto* s = page->GetComponent<engine::ScrollRect>()) s->passCrossDragsToParent = true;
    LayPagesSideBySide(*inner);
    // With one kind there is no choice, so the remembered kind is corrected here;
    // OnRewardPageChanged further down reads it to pick the list.
    if (!both) Ctl().rewardPage = IsShowTrophyReward() ? RewardPageName::TrophyRewardPage : RewardPageName::SpuzzleRewarsPage;
    // A single kind is page 1 of 1 even when it is the trophy page, whose own number is 2, because
    // the hidden page takes no place in the row.
    inner->InitData(both ? static_cast<int>(Ctl().rewardPage) : 1, both ? 2 : 1);
  }
  if (auto* pager = Get<GameFramework::NorSliderScrollRect>("ScrollAchiPage")) {
    const int pages = IsShowRankPage() ? (IsShowRewardPage() && IsShowTaskPage() ? 3 : 2) : 1;
    LayPagesSideBySide(*pager);
    if (auto* go = _args.size() > 1 ? GetArg<engine::GameObject*>(1) : nullptr) pager->SetNextEventReceiver(go);
    pager->InitData(IndexOf(Ctl().pageName, IsShowTaskPage(), IsShowRewardPage()), pages);
    // The pager anchors its content at the left middle: it takes the view's height.
    if (auto* content = pager->content(); content && pager->viewport())
      content->SetSizeDelta({kPageW * static_cast<float>(pages), pager->viewport()->rect().height});
  }
  const bool rank = Process().isOpenArchRank;
  SetActive(Get("AchiPointObj_Rank"), rank);
  SetActive(Get("AchiPointObj"), !rank);
  SetActive(Get("LableBtnsObj"), IsShowRankPage());
  // Called directly so that tabs and title match from the start. It also writes back a valid page:
  // a remembered reward page that is absent becomes index 1 and is stored as the task page if
  // there is one. LoadCurPage reads that result.
  OnPageChanged(IndexOf(Ctl().pageName, IsShowTaskPage(), IsShowRewardPage()));
  OnRewardPageChanged(static_cast<int>(Ctl().rewardPage));
  if (auto* root = gameObject()) BgSkinView::ChangeSkins(GameFramework::BgSkinChange::Gather(*root));
  LoadCurPage();
  RefreshAchiPoint();
  LayoutRankPage();
}

// The rank page's heights and, with the achievement ranks, its two list tabs
// (the task list moves down under the taller point panel).
void AchievementUI::LayoutRankPage() {
  auto* pager = Get<GameFramework::NorSliderScrollRect>("ScrollAchiPage");
  // Stays 0 without a pager or viewport, and the background below is then left as it was.
  const float pageH = pager && pager->viewport() ? pager->viewport()->rect().height : 0;
  const bool archRank = Process().isOpenArchRank;
  if (auto* list = Get<GameFramework::VerticalLayout_M>("RankContent")) list->topGap = archRank ? 55 : 14;
  for (const char* n : {"btnRankLabel", "btnArchiRankLabel"}) SetActive(Get(n), archRank);
  float bgLess = 28;
  if (archRank) {
    if (auto* tasks = RectOf("TaskScrollView")) tasks->SetOffsetMax({tasks->offsetMax().x, tasks->offsetMax().y - 70});
    ShowRankList(true);
    bgLess += 50;
  }
  // The rank background is at most 1572 high, less a margin. On a page 1800 high its top moves
  // down by 1800 - 1572 + 28 = 256, or 306 with the achievement rank; on a page 1200 high just the
  // margin of 28 or 78 remains.
  const float rankH = std::min(pageH, 1572.0f);
  if (auto* bg = RectOf("RankScrollViewObjBg"); bg && rankH > 0) bg->SetOffsetMax({bg->offsetMax().x, -(pageH - rankH + bgLess)});
}

// Shows the level ranks for true and the achievement ranks for false. Both lists share one scroll
// view, so its content must be switched along with the visible list, or a drag would move the
// hidden one.
void AchievementUI::ShowRankList(bool level) {
  SetActive(Get("RankContent"), level);
  SetActive(Get("imgSelectRank"), level);
  SetActive(Get("imgNoSelectArchiRank"), level);
  SetActive(Get("ArchieveRankContent"), !level);
  SetActive(Get("imgSelectArchiRank"), !level);
  SetActive(Get("imgNoSelectRank"), !level);
  if (auto* view = Get<engine::ScrollRect>("RankScrollView")) {
    view->SetContent(RectOf(level ? "RankContent" : "ArchieveRankContent"));
    // Stops the speed left over from the other list before the new one is put back to its top.
    view->StopMovement();
    if (auto* list = view->content()) list->SetAnchoredPosition({list->anchoredPosition().x, 0});
  }
}

// Counts the pages standing before the rank page: 3 with both task and reward, 2 with one of them.
// It has to agree with IndexOf.
int AchievementUI::RankPageIndex() const {
  return (IsShowTaskPage() ? 1 : 0) + (IsShowRewardPage() ? 1 : 0) + 1;
}

// While the pointer is held, the three pages draw by their rules (a drag of
// the pager shows its neighbours).
void AchievementUI::OnPointerFrame() {
  if (!engine::Input::GetMouseButton(0)) return;
  SetActive(Get("RankScrollViewObj"), IsShowRankPage());
  SetActive(Get("AchiScrollViewObj"), IsShowTaskPage());
  SetActive(Get("RewardScrollViewObj"), IsShowRewardPage());
}

void AchievementUI::OpenLater() {
  BaseUI::OpenLater();
  if (isEmbedded) return;  // inside the ball-line home only the task page shows, without tabs
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  // Wraps a button action so that it holds the screen weakly, plays the click sound and passes the
  // live screen in. The actions take the screen as a parameter and capture no pointer to it.
  auto on = [weak](std::function<void(AchievementUI&)> act) {
    return [weak, act] {
      if (auto s = std::static_pointer_cast<AchievementUI>(weak.lock())) {
        PlayClick();
        act(*s);
      }
    };
  };
  // Tabs and title change at once, without waiting for the callback at the end of the slide.
  auto slide = [](AchievementUI& s, int page) {
    if (auto* pager = s.Get<GameFramework::NorSliderScrollRect>("ScrollAchiPage")) pager->ShowPage(page, true);
    s.OnPageChanged(page);
  };
  // As with the other tabs, the page is loaded before the slide starts, so it doesn't come in
  // empty.
  UIExtension::AddClick(Get<engine::Button>("AchievementLableButton"), on([slide](AchievementUI& s) {
    s.LoadTaskPageItems();
    slide(s, 1);
  }));
  UIExtension::AddClick(Get<engine::Button>("RewardButton"), on([slide](AchievementUI& s) {
    // Both kinds are requested; the load method itself skips one that is switched off or already
    // there.
    s.LoadRewardItems(false);
    s.LoadRewardItems(true);
    slide(s, s.IsShowTaskPage() ? 2 : 1);
  }));
  UIExtension::AddClick(Get<engine::Button>("RankLableButton"), on([slide](AchievementUI& s) {
    s.LoadRankItems();
    slide(s, s.RankPageIndex());
  }));
  // The achievement rank under the points opens the achievement rank list.
  UIExtension::AddClick(Get<engine::Button>("CurAchiRankText"), on([slide](AchievementUI& s) {
    s.LoadRankItems();
    slide(s, s.RankPageIndex());
    s.ShowRankList(false);
  }));
  UIExtension::AddClick(Get<engine::Button>("btnRankLabel"), on([](AchievementUI& s) { s.ShowRankList(true); }));
  UIExtension::AddClick(Get<engine::Button>("btnArchiRankLabel"), on([](AchievementUI& s) { s.ShowRankList(false); }));
  // The frame check serves drags between pages, so it runs only when there is a rank page.
  // CloseBefore and the destructor remove it.
  if (IsShowRankPage()) GameFramework::UpdateManager::AddHandle(pointerFrame_);
  auto slideReward = [](AchievementUI& s, int page) {
    // With a single kind there is nothing to slide, but the lists and colours are still updated.
    if (auto* inner = s.Get<GameFramework::NorSliderScrollRect>("RewardScrollView"); inner && inner->pageCount() > 1)
      inner->ShowPage(page, true);
    s.OnRewardPageChanged(page);
  };
  UIExtension::AddClick(Get<engine::Button>("SpuzzleRewardButton"), on([slideReward](AchievementUI& s) {
    s.LoadRewardItems(false);
    slideReward(s, 1);
  }));
  UIExtension::AddClick(Get<engine::Button>("TrophyRewardButton"), on([slideReward](AchievementUI& s) {
    s.LoadRewardItems(true);
    slideReward(s, 2);
  }));
  if (auto* inner = Get<GameFramework::NorSliderScrollRect>("RewardScrollView");
      inner && IsShowSpuzzleReward() && IsShowTrophyReward()) {
    inner->AddAfterSlideComCallBack([weak](int page) {
      if (auto s = std::static_pointer_cast<AchievementUI>(weak.lock())) s->OnRewardPageChanged(page);
    });
    // A drag can bring the neighbour into view before any page change is reported, so both lists
    // are loaded when it starts.
    inner->AddStartSlideCallBack([weak] {
      if (auto s = std::static_pointer_cast<AchievementUI>(weak.lock())) {
        s->LoadRewardItems(false);
        s->LoadRewardItems(true);
      }
    });
  }
  if (auto* pager = Get<GameFramework::NorSliderScrollRect>("ScrollAchiPage")) {
    pager->AddAfterSlideComCallBack([weak](int page) {
      if (auto s = std::static_pointer_cast<AchievementUI>(weak.lock())) s->OnPageChanged(page);
    });
    // The same holds for the outer pager: all pages are filled as the drag begins. Later drags
    // cost little, because the loaded flags make these calls return at once.
    pager->AddStartSlideCallBack([weak] {
      auto s = std::static_pointer_cast<AchievementUI>(weak.lock());
      if (!s) return;
      s->LoadTaskPageItems();
      s->LoadRewardItems(false);
      s->LoadRewardItems(true);
      s->LoadRankItems();
    });
  }
}

void AchievementUI::CloseBefore() {
  BaseUI::CloseBefore();
  // The flight is stopped first, so its callback can't refresh a screen that is being taken down.
  if (pointFly_) pointFly_->KillAnimaSqe();
  // Clearing the controller's pointer also tells Dispose that the items have been given back.
  Ctl().achievementUI.reset();
  Ctl().CloseUIBefore();
  // The rank controller is closed only if this screen started it; rankLoaded_ records that.
  if (rankLoaded_) RankList_insrtUICtrl::Instance().CloseUIBefore();
  GameFramework::MsgDispatcher::RemoveEventListener("RefreshTaskListShow", onTaskList_);
  GameFramework::MsgDispatcher::RemoveEventListener("RrfreshTaskRedPointShow", onRedPoint_);
  GameFramework::MsgDispatcher::RemoveEventListener("RefreshAchiPointShow", onPoints_);
  GameFramework::UpdateManager::RemoveHandle(pointerFrame_);
  rankNamesTimer_.RemoveTimeCount();
  BgSkinView::Unfollow("AchievementUI.RefreshBgSkin");
}

// A screen dropped without closing (the game quitting) gives its items back too.
void AchievementUI::Dispose() {
  // A pointer that is still set means that CloseBefore has not run, so its clean-up of the items
  // is done here. After a normal close this part is skipped.
  if (!Ctl().achievementUI.expired()) {
    Ctl().achievementUI.reset();
    Ctl().CloseUIBefore();
  }
  BaseUI::Dispose();
}

// Stores the page and updates the selection marks, the note for no rewards and the title. Refresh,
// tab clicks, the end of a slide and ShowRewardPage all come here, so it must give the same result
// when repeated for one page.
void AchievementUI::OnPageChanged(int p) {
  const RankPageName page = PageOf(p, IsShowTaskPage(), IsShowRewardPage());
  Ctl().pageName = page;
  for (const char* n : {"AchiSelectImage", "AchiIconSelectionImg"}) SetActive(Get(n), page == RankPageName::TaskPage);
  for (const char* n : {"RewardSelectImage", "RewardIconSelectionImg"}) SetActive(Get(n), page == RankPageName::RewardPage);
  for (const char* n : {"RankSelectImage", "RankIconSelectionImg"}) SetActive(Get(n), page == RankPageName::RankPage);
  // The note needs all three conditions: the reward page is open, its puzzle side is chosen and no
  // puzzle reward was found. OnRewardPageChanged applies the same rule when the side changes.
  SetActive(Get("objNoReward"), page == RankPageName::RewardPage && !haveSpuzzleReward_ &&
                                    Ctl().rewardPage == RewardPageName::SpuzzleRewarsPage);
  const char* key = page == RankPageName::TaskPage ? "TaskUI_Title" : page == RankPageName::RewardPage ? "RewardSpuzzleUI_T" : "RankUI_Title";
  const std::string title = LangSource::Get(key);
  for (const char* n : {"TitleText_C", "TitleText_R"})
    if (auto* t = Get<engine::Text>(n)) t->SetText(title);
  const bool centred = CentredTitle(page == RankPageName::TaskPage);
  SetActive(Get("TitleText_C"), centred);
  SetActive(Get("TitleText_R"), !centred);
}

// The number doubles as the RewardPageName value, 1 for puzzles and 2 for trophies, so the enum
// and the order of the inner pages must stay in step.
void AchievementUI::OnRewardPageChanged(int p) {
  Ctl().rewardPage = static_cast<RewardPageName>(p);
  SetActive(Get("RewardContent"), p == 1);
  SetActive(Get("TrophyRewardContent"), p == 2);
  SetActive(Get("objNoReward"), p == 1 && !haveSpuzzleReward_ && Ctl().pageName == RankPageName::RewardPage);
  const auto white = engine::Color(1, 1, 1, 1);
  // If the colour can't be parsed, the unselected label falls back to white.
  const auto other = engine::Color::FromHtml("#65A7B8").value_or(white);
  if (auto* t = Get<engine::Text>("texSpuzzleRewardButton")) t->SetColor(p == 1 ? white : other);
  if (auto* t = Get<engine::Text>("texTrophyRewardButton")) t->SetColor(p == 2 ? white : other);
  SetActive(Get("SpuzzleRewardSelectImage"), p == 1);
  SetActive(Get("TrophyRewardSelectImage"), p == 2);
}

// Jumps to a reward kind without sliding. It expects the reward page to be present, since the
// index used is the one that page has after the optional task page. The load comes before
// OnRewardPageChanged, so that the note for no rewards uses the fresh result.
void AchievementUI::ShowRewardPage(RewardPageName page) {
  if (auto* pager = Get<GameFramework::NorSliderScrollRect>("ScrollAchiPage")) pager->ShowPage(IsShowTaskPage() ? 2 : 1, false);
  OnPageChanged(IsShowTaskPage() ? 2 : 1);
  LoadRewardItems(page == RewardPageName::TrophyRewardPage);
  if (auto* inner = Get<GameFramework::NorSliderScrollRect>("RewardScrollView"); inner && inner->pageCount() > 1)
    inner->ShowPage(static_cast<int>(page), false);
  OnRewardPageChanged(static_cast<int>(page));
}

void AchievementUI::LoadRankItems() {
  GameFramework::CLog::Log("LoadRankItems:" + std::string(rankLoaded_ ? "True" : "False"));
  if (rankLoaded_ || !IsShowRankPage()) return;
  // Set before the work begins, and read again in CloseBefore to decide whether the ranks need
  // closing.
  rankLoaded_ = true;
  auto& ranks = RankList_insrtUICtrl::Instance();
  // The names are updated before InitRankList builds the list; the achievement list below keeps
  // the same order.
  ranks.UpdateStaticRankAIName();
  // The timer's callback holds nothing of this screen and goes through the rank controller's
  // instance. CloseBefore removes the timer.
  rankNamesTimer_.AddTimeCount(nullptr, nullptr, [] { RankList_insrtUICtrl::Instance().CheckUpdateStaticRankAIName(); });
  ranks.InitRankList(RectOf("RankContent"));
  if (Process().isOpenArchRank) {
    ranks.UpdateStaticRankAIName_Archi();
    ranks.InitRankList_Archieve(RectOf("ArchieveRankContent"));
  }
}

// Loads the visible page alone; the others wait for a tab click or a drag.
void AchievementUI::LoadCurPage() {
  auto& ctl = Ctl();
  if (ctl.pageName == RankPageName::RankPage) {
    LoadRankItems();
    return;
  }
  if (ctl.pageName == RankPageName::TaskPage && IsShowTaskPage()) {
    LoadTaskPageItems();
    return;
  }
  // Also reached for a remembered task page when that page is switched off.
  if (ctl.pageName == RankPageName::RewardPage || !IsShowTaskPage()) {
    // Trophies load when they were chosen and are available, or when there are no puzzle rewards.
    // A remembered trophy choice that is no longer available is put back to puzzles in the next
    // line: chosen trophy, trophies off, puzzles on gives puzzles.
    const bool trophy = (ctl.rewardPage == RewardPageName::TrophyRewardPage && IsShowTrophyReward()) || !IsShowSpuzzleReward();
    if (!trophy) ctl.rewardPage = RewardPageName::SpuzzleRewarsPage;
    LoadRewardItems(trophy);
  }
}

void AchievementUI::LoadTaskPageItems() {
  // The flag makes repeated calls from clicks and drags harmless, and a page that is switched off
  // is not marked as loaded, so it can still load later.
  if (taskLoaded_ || !IsShowTaskPage()) return;
  taskLoaded_ = true;
  // The boxes go into the point panel in use, the one with or without the rank suffix.
  Ctl().LoadArchPointProBox(RectOf(Panel("BoxObj")));
  if (auto* list = Get("TaskContent")) Ctl().LoadTaskItem(list->GetComponent<GameFramework::VerticalLayout_M>());
}

void AchievementUI::LoadRewardItems(bool trophy) {
  if (trophy) {
    if (trophyLoaded_ || !IsShowTrophyReward()) return;
    trophyLoaded_ = true;
    if (auto* list = Get("TrophyRewardContent")) Ctl().LoadTrophyItem(list->GetComponent<GameFramework::VerticalLayout_M>());
    return;
  }
  if (spuzzleLoaded_ || !IsShowSpuzzleReward()) return;
  spuzzleLoaded_ = true;
  if (auto* list = Get("RewardContent"))
    haveSpuzzleReward_ = Ctl().LoadRewarYearsItem(list->GetComponent<GameFramework::VerticalLayout_M>());
  // This looks at the result alone; the page-change methods apply the full rule afterwards when a
  // tab was clicked.
  SetActive(Get("objNoReward"), !haveSpuzzleReward_);
}

// Shows the point total, its progress bar and the player's achievement rank. It stops if the
// panel's text or bar is missing or there is no TaskControl, and then the rank text stays
// unchanged too.
void AchievementUI::RefreshAchiPoint() {
  auto* text = Get<engine::Text>(Panel("CurAchiPointText"));
  auto* bar = Get<engine::Image>(Panel("ProVImage"));
  if (!text || !bar || !TaskControl::HasInstance()) return;
  auto& tasks = *TaskControl::I();
  text->SetText(std::to_string(tasks.ArchPointV()));
  bar->SetFillAmount(tasks.archPointVPro());
  if (auto* rank = Get<engine::Text>("CurAchiRankText"))
    rank->SetText(LangFormat("AchieveRankShow", std::to_string(tasks.CurArchievePlayerRank())));
}

void AchievementUI::OnAchiPointShow(const GameFramework::ArgList& args) {
  if (!IsShowTaskPage() || !pointFly_ || !Get("AchiPointsObj")) return;
  // The first argument tells whether the points should fly. With no argument, or one of another
  // type, the number is simply refreshed.
  const bool* fly = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
  if (!fly || !*fly) {
    RefreshAchiPoint();
    return;
  }
  auto* from = Get("AchiPointsObj");
  // The flight starts where TaskControl recorded it, and the target is read afresh because the
  // icon may have moved since Awake. The number isn't refreshed here; the animation's callback
  // from Awake does that.
  from->transform().SetPosition(TaskControl::I()->curArchiPointFlyStartPos);
  from->SetActive(true);
  if (auto* icon = Get(Panel("AchiIconImage"))) pointFly_->UpdateTargetPos(icon->transform().position());
  pointFly_->StartFlyCoin();
}

void AchievementUI::OnTaskRedPoint(const GameFramework::ArgList& args) {
  // A task machine ending with the game finds the screen's objects gone.
  const auto it = objectList().find("AchiRedReportDotObj");
  if (!IsShowTaskPage() || IsDisposed() || it == objectList().end() || !it->second) return;
  const bool* on = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
  // Without a bool argument the red point keeps its state.
  if (on) SetActive(it->second.Get(), *on);
}

void AchievementUI::OnTaskListShow(const GameFramework::ArgList&) { Ctl().UpdateTaskListShow(); }

}  // namespace Tolvane::UI::MainMenu
