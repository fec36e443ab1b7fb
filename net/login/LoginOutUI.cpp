/*
 * Builds and drives the account log-off screen. Create takes a template or builds the layout, and
 * Bind then finds the nodes by name and connects the buttons, so both sources must use the same
 * names. Show starts the countdown, Update advances it through Step, and the log-off button
 * replaces the timer once the time is up and the toggle is on. The taps lead through two
 * confirmations to the caller's callback, and LoginOutComplete ends the wait with the success or
 * failure panel.
 */
#include "net/login/LoginOutUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include "sdk/core/root/SDKOpenFunction.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "ui/core/UIModule.h"
#include "ui/lang/GameFrameWorkLang.h"
#include "ui/lang/LangModule.h"

namespace CommonGameModule::Login {

namespace {
// The order is the index that ShowPanel takes: 0 the terms, 1 and 2 the confirmations, 3 success,
// 4 failure. BuildLayout's tips follow the same order.
constexpr const char* kPanels[] = {"LogoutProtocolPanel", "confirmPanel1", "confirmPanel2", "LogoutSuc", "LogoutFail"};

// The anchors are fractions of the parent, and with zero offsets the node fills exactly that part:
// x from 0.2 to 0.8 is the middle 60 percent of the width. The cast below relies on the
// RectTransform handed to Create.
engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max) {
  auto* go = engine::GameObject::Create(name, parent, std::make_unique<engine::RectTransform>());
  auto* rt = static_cast<engine::RectTransform*>(&go->transform());
  rt->SetAnchors(min, max);
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
  return go;
}

engine::Text* Label(engine::GameObject* go, const std::string& text, int size) {
  auto* t = go->AddComponent<engine::Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(engine::TextAnchor::MiddleCenter);
  t->SetColor(engine::Color(0.15f, 0.15f, 0.2f, 1));
  return t;
}

engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const std::string& text,
                           engine::Vector2 min, engine::Vector2 max, std::function<void()> click) {
  auto* go = Node(name, parent, min, max);
  auto* img = go->AddComponent<engine::Image>();
  img->SetColor(engine::Color(0.33f, 0.62f, 0.93f, 1));
  auto* b = go->AddComponent<engine::Button>();
  // The built-in layout passes no action here; Bind connects the buttons by name, so a template's
  // buttons get the same actions.
  if (click) b->onClick.AddListener(std::move(click));
  Label(Node("Text", &go->transform(), {0, 0}, {1, 1}), text, 30);
  return b;
}

std::string Uninstall() { return GameFramework::GameFrameWorkLang::Get(std::string("Logout.uninstall")); }
std::string T(const char* key) { return GameFramework::GameFrameWorkLang::Get(std::string(key)); }

// The first object of that name below the root, the root included.
engine::GameObject* FindDeep(engine::Transform& t, const std::string& name) {
  if (t.gameObject().Name() == name) return &t.gameObject();
  // Depth first in child order: when two nodes share a name, the one in the earlier branch is
  // found.
  for (int i = 0; i < t.childCount(); ++i)
    if (auto* found = FindDeep(*t.GetChild(i), name)) return found;
  return nullptr;
}
}  // namespace

// The comparison is strict, so a square screen without the setting counts as landscape.
bool LoginOutUI::Portrait() {
  // A game whose canvas never said its design shape is read by its screen.
  return GameFramework::AppSetting::IsPortrait || engine::Screen::height() > engine::Screen::width();
}

LoginOutUI* LoginOutUI::Create(engine::GameObject* fromTemplate) {
  engine::Transform* parent = nullptr;
  try {
    if (auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>()) parent = ui->_GetUINode("UIMessage");
  } catch (const std::exception&) {
    // No UI module in this run: the screen stands at the scene root.
  }
  const bool portrait = Portrait();
  engine::GameObject* root = fromTemplate;
  if (!root) {
    root = Node(BuiltInName(portrait), parent, {0, 0}, {1, 1});
    BuildLayout(root, portrait);
  } else if (parent) {
    root->transform().SetParent(parent, false);
  }
  // Stretched over the message layer.
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&root->transform())) {
    rt->SetLocalScale({1, 1, 1});
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
  }
  // A template may already carry the component, so it is added only when absent.
  auto* screen = root->GetComponent<LoginOutUI>();
  if (!screen) screen = root->AddComponent<LoginOutUI>();
  screen->Bind(!portrait);
  return screen;
}

