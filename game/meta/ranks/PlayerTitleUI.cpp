#include "game/meta/ranks/PlayerTitleUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/UpdateManager.h"
#include "game/foundation/services/AdServices.h"
#include "game/meta/ranks/RankList_insertUI.h"
#include "game/meta/ranks/RankList_insrtUICtrl.h"
#include "game/meta/ranks/TitleControl.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/screens/widgets/ranks/RankItem.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/graphics/AtlasExtension.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
constexpr float kFolded = 120, kUnfolded = 240, kSpacer = 70;
PlayerTitleUIControl& Ctrl() { return *PlayerTitleUIControl::I(); }
TitleControl& Titles() { return *TitleControl::I(); }
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void Say(engine::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}
engine::Color Html(const char* text) { return engine::Color::FromHtml(text).value_or(engine::Color{1, 1, 1, 1}); }
}  // namespace

// --- a row ---

void TitleItem::Awake() {
  UtilityHelper::ChangeFont(gameObject());
  auto* use = Get<engine::Button>("btnUse");
  if (use) use->onClick.RemoveAllListeners();
  GameFramework::UIExtension::AddClick(use, [this] { OnClickUse(); });
  if (auto* root = gameObject()) {
    auto* button = root->GetComponent<engine::Button>();
    if (!button) button = root->AddComponent<engine::Button>();
    button->onClick.RemoveAllListeners();
    GameFramework::UIExtension::AddClick(button, [this] { OnClickItem(); });
  }
}

float TitleItem::Height() const { return rectTransform() ? rectTransform()->rect().height : kFolded; }

void TitleItem::SetHeight(float h) {
  if (auto* r = rectTransform()) r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}

void TitleItem::SetData(TitleBase* t) {
  auto* bg = gameObject() ? gameObject()->GetComponent<engine::Image>() : nullptr;
  if (!t) {
    Show(Get("objShowContent"), false);
    Show(Get("objEmpty"), true);
    isEmpty = true;
    if (bg) {
      bg->SetColor({1, 1, 1, 0});
      bg->SetRaycastTarget(false);
    }
    return;
  }
  Show(Get("objShowContent"), true);
  Show(Get("objEmpty"), false);
  isEmpty = false;
  if (bg) {
    bg->SetColor({1, 1, 1, 1});
    bg->SetRaycastTarget(true);
  }
  isShow = false;
  title = t;
  AtlasExtension::SetSpriteNew(Get<engine::Image>("imgTitleFlg"), t->IconName, t->ImgAtlaName, true);
  AtlasExtension::SetSpriteNew(Get<engine::Image>("imgTitleBg"), t->IconBgName, t->ImgAtlaName);
  Say(Get<engine::Text>("texPlayerTitle01"), t->TitleName);
  Say(Get<engine::Text>("texPlayerTitle02"), t->TitleName);
  Say(Get<engine::Text>("texTitleDesc"), t->GetTitleDesc());
  const engine::Color grey{0.6f, 0.6f, 0.6f, 1};
  for (const char* n : {"imgTitleFlg", "imgTitleBg", "btnHide"})
    if (auto* img = Get<engine::Image>(n)) img->SetColor(t->isComGet ? engine::Color{1, 1, 1, 1} : grey);
  if (t->isComGet) {
    Say(Get<engine::Text>("texGetTime"), t->GetDataStr());
    AtlasExtension::SetSpriteNew(Get<engine::Image>("imgDot"), "qyx_grxx_d1", "PublickBK", true);
    AtlasExtension::SetSpriteNew(Get<engine::Image>("btnShow"), "qyx_cj_tz", "GameSettleUI", true);
    if (auto* name = Get<engine::Text>("texPlayerTitle02")) name->SetColor(t->titleCol);
    if (auto* desc = Get<engine::Text>("texTitleDesc")) desc->SetColor(Html("#E97908"));
  } else {
    AtlasExtension::SetSpriteNew(Get<engine::Image>("imgDot"), "qyx_grxx_d3", "PublickBK", true);
    AtlasExtension::SetSpriteNew(Get<engine::Image>("btnShow"), "qyx_cj_tz3", "PublickBK", true);
    Say(Get<engine::Text>("texGetPro"), t->GetProDataStr());
    if (auto* name = Get<engine::Text>("texPlayerTitle02")) name->SetColor({1, 1, 1, 1});
    if (auto* desc = Get<engine::Text>("texTitleDesc"))
      if (auto* pro = Get<engine::Text>("texGetPro")) desc->SetColor(pro->color());
  }
  Show(Get("texGetTime"), t->isComGet);
  Show(Get("texGetPro"), !t->isComGet);
  RefreshSelect();
  RefreshRedPoint();
  RefreshShowContent(false);
}

