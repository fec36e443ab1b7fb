#include "game/meta/skins/NewSkinItem.h"

#include <any>

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/LogText.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/startup/process/ProcessControl.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

using GameFramework::UIExtension;
using SkinType = NewSkinConst::SkinType;
using State = NewSkinConst::SkinItemState;

namespace {
bool Avatar(SkinType t) { return t == SkinType::headSkin || t == SkinType::headFramSkin; }
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}
// The bubble reaches over the cells after its own in the grid, which are
// drawn later: it gets a canvas one step above the screen's own (screens are
// three steps apart, so a pop-up opened over it still covers it).
void RaiseBubble(engine::GameObject& bubble) {
  engine::Canvas* screen = nullptr;
  for (auto* t = bubble.transform().parent(); t && !screen; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<engine::Canvas>(); c && c->enabled()) screen = c;
  auto* own = bubble.GetComponent<engine::Canvas>();
  // Under the root canvas alone (no screen canvas of its own) the hierarchy order stays.
  if (!screen || !screen->overrideSorting()) {
    if (own) own->SetOverrideSorting(false);
    return;
  }
  if (!own) own = bubble.AddComponent<engine::Canvas>();
  own->SetOverrideSorting(true);
  own->SetSortingLayerName(screen->sortingLayerName());
  own->SetSortingOrder(screen->sortingOrder() + 1);
}
}  // namespace

NewSkinItem::NewSkinItem(engine::GameObject* go) : tryoutTimer_(TimeType::EverySec_Engine, false) {
  InstantiateNoNewItem(go);
  UtilityHelper::ChangeFont(go);
  // The pooled object keeps its last binding: each new view replaces it.
  UIExtension::AddClick(go, [this] {
    if (!recycled_ && onClick) onClick(skinId);
  });
  UIExtension::AddDown(go, [this] {
    if (!recycled_) OnPointerDownItem();
  });
}

void NewSkinItem::Show(const char* name, bool on) const {
  if (auto* go = Get(name)) go->SetActive(on);
}

NewSkinItem::~NewSkinItem() { tryoutTimer_.RemoveTimeCount(); }

engine::RectTransform* NewSkinItem::RectTrans() const { return recycled_ ? nullptr : rectTransform(); }

void NewSkinItem::SetSize(float width, float height) {
  if (auto* rt = rectTransform()) rt->SetSizeDelta({width, height});
}

void NewSkinItem::SetData(SkinType type) {
  skinType = type;
  UIExtension::SetSprite(Get<engine::Image>("imgSelectBg"), "qyx_pfsc_zw", kStickAtlas, true);
  UIExtension::SetSprite(Get<engine::Image>("imgUnlocktBg"), "qyx_pfsc_wjs4", kStickAtlas);
  Show("imgSelectBg", true);
  Show("imgUnlocktBg", true);
}

std::string NewSkinItem::DescriptionOf(const NewSkinConfig& row) {
  switch (static_cast<NewSkinConst::UnlockType>(row.unlockType)) {
    case NewSkinConst::UnlockType::Task: {
      const auto& tables = ConfigMgr::Instance();
      const auto* type = tables.dicTaskType.Find(row.unlockParam01 / 1000);
      const auto* task = tables.dicTask.Find(row.unlockParam01);
      if (!type || !task) return "";
      return LangSource::Get("SkinUI_TaskSkinDes") + LangFormat(type->TaskDescri, std::to_string(task->TaskTarget));
    }
    case NewSkinConst::UnlockType::EveryChall:
      return LangFormat("NEveryChallSkinDescr_T", std::to_string(row.unlockParam01));
    case NewSkinConst::UnlockType::DragonAct: return LangSource::Get("SkinUI_DragonSkinF");
    default: return "";
  }
}

void NewSkinItem::SetData(int id, SkinType type) {
  skinId = id;
  skinType = type;
  config = ConfigMgr::Instance().dicNewSkin.Find(id);
  const bool effect = type == SkinType::comEffectSkin;
  if (effect)
    if (auto* b = Get("btnPreView"))
      UIExtension::AddClick(b, [id] {
        PlayClick();
        if (auto* ui = UtilityHelper::UIModule()) ui->Open("Tolvane.UI.MainMenu", "ComEffPreViewPopUI", {std::any(id)});
      });
  if (auto* t = Get<engine::Text>("TaskDescText"); t && config) t->SetText(DescriptionOf(*config));
  const bool playerInfo = ProcessControl::I()->curProcessData.isOpenPlayerInfo;
  const char* select = "qyx_pfsc_xz1";
  float y = -13.5f;
  engine::Vector2 flag{-31, -32};
  auto* lockBg = Get<engine::Image>("imgLockBg");
  if (Avatar(type)) {
    select = playerInfo ? "qyx_grxx_xz" : "qyx_pfsc_xz3";
    y = playerInfo ? -16.0f : -17.5f;
    flag = {-9, -9};
    UIExtension::SetSprite(lockBg, "qyx_pfsc_sgd2", kAtlas, !playerInfo);
    if (auto* rt = lockBg ? RectOf(&lockBg->gameObject()) : nullptr; rt && playerInfo && rectTransform())
      rt->SetSizeDelta(rectTransform()->rect().size());
  } else {
    UIExtension::SetSprite(lockBg, "qyx_sc_zz", kAtlas, true);
    if (effect) UIExtension::SetSprite(Get<engine::Image>("imgUnlocktBg"), "qyx_pfsc_sgd2", "HomeLevelItem");
  }
  // The ball home frames its tube or background in use with its own picture.
  const bool ballHome = (type == SkinType::cupSkin || type == SkinType::bgSkin) && NHomeMenuUICtrl::isOpen();
  if (auto* sel = Get<engine::Image>("imgSelectBg")) {
    UIExtension::SetSprite(sel, select, ballHome ? kStickAtlas : kAtlas, true);
    if (auto* rt = RectOf(&sel->gameObject())) rt->SetAnchoredPosition({0, y});
  }
  if (auto* rt = RectOf(Get("TaskFlagImage"))) rt->SetAnchoredPosition(flag);
  Show("imgSkinIconBg", effect);
  Show("btnPreView", effect);
}