// The node names made here are the ones Bind looks up, so a rename must be made in both places and
// in the templates.
void LoginOutUI::BuildLayout(engine::GameObject* rootGo, bool portrait) {
  engine::Transform* root = &rootGo->transform();
  rootGo->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.55f));
  // Portrait gives a box 88 percent wide and 50 percent high, landscape one of 60 by 76 percent.
  auto* box = portrait ? Node("LoginUIRoot", root, {0.06f, 0.25f}, {0.94f, 0.75f})
                       : Node("LoginUIRoot", root, {0.2f, 0.12f}, {0.8f, 0.88f});
  box->AddComponent<engine::Image>()->SetColor(engine::Color(0.97f, 0.96f, 0.92f, 1));
  const char* tips[] = {"Logout.protocolTips", "Logout.confirm1Tips", "Logout.confirm2Tips", "Logout.success",
                        "Logout.fail"};
  // The count must match both kPanels and tips: entry i of one is the text for panel i of the
  // other.
  for (int i = 0; i < 5; ++i) {
    auto* p = Node(kPanels[i], &box->transform(), {0, 0}, {1, 1});
    Label(Node("Tips", &p->transform(), {0.05f, 0.55f}, {0.95f, 0.95f}), T(tips[i]), 32);
  }
  engine::Transform* p0 = box->transform().Find(kPanels[0]);
  // The landscape layout stacks the terms' lines in a group of their own.
  if (!portrait) {
    auto* group = Node("TipsgGroup", p0, {0.05f, 0.56f}, {0.95f, 0.7f});
    group->AddComponent<engine::VerticalLayoutGroup>();
  }
  auto* toggleGo = Node("ToggleChoise", p0, {0.08f, 0.4f}, {0.92f, 0.52f});
  toggleGo->AddComponent<engine::Image>()->SetColor(engine::Color(0.85f, 0.85f, 0.85f, 1));
  toggleGo->AddComponent<engine::Toggle>();
  Label(Node("Label", &toggleGo->transform(), {0, 0}, {1, 1}), T("Logout.agree"), 26);
  // The timer and BtnLogout take the same rectangle; RefreshLogoutBtn shows one of them at a time.
  auto* timer = Node("LogoutTimer", p0, {0.2f, 0.2f}, {0.8f, 0.34f});
  Label(Node("LogoutTimerText", &timer->transform(), {0, 0}, {1, 1}), "", 26);
  MakeButton(p0, "BtnLogout", T("Logout.logoutBtn"), {0.2f, 0.2f}, {0.8f, 0.34f}, nullptr);
  MakeButton(p0, "BtnCancel", T("Logout.cancel"), {0.06f, 0.04f}, {0.46f, 0.16f}, nullptr);
  MakeButton(p0, "Btnyszc", T(GameFramework::GFLangKey::Sdk_Policy), {0.54f, 0.04f}, {0.94f, 0.16f}, nullptr);
  engine::Transform* p1 = box->transform().Find(kPanels[1]);
  MakeButton(p1, "BtnConfirmPanel1True", T("Logout.confirm"), {0.08f, 0.1f}, {0.46f, 0.26f}, nullptr);
  MakeButton(p1, "BtnConfirmPanel1Cancel", T("Logout.cancel"), {0.54f, 0.1f}, {0.92f, 0.26f}, nullptr);
  engine::Transform* p2 = box->transform().Find(kPanels[2]);
  MakeButton(p2, "BtnConfirmPanel2Logout", T("Logout.logout"), {0.08f, 0.1f}, {0.46f, 0.26f}, nullptr);
  MakeButton(p2, "BtnConfirmPanel2Cancel", T("Logout.cancel"), {0.54f, 0.1f}, {0.92f, 0.26f}, nullptr);
  MakeButton(box->transform().Find(kPanels[3]), "BtnQuitGame", T("Logout.quitGame"), {0.3f, 0.1f}, {0.7f, 0.26f},
             nullptr);
  MakeButton(box->transform().Find(kPanels[4]), "BtnLogoutFailClose", T("Logout.close"), {0.3f, 0.1f},
             {0.7f, 0.26f}, nullptr);
}

