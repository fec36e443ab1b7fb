/*
 * Runs the ordinary rating dialog from opening to answer. Open creates or reuses the single
 * instance, has Build take or load a layout, then counts and dates the opening; BuildOn wires the
 * parts that the instance's version needs. Taps return through the click handlers, and StarChoice
 * sends a star rating either to ShowEvaluate or to the feedback buttons. Finish stores the flag on
 * which IsCanShowEvaluate refuses, so an answer ends later prompts while a plain close by itself
 * does not. Open does no gate check, so callers pass the gate first.
 */
#include "sdk/services/evaluate/EvaluateUI.h"

#include <charconv>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "sdk/services/report/ReportManager.h"
#include "sdk/services/user/AppUserManager.h"
#include "sdk/services/ServiceUi.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIOutlet.h"
#include "ui/input/UIExtension.h"
#include "ui/lang/GameFrameWorkLang.h"

namespace ZanthSDK {

using GameFramework::CLog;
using GameFramework::GlobalData;
using V = EvaluateVersion;

namespace {

// Registered during static initialisation; the comma expression only serves to give the constant a
// value. Dropping the instance lets the next opening choose a version afresh.
[[maybe_unused]] const bool kReset = (GameFramework::TestResets::Add("EvaluateUI", [] { EvaluateUI::instance.reset(); }), true);

bool IsStars(V v) { return v == V::new2Point4 || v == V::new2Point5 || v == V::new2Point1; }

void Report(const char* key, const std::string& label) {
  if (ReportManager::Instance) ReportManager::Instance->ReportEvent(key, label, 0);
}

void Save() { GameFramework::UserDataPrefs::OnSave(); }

// Accepts null because part() returns null for a missing outlet.
void SetText(engine::GameObject* go, const std::string& text) {
  if (!go) return;
  if (auto* t = go->GetComponentInChildren<engine::Text>(true)) t->SetText(text);
}

AppUserManager* Users() { return AppUserManager::Instance; }

}  // namespace

EvaluateVersion EvaluateVersionOf(const std::string& p) {
  if (p == "0") return V::Close;
  if (p == "1") return V::old;
  if (p == "2.1") return V::new2Point1;
  if (p == "2.4") return V::new2Point4;
  if (p == "2.5") return V::new2Point5;
  if (p == "2.51") return V::new2Point51;
  return V::new2Point5;
}

// Four stars reach the threshold in new2Point4 but not in new2Point5, which wants five; in
// new2Point1 a single star is enough.
int StarThreshold(EvaluateVersion v) {
  if (v == V::new2Point5) return 5;
  if (v == V::new2Point1) return 1;
  return 4;
}

void EvaluateUI::Finish() {
  GlobalData::SetIsShowEvaluate(1);
  Save();
}

void EvaluateUI::Open(const std::string& param, engine::GameObject* layout, std::function<void()> onClose) {
  if (!instance) instance = std::make_unique<EvaluateUI>(EvaluateVersionOf(param));
  EvaluateUI& ui = *instance;
  // Hide only deactivates the root, so a later opening normally just reactivates it and ignores
  // the layout argument. Build runs when there is no live root yet or it has been destroyed.
  if (auto* r = ui.root.Get())
    r->SetActive(true);
  else
    ui.Build(layout);
  ui.onClose = std::move(onClose);
  // The day is brought up to date before it is stored, because the gate compares this stamp with
  // the current day to allow one opening a day.
  GlobalData::CheckNewDay();
  GlobalData::SetLastShowEvaluateUIDay(GlobalData::Day());
  // The opening is counted here without waiting for the layout, whose load may finish later. The
  // new count also forms the report label, such as "open1".
  const int count = GlobalData::ShowEvaluateUICount() + 1;
  GlobalData::SetShowEvaluateUICount(count);
  if (ui.version == V::old) Report("pingjia", "open" + std::to_string(count));
  if (IsStars(ui.version)) Report("xingpinjia", "open" + std::to_string(count));
  if (count >= 3) GlobalData::SetIsShowEvaluate(1);
  Save();
}

// The callback stays stored after the call and is replaced by the next Open; an empty one is
// skipped.
void EvaluateUI::Hide() {
  if (auto* r = root.Get()) r->SetActive(false);
  if (onClose) onClose();
}

// A given layout works even without a UI module and then keeps its present parent. The default
// layout needs the module and is built in the load callback.
void EvaluateUI::Build(engine::GameObject* layout) {
  auto* uiModule = RunningUIModule();
  if (layout) {
    if (uiModule)
      if (engine::Transform* node = uiModule->_GetUINode("UIMessage")) layout->transform().SetParent(node, false);
    BuildOn(layout);
    return;
  }
  if (!uiModule) {
    CLog::Error("[EvaluateUI] 界面模块未启动，评价界面无法加载");
    return;
  }
  // The default layout comes with the game's screens, on the top message layer.
  uiModule->LoadUI(DefaultLayout, "UIMessage", [](engine::GameObject* go, const std::string&) {
    // State is checked on arrival, since the instance may have been reset or another layout may
    // have become the root while this one loaded.
    if (!go || !instance || instance->root) return;
    go->SetActive(true);
    instance->BuildOn(go);
  });
}

void EvaluateUI::BuildOn(engine::GameObject* go) {
  auto* uiModule = RunningUIModule();
  // Set first, so that Open and the load callback see the dialog as built.
  root = engine::Ref<engine::GameObject>(go);
  float factor = 1.0f;
  if (uiModule && uiModule->canvas()) {
    if (auto* scaler = uiModule->canvas()->GetComponent<engine::CanvasScaler>()) {
      if (GameFramework::AppSetting::IsPortrait) {
        // Portrait scales to 0.66 only for a reference width of 720; other widths keep 1.
        if (scaler->referenceResolution.x == 720) factor = 0.66f;
      } else if (auto* rt = dynamic_cast<engine::RectTransform*>(&uiModule->canvas()->transform())) {
        const float h = rt->rect().height;
        // Works out as h / 950: a canvas 760 high gives 1 - 190 / 950 = 0.8. From 950 upwards the
        // factor stays 1.
        if (h < 950) factor = 1 - (950 - h) / 950;
      }
    }
  }
  go->transform().SetLocalScale(engine::Vector3(factor, factor, factor));
  // Corner anchors with zero offsets make the layout fill its parent.
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) {
    rt->SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
    rt->SetOffsetMin(engine::Vector2(0, 0));
    rt->SetOffsetMax(engine::Vector2(0, 0));
  }
  GameFramework::OutletObjects parts(go);
  // A missing outlet is logged and costs only its own piece of the dialog, so every use must test
  // for null.
  auto part = [&](const char* name) {
    engine::GameObject* g = parts.GetGameObject(name);
    if (!g) CLog::Error(std::string("[EvaluateUI] 缺少[") + name + "]，请在评价界面的Outlet列表中设置");
    return g;
  };
  // Looked up without part(), so a layout that carries just one of the groups logs no error for
  // the others.
  for (const char* group : {"Old", "New", "XunWenpingjia"})
    if (auto* g = parts.GetGameObject(group)) g->SetActive(false);
  using UX = GameFramework::UIExtension;
  using L = GameFramework::GameFrameWorkLang;
  if (version == V::new2Point51) {
    if (auto* g = part("XunWenpingjia")) g->SetActive(true);
    SetText(part("XwTitle"), L::Get(std::string("EvaluateUI.xunwenTitle")));
    if (auto* no = part("btnXwNo")) {
      falseButton = engine::Ref<engine::GameObject>(no);
      SetText(no, L::Get(std::string("EvaluateUI.xunwenNo")));
      // The handlers capture this, so the instance must live as long as the buttons can be tapped.
      // Declining does not call Finish, so the question may return on a later day.
      UX::AddClick(no, [this] { Hide(); });
    }
    if (auto* yes = part("btnXwGoEvaluate")) {
      trueButton = engine::Ref<engine::GameObject>(yes);
      SetText(yes, L::Get(std::string("EvaluateUI.xunwenYes")));
      UX::AddClick(yes, [this] {
        Finish();
        if (Users()) Users()->ShowEvaluate();
        Hide();
      });
    }
    return;
  }
  if (version == V::old) {
    if (auto* g = part("Old")) g->SetActive(true);
    if (auto* b = part("btnUnLike")) UX::AddClick(b, [this] {
        Report("pingjia", "feedback");
        if (Users()) Users()->ShowFeedback();
        Finish();
        Hide();
      });
    // Waiting reports and hides without Finish; the other two buttons of this style end the
    // prompt.
    if (auto* b = part("btnWait")) UX::AddClick(b, [this] {
        Report("pingjia", "close");
        Hide();
      });
    if (auto* b = part("btnGoEvaluate")) UX::AddClick(b, [this] {
        Report("pingjia", "like");
        if (Users()) Users()->ShowEvaluate();
        Finish();
        Hide();
      });
    return;
  }
  // Every version other than new2Point51 and old uses the star layout.
  if (auto* g = part("New")) g->SetActive(true);
  SetText(part("New_title"), L::Get(std::string("EvaluateUI.Title")));
  SetText(part("New_Des"), L::Get(std::string("EvaluateUI.Des")));
  if (auto* b = part("NewBtnFasle")) {
    falseButton = engine::Ref<engine::GameObject>(b);
    // Both answer buttons stay hidden until StarChoice reveals them after a rating below the
    // threshold. Their handlers need no Finish, because StarChoice has already called it.
    b->SetActive(false);
    SetText(b, L::Get(std::string("EvaluateUI.False")));
    UX::AddClick(b, [this] { Hide(); });
  }
  if (auto* b = part("NewBtnTrue")) {
    trueButton = engine::Ref<engine::GameObject>(b);
    b->SetActive(false);
    SetText(b, L::Get(std::string("EvaluateUI.True")));
    UX::AddClick(b, [this] {
      if (Users()) Users()->ShowFeedback();
      Hide();
    });
  }
  if (auto* b = part("NewBtnNext")) {
    nextButton = engine::Ref<engine::GameObject>(b);
    SetText(b, L::Get(std::string("EvaluateUI.Ignore")));
    UX::AddClick(b, [this] {
      Report("xingpinjia", "close");
      Hide();
    });
  }
  if (auto* g = part("NoChoise")) {
    noChoiceGroup = engine::Ref<engine::GameObject>(g);
    for (int i = 0; i < g->transform().childCount(); ++i) {
      engine::GameObject& star = g->transform().GetChild(i)->gameObject();
      // Stars switched off in the layout get no handler and are not listed.
      if (!star.activeSelf()) continue;
      starButtons.emplace_back(&star);
      const std::string name = star.Name();
      UX::AddClick(&star, [this, name] { StarChoice(name); });
    }
  }
  // Images are collected in child order, so index 0 stands for the first star; StarChoice relies
  // on this.
  if (auto* g = part("Choise")) {
    choiceGroup = engine::Ref<engine::GameObject>(g);
    for (int i = 0; i < g->transform().childCount(); ++i)
      if (auto* img = g->transform().GetChild(i)->gameObject().GetComponent<engine::Image>()) choiceImages.emplace_back(img);
    g->SetActive(false);
  }
}