void TitleItem::RefreshSelect() {
  if (!title) return;
  const bool worn = title->TitleID == Titles().CurUseTitleID();
  if (auto* mark = Get("objUseFlg"))
    for (auto* g : mark->GetComponentsInChildren<engine::Graphic>(true)) {
      auto c = g->color();
      c.a = worn ? 1.0f : 0.0f;
      g->SetColor(c);
    }
  Show(Get("btnUse"), title->isComGet && !worn);
  Show(Get("btnNoGet"), !title->isComGet);
}

bool TitleItem::RefreshRedPoint() {
  if (isEmpty || !title) return false;
  const bool on = title->needShowRedPoint();
  Show(Get("objRedPoint"), on);
  return on;
}

void TitleItem::RefreshShowContent(bool animate) {
  if (isEmpty || !title) return;
  isShow = title->TitleID == Ctrl().curShowTitleID;
  const char* bg = !title->isComGet ? "qyx_grxx_nd4" : isShow ? "qyx_grxx_nd2" : "qyx_grxx_nd3";
  const char* dot = !title->isComGet ? "qyx_grxx_d3" : isShow ? "qyx_grxx_d2" : "qyx_grxx_d1";
  AtlasExtension::SetSpriteNew(gameObject() ? gameObject()->GetComponent<engine::Image>() : nullptr, bg, "PublickBK");
  AtlasExtension::SetSpriteNew(Get<engine::Image>("imgDot"), dot, "PublickBK", true);
  Show(Get("objContent"), isShow);
  Show(Get("btnHide"), isShow);
  Show(Get("btnShow"), !isShow);
  const float h = isShow ? kUnfolded : kFolded;
  if (animate) TweenHeight(h);
  else SetHeight(h);
}

void TitleItem::OnClickItem() {
  if (isEmpty) return;
  if (isShow) HideContent();
  else ShowContent();
}

void TitleItem::ShowContent() {
  PlayClick();
  if (title && title->isComGet) {
    Titles().AddNoNeedShowRedPoint(title->TitleID);
    RefreshRedPoint();
  }
  Ctrl().curShowTitleID = title ? title->TitleID : 0;
  Ctrl().RefreshCurShowTitle();
}

void TitleItem::HideContent() {
  PlayClick();
  Ctrl().curShowTitleID = 0;
  Ctrl().RefreshCurShowTitle();
}

void TitleItem::OnClickUse() {
  PlayClick();
  if (!title) return;
  Titles().SetCurUseTitleID(title->TitleID);
  Ctrl().RefreshSelectUse();
}

void TitleItem::TweenHeight(float h) {
  heightTween_.Kill();
  heightTween_ = engine::Tweens::To([this] { return Height(); },
                                    [this](const float& v) {
                                      SetHeight(v);
                                      Ctrl().UpdateTitlePos(false);
                                    },
                                    h, 0.25f)
                     .SetEase(engine::Ease::Linear);
}

void TitleItem::Recycle() {
  heightTween_.Kill();
  if (auto* go = gameObject()) UnSpawnPooled(go);
}

// --- the control ---

void PlayerTitleUIControl::StartLoadItems(engine::RectTransform* c) {
  curShowTitleID = 0;
  content = c;
  ClearItems();
  Titles().SortTitleList();
  UpdateTitlePos(true);
  loader_ = GameFramework::UpdateManager::StartRoutine(LoadItemsRoutine());
}

void PlayerTitleUIControl::ClearItems() {
  if (loader_.IsRunning()) GameFramework::UpdateManager::StopRoutine(loader_);
  for (auto& item : items) item->Recycle();
  items.clear();
}

void PlayerTitleUIControl::CloseUI() { ClearItems(); }

