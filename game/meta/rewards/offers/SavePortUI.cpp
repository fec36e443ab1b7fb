/*
 * Runs the coin pot's screen and its unlock pop-up. Awake prepares a hidden body and asks for the
 * banner, OpenLater starts the pop-in and binds the buttons from its callback, and Refresh paints.
 * The coin counts live in LevelControl: a video's reward changes them there and then calls
 * RefreshFillShow, which reads them back for the whole picture. CloseBefore stops what the opening
 * began and then turns to the home screens, where another pop-up may be queued.
 */
#include "game/meta/rewards/offers/SavePortUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/effects/EffectCtrl.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/LevelControl.h"
#include "game/meta/ranks/TitleControl.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/HomeMenu_StickModelUI.h"
#include "game/screens/home/HomeScreenSize.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "game/screens/level/settle/SettleHome.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {

LevelControl& Level() { return *LevelControl::I(); }
// Without a loaded setting config the amount is 0, so the label reads "+0" and the add video pays
// nothing.
int AddByVideo() {
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  return s ? s->AddSavePortByAD : 0;
}
void Show(GameFramework::UIObject& ui, const char* name, bool on) {
  if (auto* go = ui.Get(name)) go->SetActive(on);
}
void SetText(GameFramework::UIObject& ui, const char* name, const std::string& text) {
  if (auto* t = ui.Get<engine::Text>(name)) t->SetText(text);
}
// The path is cut at its first slash: the part before it is the atlas, the part after it the
// sprite, so "A/b" gives sprite "b" from atlas "A". SetSprite takes the sprite first, hence the
// swapped order.
void SetPot(GameFramework::UIObject& ui, int kind) {
  auto* pig = ui.Get<engine::Image>("imgPig");
  if (!pig) return;
  const std::string path = SettleHome::SavePortSprite(kind);
  const auto cut = path.find('/');
  UIExtension::SetSprite(pig, path.substr(cut + 1), path.substr(0, cut), false);
}
void Watched() {
  TaskControl::I()->SetVideoPlayTimes(TaskControl::I()->VideoPlayTimes() + 1);
  TitleControl::I()->SetVideoPlayNum(TitleControl::I()->VideoPlayNum() + 1);
}
// Works with y measured from the screen's middle and the body's origin at its centre. With a
// screen of 1920, a banner of 150 and a body 1700 high at y 0, 150 + 850 - 0 = 1000 exceeds 960,
// so y becomes 40 and the lower edge lands at -810, just on top of the banner. A body already
// clear is left alone, so repeated calls do not creep upwards.
void KeepClearOfBanner(GameFramework::UIObject& ui) {
  auto* go = ui.Get("obj");
  auto* body = go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
  if (!body) return;
  const float h = body->rect().height, y = body->anchoredPosition().y;
  const float screen = HomeScreenSize::UIScreenHeight(), banner = Level().bannerH;
  if (banner + h / 2 - y > screen / 2) body->SetAnchoredPosition({body->anchoredPosition().x, banner + h / 2 - screen / 2});
}
constexpr int kFillEffect = 1005, kUnlockEffect = 1006;

// Both homes show the pot's new state and their next queued pop-up.
void RefreshHomes() {
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->RefreshSavePortCoinShow();
  if (auto home = NHomeMenuUICtrl::Instance().homeMenuUI()) home->RefreshSavePortCoinShow();
  HomeMenuUICtrl::Instance().ShowPopUI();
  NHomeMenuUICtrl::Instance().ShowPopUI();
}

}  // namespace

SavePortUI::SavePortUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void SavePortUI::Register() {
  GameFramework::UIScreenRegistry::Register<SavePortUI>();
  GameFramework::UIScreenRegistry::Register<SavePortUnlockPopUI>();
}

void SavePortUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  // Hidden here so that the body is not seen at full size before OpenLater passes it to the
  // pop-in.
  Show(*this, "obj", false);
  CheckBanner();
  AdServices()->ShowBanner();
}

void SavePortUI::CheckBanner() { KeepClearOfBanner(*this); }

// The callbacks hold only weak pointers, so neither the tween nor a button keeps a closed screen
// alive.
void SavePortUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  popIn_ = LevelPopIn(Get("obj"), false, [weak] {
    auto self = std::static_pointer_cast<SavePortUI>(weak.lock());
    // The pop-in callback may come again if the screen is reopened; bound_ keeps the buttons from
    // getting a second set of listeners, which would pay a video twice.
    if (!self || self->bound_) return;
    self->bound_ = true;
    UIExtension::AddClick(self->Get<engine::Button>("btnExit"), [weak] {
      PlayClick();
      if (auto s = weak.lock()) s->CloseSelf();
    });
    // Binds one video button to a member function. The inner callback copies weak and act because
    // it runs long after this helper has gone out of scope.
    const auto video = [&](const char* button, void (SavePortUI::*act)()) {
      ListenLevelVideoBtn(
          self->Get<engine::Button>(button), button,
          [](bool active) {
            if (active) PlayClick();
          },
          [weak, act](bool ok) {
            auto s = std::static_pointer_cast<SavePortUI>(weak.lock());
            // Counting and paying share this guard, so the task and title counters move only when
            // the reward is given too.
            if (!ok || !s) return;
            Watched();
            ((*s).*act)();
          });
    };
    // Two buttons empty the pot, and both lead to the same act whether it is full or not.
    video("btnBuyFillAD", &SavePortUI::GetCurSavePortCoin);
    video("btnBuyOpenAD", &SavePortUI::GetCurSavePortCoin);
    video("btnAddCoinAD", &SavePortUI::AddCoinByVideo);
  });
}