void EvaluateUI::StarChoice(const std::string& buttonName) {
  int stars = 0;
  auto [p, ec] = std::from_chars(buttonName.data(), buttonName.data() + buttonName.size(), stars);
  // The whole name must be a number: "3" gives 3, while "3a" stops before the end and "star3"
  // fails at once, so both give 0.
  if (ec != std::errc() || p != buttonName.data() + buttonName.size()) stars = 0;
  // Called before the threshold is tested, so a low rating ends later prompts too.
  Finish();
  Report("xingpinjia", "click" + std::to_string(stars));
  if (stars >= StarThreshold(version)) {
    if (Users()) Users()->ShowEvaluate();
    Hide();
    return;
  }
  for (auto& img : choiceImages)
    if (auto* i = img.Get()) i->gameObject().SetActive(true);
  // All images were just switched on; this turns off those past the rating. With five images and 3
  // stars, indexes 4 and 3 go dark and 0 to 2 stay lit. The max keeps a negative number from
  // reaching below index 0.
  for (int i = static_cast<int>(choiceImages.size()) - 1; i >= std::max(stars, 0); --i)
    if (auto* img = choiceImages[i].Get()) img->gameObject().SetActive(false);
  if (auto* g = choiceGroup.Get()) g->SetActive(true);
  if (auto* b = trueButton.Get()) b->SetActive(true);
  if (auto* b = falseButton.Get()) b->SetActive(true);
  if (auto* b = nextButton.Get()) b->SetActive(false);
}

}  // namespace ZanthSDK