// A missing node is logged and comes back as null. The callers check for that, so a template
// without some part still opens with the rest working.
engine::GameObject* LoginOutUI::Outlet(const std::string& name) const {
  auto* go = FindDeep(gameObject().transform(), name);
  if (!go) GameFramework::CLog::Error("LoginOutUI: the layout has no " + name);
  return go;
}

// Meant to run once for a screen: a second call would add every listener again, making one tap act
// twice, and put another loading overlay into the box.
void LoginOutUI::Bind(bool landscape) {
  panels_.clear();
  // A missing panel still takes its slot, as null, so that the later panels keep their indexes.
  for (const char* name : kPanels) panels_.emplace_back(Outlet(name));
  logoutTimer_ = engine::Ref<engine::GameObject>(Outlet("LogoutTimer"));
  btnLogout_ = engine::Ref<engine::GameObject>(Outlet("BtnLogout"));
  // The built-in portrait layout has no such group, and looking for it there would log an error.
  if (landscape) tipsGroup_ = engine::Ref<engine::GameObject>(Outlet("TipsgGroup"));
  if (auto* go = Outlet("ToggleChoise")) toggle_ = engine::Ref<engine::Toggle>(go->GetComponent<engine::Toggle>());
  if (auto* go = Outlet("LogoutTimerText")) timerText_ = engine::Ref<engine::Text>(go->GetComponent<engine::Text>());
  // The loading overlay over the screen's box, hidden until a confirmed log-off waits for the server.
  if (auto* box = Outlet("LoginUIRoot")) {
    // A template may hold its box inactive, which would keep everything in it hidden.
    box->SetActive(true);
    auto* loading = Node("LoadingUI", &box->transform(), {0, 0}, {1, 1});
    loading->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.4f));
    Label(Node("Text", &loading->transform(), {0, 0}, {1, 1}), "...", 40);
    loading->SetActive(false);
    loading_ = engine::Ref<engine::GameObject>(loading);
  }
  if (toggle_) toggle_->onValueChanged.AddListener([this](bool) { RefreshLogoutBtn(); });
  // Adds the action to the named button, and does nothing more if the node or its Button is
  // missing.
  auto click = [this](const char* name, std::function<void()> action) {
    auto* go = Outlet(name);
    auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
    if (b) b->onClick.AddListener(std::move(action));
    return b;
  };
  click("BtnLogout", [this] { ClickLogout(); });
  click("BtnConfirmPanel1True", [this] { ClickConfirm1(); });
  click("BtnConfirmPanel2Logout", [this] { ClickConfirm2(); });
  click("BtnQuitGame", [] {
    if (auto* tools = ZanthSDK::SDKToolManager::Instance) tools->AppQuit();
  });
  for (const char* cancel : {"BtnCancel", "BtnConfirmPanel1Cancel", "BtnConfirmPanel2Cancel", "BtnLogoutFailClose"})
    click(cancel, [this] { ClickCancel(); });
  // The policy button gets no listener here: the SDK binds its own ShowPolicy function to it.
  if (auto* go = Outlet("Btnyszc"))
    if (auto* b = go->GetComponent<engine::Button>())
      ZanthSDK::SDKExtension::BindFunctionBtn(ZanthSDK::SDKOpenFunction::ShowPolicy, std::vector<engine::Button*>{b});
}