void PlayerTitleUIControl::UpdateTitlePos(bool reset) {
  const int n = static_cast<int>(Titles().titleList.size());
  if (reset || static_cast<int>(titlePos.size()) != n + 1) {
    titlePos.assign(static_cast<size_t>(n + 1), 0);
    for (int i = 0; i < n; ++i) titlePos[static_cast<size_t>(i)] = -(10.0f + 130.0f * i);
    titlePos[static_cast<size_t>(n)] = -(130.0f * n + 32);
    if (content) content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 130.0f * n + 112);
    if (reset) return;
  }
  for (int k = 1; k <= n; ++k) {
    const bool exists = k < static_cast<int>(items.size());
    const float h = exists ? items[static_cast<size_t>(k - 1)]->Height() : kFolded;
    titlePos[static_cast<size_t>(k)] = titlePos[static_cast<size_t>(k - 1)] - h - (k == n ? 32.0f : 10.0f);
  }
  for (size_t k = 0; k < items.size() && k < titlePos.size(); ++k)
    if (auto* r = items[k]->rectTransform()) r->SetAnchoredPosition({r->anchoredPosition().x, titlePos[k]});
  if (content)
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, std::fabs(titlePos.back()) + 80);
}

void PlayerTitleUIControl::RefreshCurShowTitle() {
  for (auto& item : items) item->RefreshShowContent(true);
}

void PlayerTitleUIControl::RefreshSelectUse() {
  for (auto& item : items) item->RefreshSelect();
  if (auto screen = RankList_insrtUICtrl::Instance().rankList_InsertUI()) screen->RefrehTitleShow();
}

bool PlayerTitleUIControl::RefreshRedPointShow() {
  bool flag = Titles().isNeedShowRedPoint();
  for (auto& item : items) flag = item->RefreshRedPoint() || flag;
  CLog::Log("RefreshRedPointShow:" + std::string(flag ? "True" : "False") + ":" +
            std::to_string(Titles().needShowRedPointIDs.size()));
  if (RankList_insrtUICtrl::HasInstance())
    if (auto screen = RankList_insrtUICtrl::Instance().rankList_InsertUI()) screen->RefreshChangTitleRedPoint();
  // The home badge also waits for a completed task.
  const bool badge = flag || TaskControl::I()->CheckHaveNeedPopTipTask();
  GameFramework::MsgDispatcher::SendMessage("RrfreshTaskRedPointShow", {std::any(badge)});
  return flag;
}

engine::Routine PlayerTitleUIControl::LoadItemsRoutine() {
  const size_t n = Titles().titleList.size();
  for (size_t k = 0; k <= n && content; ++k) {
    SpawnPooled(TitleItem::kPath, [](engine::GameObject* go) { Ctrl().OnItemSpawned(go); });
    co_await engine::EndOfFrame();
  }
}

void PlayerTitleUIControl::OnItemSpawned(engine::GameObject* go) {
  if (!go) return;
  if (!content) {
    UnSpawnPooled(go);
    return;
  }
  auto item = std::make_unique<TitleItem>();
  item->InstantiateNoNewItem(go);
  go->transform().SetParent(content.Get(), false);
  const size_t index = items.size();
  if (auto* r = item->rectTransform(); r && index < titlePos.size())
    r->SetAnchoredPosition({r->anchoredPosition().x, titlePos[index]});
  auto& list = Titles().titleList;
  TitleItem* raw = item.get();
  items.push_back(std::move(item));
  if (index < list.size()) {
    raw->SetData(list[index].get());
  } else {
    raw->SetHeight(kSpacer);
    raw->SetData(nullptr);
  }
}

}  // namespace Tolvane

namespace Tolvane::UI::MainMenu {

PlayerTitleUI::PlayerTitleUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void PlayerTitleUI::Register() { GameFramework::UIScreenRegistry::Register<PlayerTitleUI>(); }

void PlayerTitleUI::Awake() {
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  if (auto* view = Get("objScroll"); view && !view->GetComponent<engine::ScrollRect>()) {
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->SetViewport(dynamic_cast<engine::RectTransform*>(&view->transform()));
    scroll->SetContent(Get<engine::RectTransform>("titleContent"));
  }
  AdServices()->ShowBanner();
}

void PlayerTitleUI::Refresh() { PlayerTitleUIControl::I()->StartLoadItems(Get<engine::RectTransform>("titleContent")); }

void PlayerTitleUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  GameFramework::UIExtension::AddClick(Get<engine::Button>("btnExit"), [weak] {
    PlayClick();
    if (auto self = weak.lock()) self->CloseSelf();
  });
}

void PlayerTitleUI::CloseBefore() {
  BaseUI::CloseBefore();
  PlayerTitleUIControl::I()->CloseUI();
  AdServices()->HideBanner();
}

}  // namespace Tolvane::UI::MainMenu