void SavePortUI::Refresh() {
  SetText(*this, "texAddCoinNum", "+" + std::to_string(AddByVideo()));
  RefreshFillShow();
  auto* coins = Get("objFlyCoins");
  auto* target = Get("imgCoin");
  if (!coins || !target) return;
  // The running animation is stopped before its owner is replaced; otherwise it could go on with
  // an object that has been destroyed.
  if (coinFly_) coinFly_->KillAnimaSqe();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  coinFly_ = std::make_unique<GameFramework::FlyCoinAnima>(coins, &target->transform(), nullptr, [weak] {
    if (auto s = std::static_pointer_cast<SavePortUI>(weak.lock())) s->RefreshFillShow();
  });
}

// Repaints everything from one reading of the full flag, so picture, tip and panels agree. It can
// be called at any time and any number of times, and it is also the coin flight's callback.
void SavePortUI::RefreshFillShow() {
  auto& level = Level();
  const bool full = level.savePortIsFill();
  SetText(*this, "texSavePortCoinNum", std::to_string(level.CurSavePortCoinNum()));
  SetPot(*this, full ? 2 : 1);
  auto& lang = LangConfigHelper::Instance();
  SetText(*this, "texTip",
          full ? lang.SavePortUI_Fill()
               : GameFramework::FormatMessage(lang.SavePortUI_NoFill(), std::to_string(level.savePortFillCoin())));
  Show(*this, "objFill", full);
  Show(*this, "objFillFlag", full);
  Show(*this, "objNoFill", !full);
  Show(*this, "objAddCoinAD", !full);
  Show(*this, "objBuyOpenAD", true);
  Show(*this, "objBuyFillAD", true);
  Show(*this, "btnNoBuyOpenAD", level.CurSavePortCoinNum() == 0);
  GameFramework::MsgDispatcher::SendMessage("RefreshCoinShow");
  SetText(*this, "texCoinNum", std::to_string(level.CurCoinNum()));
  // The id doubles as the running flag: the effect starts only on the change to full and closes
  // only on the change back. Repeated repaints of a full pot therefore do not stack effects.
  if (full && fillEffectId == -1) {
    fillEffectId = EffectCtrl::Instance().ShowEffect(kFillEffect, {0, 0, 0}, {0, 0, 0}, Get("imgPig"));
  } else if (!full && fillEffectId != -1) {
    EffectCtrl::Instance().CloseEffect(fillEffectId);
    fillEffectId = -1;
  }
}

// The pot is added to the balance before it is set to 0; the other way round would add nothing.
// With 300 in the pot and 1000 in the balance, the result is 0 and 1300. The closing repaint also
// ends the full-pot effect.
void SavePortUI::GetCurSavePortCoin() {
  GameFramework::CLog::Log("获取当前存钱罐金币");
  auto& level = Level();
  level.AddCoin(level.CurSavePortCoinNum());
  if (coinFly_) coinFly_->StartFlyCoin();
  level.SetCurSavePortCoinNum(0);
  RefreshFillShow();
}

// The amount is handed on as configured, with no limit applied here; the repaint then shows
// whatever the pot really holds.
void SavePortUI::AddCoinByVideo() {
  Level().AddSavePortCoin(AddByVideo());
  RefreshFillShow();
}

// Undoes Awake, OpenLater and Refresh: tween, effect, coin flight and banner. The homes come last,
// so their next pop-up is asked for only after this screen has let go of everything.
void SavePortUI::CloseBefore() {
  BaseUI::CloseBefore();
  popIn_.Kill();
  if (fillEffectId != -1) EffectCtrl::Instance().CloseEffect(fillEffectId);
  fillEffectId = -1;
  if (coinFly_) coinFly_->KillAnimaSqe();
  AdServices()->HideBanner();
  RefreshHomes();
}

// --- SavePortUnlockPopUI

SavePortUnlockPopUI::SavePortUnlockPopUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void SavePortUnlockPopUI::Awake() {
  // The pot counts as unlocked as soon as the pop-up is created, whichever way the player closes
  // it.
  Level().SetIsUnlockSavePort(true);
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  Show(*this, "obj", false);
  AdServices()->ShowBanner();
}

void SavePortUnlockPopUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // An effect still running is kept, so a second opening does not lay another one on top and lose
  // the first id.
  if (effectId == -1)
    effectId = EffectCtrl::Instance().ShowEffect(kUnlockEffect, {0, 0, 0}, gameObject(),
                                                 engine::SortingLayer::NameToID("UITip"), 15);
  popIn_ = LevelPopIn(Get("obj"), false, [weak] {
    auto self = std::static_pointer_cast<SavePortUnlockPopUI>(weak.lock());
    if (!self || self->bound_) return;
    self->bound_ = true;
    for (const char* b : {"btnExit", "btnOK"})
      UIExtension::AddClick(self->Get<engine::Button>(b), [weak] {
        PlayClick();
        if (auto s = weak.lock()) s->CloseSelf();
      });
    // A tap on the mask closes the pop-up like the two buttons, but without the click sound.
    UIExtension::AddClick(self->Get<engine::Button>("imgMask"), [weak] {
      if (auto s = weak.lock()) s->CloseSelf();
    });
  });
}

void SavePortUnlockPopUI::Refresh() {
  SetPot(*this, 1);
  KeepClearOfBanner(*this);
}

// The id goes back to -1 so that OpenLater can start the effect again.
void SavePortUnlockPopUI::CloseBefore() {
  BaseUI::CloseBefore();
  popIn_.Kill();
  if (effectId != -1) EffectCtrl::Instance().CloseEffect(effectId);
  effectId = -1;
  AdServices()->HideBanner();
  RefreshHomes();
}

}  // namespace Tolvane::UI::MainMenu
