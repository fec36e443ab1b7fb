/*
 * Shows today's online time and a row of boxes, one for each stage, filled from the reward
 * control. Awake makes the screen findable through Current and asks the home list pool for the
 * boxes, which are added as they arrive. From then on the control calls RefreshShow whenever its
 * record changes, and that redraws the text, button, bar and boxes together. The collect button
 * only calls the control, whose refresh may close this screen, and closing hands the boxes back to
 * the pool.
 */
#include "game/meta/rewards/offers/OnlineRewardUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/rewards/offers/OnlineRewardControl.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {
constexpr const char* kItemPath = "ui/mainmenu/items/OnlineRewardItem";
// Both the spacing of the boxes and the slide of the strip divide this width by the stage count,
// so one slide step equals one box; with five stages that is 276.8.
constexpr float kStripWidth = 1384;
// A weak reference, so it doesn't keep a closed screen alive; Current then gives null.
std::weak_ptr<OnlineRewardUI> open_;
// Gives null once the control is gone, so every user here tests it.
OnlineRewardControl* Ctrl() { return OnlineRewardControl::HasInstance() ? OnlineRewardControl::I() : nullptr; }
void Show(GameFramework::UIObject& ui, const char* name, bool on) {
  if (auto* go = ui.Get(name)) go->SetActive(on);
}
}  // namespace

// --- OnlineRewardItem

// Boxes arrive after the pop-up has opened, so they miss its font change and
// its layer: both are given here.
OnlineRewardItem::OnlineRewardItem(engine::GameObject* go) {
  InstantiateNoNewItem(go);
  UtilityHelper::ChangeFont(go);
  if (auto* box = Get("CloseBoxImage")) {
    // A pooled box may still carry the canvas from an earlier use, so one is added only when none
    // is found.
    auto* canvas = box->GetComponent<engine::Canvas>();
    if (!canvas) canvas = box->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName("UIPopup");
  }
}

void OnlineRewardItem::SetData(int stage) {
  // The index must be set before the refresh below, which compares it with the current stage.
  stageIndex = stage;
  auto* ctrl = Ctrl();
  if (ctrl && static_cast<size_t>(stage) < ctrl->Stages().Times().size())
    if (auto* t = Get<engine::Text>("TargetValueText"))
      t->SetText(GameFramework::FormatMessage(LangSource::Get("OnlineRewardUI_BoxT"),
                                              std::to_string(ctrl->Stages().Times()[stage] / 60)));
  RefreshStateShow();
}

// A box is in one of four states. With current stage 1, boxes 0 and 1 are reached and show open if
// collected or closed with the light effect if not; box 2 is next and shows the tip; later boxes
// are plainly closed. Before the first stage the current one is -1, so box 0 is next.
void OnlineRewardItem::RefreshStateShow() {
  auto* ctrl = Ctrl();
  auto* d = ctrl ? ctrl->Data() : nullptr;
  if (!d) return;
  const int s = ctrl->GetCurStage();
  const bool got = std::find(d->curAlreadGetStage.begin(), d->curAlreadGetStage.end(), stageIndex) !=
                   d->curAlreadGetStage.end();
  const bool next = stageIndex == s + 1, reached = stageIndex <= s;
  if (auto* go = Get("objTip")) go->SetActive(next);
  if (auto* go = Get("OpenBoxImage")) go->SetActive(reached && got);
  if (auto* go = Get("CloseBoxImage")) go->SetActive(!(reached && got));
  if (auto* go = Get("LigEffObj")) go->SetActive(reached && !got);
  // The reward's amount and icon are filled in for the next box alone, as the tip is hidden on the
  // others.
  if (!next) return;
  const ComRewardData r = ctrl->GetCurGiftInfo(stageIndex);
  if (auto* t = Get<engine::Text>("texItemNum")) t->SetText(ExtesionMethod::GetMulSignCoinStr(r.RewardNum));
  const auto* p = ProcessControl::I();
  std::string sprite, atlas = p->mainFunUI_AtlasN();
  switch (r.RewardType) {
    case 0: sprite = "jb_d", atlas = "PublickBK"; break;
    case 1: sprite = "qyx_yx_ch"; break;
    case 2: sprite = "qyx_yx_slt"; break;
    case 3: sprite = "qyx_yx_ts"; break;
    case 4: sprite = p->addItemIconName(false); break;
    // An unlisted type leaves the icon as it was; the amount has been set already.
    default: return;
  }
  if (auto* icon = Get<engine::Image>("imgItem")) UIExtension::SetSprite(icon, sprite, atlas, false);
}

// The game object goes back to the pool, so it must not be used through this item afterwards.
void OnlineRewardItem::Recycle() { UnSpawnHomeListItem(gameObject()); }

// --- OnlineRewardUI