void LoginOutUI::Start() {
  using GameFramework::ELangType;
  const ELangType lang = GameFramework::LangModule::LangTypeStatic;
  // Only these three languages widen the line spacing. tipsGroup_ is set for landscape alone, so a
  // portrait screen is left as it is.
  if (tipsGroup_ && (lang == ELangType::ZH_CN || lang == ELangType::ZH_TW || lang == ELangType::KO))
    if (auto* group = tipsGroup_->GetComponent<engine::VerticalLayoutGroup>()) group->SetSpacing(40);
}

// An index outside the list gives null, so ShowPanel with -1 hides all panels and shows none.
engine::GameObject* LoginOutUI::Panel(int index) const {
  return index >= 0 && index < static_cast<int>(panels_.size()) ? panels_[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Puts the reused screen back to its first step: terms panel, no overlay, timer instead of button,
// and a fresh countdown. The new callback replaces the one from the last opening.
void LoginOutUI::Show(std::function<void()> confirm) {
  if (loading_) loading_->SetActive(false);
  ShowPanel(0);
  if (logoutTimer_) logoutTimer_->SetActive(true);
  if (btnLogout_) btnLogout_->SetActive(false);
  running_ = true;
  finished_ = false;
  left_ = kCountdownSeconds;
  confirm_ = std::move(confirm);
}

void LoginOutUI::LoginOutComplete(bool success) {
  if (loading_) loading_->SetActive(false);
  ShowPanel(success ? 3 : 4);
}

// Hiding all panels first keeps at most one active, which ShownPanel relies on when it returns the
// first active one.
void LoginOutUI::ShowPanel(int index) {
  for (auto& p : panels_)
    if (p) p->SetActive(false);
  if (auto* p = Panel(index)) p->SetActive(true);
}

// Called both when the toggle changes and when the countdown ends, so the two conditions may come
// true in either order.
void LoginOutUI::RefreshLogoutBtn() {
  const bool ready = finished_ && toggle_ && toggle_->isOn();
  if (logoutTimer_) logoutTimer_->SetActive(!ready);
  if (btnLogout_) btnLogout_->SetActive(ready);
}

void LoginOutUI::Update() { Step(engine::Time::DeltaTime()); }

void LoginOutUI::Step(float deltaTime) {
  if (!running_) return;
  left_ -= deltaTime;
  if (left_ > 0) {
    // The cast drops the fraction: the first frame of 0.5 seconds leaves 14.5 and shows 14, and
    // the last second shows 0.
    timerShown_ = Uninstall() + "(" + std::to_string(static_cast<int>(left_)) + ")";
  } else {
    timerShown_ = Uninstall();
    left_ = 0;
    // Clearing running_ makes later frames return at once, so this branch runs once for each Show.
    // finished_ must be set before the refresh, which reads it.
    running_ = false;
    finished_ = true;
    RefreshLogoutBtn();
  }
  if (timerText_) timerText_->SetText(timerShown_);
}

void LoginOutUI::ClickConfirm2() {
  if (confirm_) confirm_();
  // The overlay stays until LoginOutComplete, or the next Show, hides it.
  if (loading_) loading_->SetActive(true);
}

// Only hides the screen, and tells neither the server nor the caller. The flow's LogOut activates
// the same object again, and Show restarts the steps.
void LoginOutUI::ClickCancel() { gameObject().SetActive(false); }

void LoginOutUI::SetToggle(bool on) {
  if (toggle_) toggle_->SetIsOn(on);
}

// The index in kPanels of the active panel, or -1 when none is active.
int LoginOutUI::ShownPanel() const {
  for (std::size_t i = 0; i < panels_.size(); ++i)
    if (panels_[i] && panels_[i]->activeSelf()) return static_cast<int>(i);
  return -1;
}

bool LoginOutUI::LogoutButtonShown() const { return btnLogout_ && btnLogout_->activeSelf(); }
bool LoginOutUI::LoadingShown() const { return loading_ && loading_->activeSelf(); }
// Read from the stored string and not from the text node, so it is right even for a layout without
// LogoutTimerText.
const std::string& LoginOutUI::TimerText() const { return timerShown_; }

}  // namespace CommonGameModule::Login