void NewSkinItem::SetIconSprite(engine::Sprite* sprite) {
  auto* img = Get<engine::Image>("imgSkinIcon");
  if (!sprite || !img) return;
  img->SetSprite(sprite);
  img->gameObject().SetActive(true);
}

void NewSkinItem::SetIconSprite(const std::string& name, const std::string& atlas) {
  auto* img = Get<engine::Image>("imgSkinIcon");
  if (!img) return;
  UIExtension::SetSprite(img, name, atlas);
  img->gameObject().SetActive(true);
}

std::pair<const char*, int> NewSkinItem::TryoutTime(int seconds) {
  seconds = std::max(0, seconds);
  if (seconds > 59) return {"SkinUI_DragonSkinTMinF", seconds / 60};
  return {"SkinUI_DragonSkinTSecF", seconds};
}

std::string NewSkinItem::TryoutTimeText(int seconds) {
  const auto [key, n] = TryoutTime(seconds);
  return LangFormat(key, std::to_string(n));
}

void NewSkinItem::RefreshTryoutTime() {
  const int kind = skinType == SkinType::cupSkin ? 0 : skinType == SkinType::bgSkin ? 1 : -1;
  const std::string text = TryoutTimeText(kind < 0 ? 0 : ActivityServices()->DragonTryoutSeconds(kind));
  auto* t = Get<engine::Text>("TaskDescText");
  if (t && t->text() != text) t->SetText(text);
}

bool NewSkinItem::ShowTryout() {
  auto& acts = ActivityServices().Get();
  const bool trying = config && acts.DragonIsInAct() && acts.DragonSkinIsTryoutId(skinId);
  if (trying) {
    RefreshTryoutTime();
    tryoutTimer_.AddTimeCount(nullptr, nullptr, [this] {
      if (!recycled_) RefreshTryoutTime();
    });
    return true;
  }
  tryoutTimer_.RemoveTimeCount();
  if (config && static_cast<NewSkinConst::UnlockType>(config->unlockType) == NewSkinConst::UnlockType::DragonAct)
    if (auto* t = Get<engine::Text>("TaskDescText")) t->SetText(LangSource::Get("SkinUI_DragonSkinF"));
  return false;
}

void NewSkinItem::RefreshStateShow(State state) {
  if (!gameObject() || !Get("imgUnlocktBg")) return;
  const bool trying = ShowTryout();
  Show("imgUnlocktBg", state == State::Unlock || state == State::Select || trying);
  Show("imgUseFlag", state == State::Select);
  Show("imgSelectBg", state == State::Select);
  Show("imgLockBg", state == State::Lock);
  const auto way = static_cast<NewSkinConst::UnlockType>(config ? config->unlockType : 0);
  Show("TaskFlagImage", way == NewSkinConst::UnlockType::DragonAct ||
                            (state == State::Lock && (way == NewSkinConst::UnlockType::Task ||
                                                      way == NewSkinConst::UnlockType::EveryChall)));
}

float NewSkinItem::BubbleX(SkinType type, int siblingIndex) {
  if (Avatar(type)) return 1;
  return (siblingIndex + 1) % 3 == 0 ? -134.0f : 97.0f;
}

void NewSkinItem::ShowTaskFlagDescriShow(bool show) {
  if (!gameObject() || !Get("ShowDescObj")) return;
  if (show) {
    const float x = BubbleX(skinType, gameObject()->transform().GetSiblingIndex());
    if (auto* rt = RectOf(Get("TaskDescImage"))) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
    GameFramework::CLog::Log("ShowTaskFlagDescriShow:" + GameFramework::ToLogText(x));
    RaiseBubble(*Get("ShowDescObj"));
  }
  Show("ShowDescObj", show);
}

void NewSkinItem::OnPointerDownItem() {
  auto* flag = Get("TaskFlagImage");
  if (flag && flag->activeSelf()) ShowTaskFlagDescriShow(true);
  if (NewSkinUIControl::HasInstance()) {
    NewSkinUIControl::I()->HideTaskFlag(this);
    NewSkinUIControl::I()->lastClickItem = this;
  }
}

void NewSkinItem::Recycle() {
  if (recycled_) return;
  recycled_ = true;
  tryoutTimer_.RemoveTimeCount();
  onClick = nullptr;
  if (NewSkinUIControl::HasInstance() && NewSkinUIControl::I()->lastClickItem == this)
    NewSkinUIControl::I()->lastClickItem = nullptr;
  auto* go = gameObject();
  if (!go) return;
  for (const char* name : {"imgUnlocktBg", "imgSelectBg", "imgUseFlag", "imgLockFlag", "imgLockBg", "imgSkinIcon",
                           "imgSkinIconBg", "ShowDescObj"})
    Show(name, false);
  UIExtension::AddClick(go, [] {});
  UIExtension::AddDown(go, [] {});
  UnSpawnHomeListItem(go);
}

}  // namespace Tolvane