OnlineRewardUI::OnlineRewardUI() {
  UINode = GameFramework::EUINode::UIPopup;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

OnlineRewardUI::~OnlineRewardUI() = default;

void OnlineRewardUI::Register() { GameFramework::UIScreenRegistry::Register<OnlineRewardUI>(); }

std::shared_ptr<OnlineRewardUI> OnlineRewardUI::Current() { return open_.lock(); }

void OnlineRewardUI::Awake() {
  SliceBorderedImages(gameObject());
  UtilityPopUIBase::Awake();
  UtilityHelper::ChangeFont(gameObject());
  // shared_from_this needs a shared owner, so this can't be done in the constructor.
  open_ = std::static_pointer_cast<OnlineRewardUI>(shared_from_this());
  LoadItems();
}

// The strip slides so that the next stage to reach stands in the window.
void OnlineRewardUI::ShowNextStage() {
  auto* ctrl = Ctrl();
  auto* content = Get("itemContent");
  const int n = ctrl ? static_cast<int>(ctrl->Stages().Times().size()) : 0;
  if (!content || n == 0) return;
  auto* strip = dynamic_cast<engine::RectTransform*>(content->transform().parent());
  if (!strip) return;
  const int s = ctrl->GetCurStage();
  const float step = kStripWidth / n;
  const auto at = strip->anchoredPosition();
  // With five stages the strip stands at 0 before the first is reached, then moves to -276.8,
  // -553.6 and -830.4 as stages 0, 1 and 2 are reached. From stage 3 on it stays at three steps,
  // so the last boxes don't slide any further.
  strip->SetAnchoredPosition({s + 1 < n - 1 ? -step * (s + 1) : -step * 3, at.y});
}

void OnlineRewardUI::LoadItems() {
  auto* ctrl = Ctrl();
  if (!ctrl) return;
  const int n = static_cast<int>(ctrl->Stages().Times().size());
  ShowNextStage();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  for (int i = 0; i < n; ++i) {
    // The box may arrive after the screen has gone, so the callback holds it weakly and returns an
    // unwanted box to the pool instead of leaking it.
    SpawnHomeListItem(kItemPath, [weak, n](engine::GameObject* go) {
      if (!go) return;
      auto self = std::static_pointer_cast<OnlineRewardUI>(weak.lock());
      auto* content = self ? self->Get("itemContent") : nullptr;
      if (!content) {
        UnSpawnHomeListItem(go);
        return;
      }
      // The stage is the number of boxes already here, not the loop index: whatever order the
      // objects arrive in, items_ stays in stage order without gaps.
      const int k = static_cast<int>(self->items_.size());
      go->transform().SetParent(&content->transform(), false);
      go->transform().SetLocalScale({1, 1, 1});
      if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform()))
        rt->SetAnchoredPosition({kStripWidth / n * (k + 1), 0});
      auto item = std::make_unique<OnlineRewardItem>(go);
      item->SetData(k);
      self->items_.push_back(std::move(item));
      if (static_cast<int>(self->items_.size()) == n) self->ShowNextStage();
    });
  }
}

void OnlineRewardUI::Refresh() {
  if (auto* ctrl = Ctrl()) RefreshShow(ctrl->CheckHaveRewardGet());
}

// The collect button and the "nothing yet" object are switched from the same flag, so exactly one
// of them is meant to show.
void OnlineRewardUI::RefreshShow(bool ready) {
  auto* ctrl = Ctrl();
  auto* tip = Get<engine::Text>("texOnlineTip");
  if (!ctrl || !tip || !ctrl->Data()) return;
  tip->SetText(LangSource::Get("OnlineRewardUI_desc") + "<color=\"#FF5BC6\">" +
               ExtesionMethod::GetTimeCountLangStr(ctrl->Data()->curDayOnlienTime) + "</color>");
  Show(*this, "objNoGet", !ready);
  Show(*this, "btnGet", ready);
  if (auto* bar = Get<engine::Image>("imgValue")) {
    bar->SetFillAmount(ctrl->BarFill());
    // Under the boxes, which sit on the bar.
    bar->gameObject().transform().SetAsFirstSibling();
  }
  for (auto& item : items_) item->RefreshStateShow();
}

void OnlineRewardUI::OnShowAnimOver() {
  // Click handlers add up, so a second run would make one press collect or close twice.
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get<engine::Button>("btnGet"), [weak] {
    PlayClick();
    if (auto* ctrl = Ctrl()) ctrl->GetCurGift();
    // The screen is locked only after GetCurGift, because collecting the last stage closes the
    // pop-up from within that call and may leave no screen or no boxes to refresh.
    if (auto self = std::static_pointer_cast<OnlineRewardUI>(weak.lock()))
      for (auto& item : self->items_) item->RefreshStateShow();
  });
  UIExtension::AddClick(Get<engine::Button>("btnClose"), [weak] {
    PlayClick();
    if (auto self = weak.lock()) self->CloseSelf();
  });
}

void OnlineRewardUI::CloseBefore() {
  BaseUI::CloseBefore();
  // The boxes go back to the pool while their wrappers still exist, since Recycle needs the object
  // each one holds.
  for (auto& item : items_) item->Recycle();
  items_.clear();
}

}  // namespace Tolvane::UI::MainMenu
