#include "net/login/LoginOutUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/GameFrameEntry.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "ui/core/UIModule.h"
#include "ui/lang/GameFrameWorkLang.h"

namespace CommonGameModule::Login {

namespace {
constexpr const char* kPanels[] = {"LogoutProtocolPanel", "confirmPanel1", "confirmPanel2", "LogoutSuc", "LogoutFail"};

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
  b->onClick.AddListener(std::move(click));
  Label(Node("Text", &go->transform(), {0, 0}, {1, 1}), text, 30);
  return b;
}

std::string Uninstall() { return GameFramework::GameFrameWorkLang::Get(std::string("Logout.uninstall")); }
}  // namespace

LoginOutUI* LoginOutUI::Create() {
  engine::Transform* parent = nullptr;
  try {
    if (auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>()) parent = ui->_GetUINode("UIMessage");
  } catch (const std::exception&) {
    // No UI module in this run: the screen stands at the scene root.
  }
  auto* root = Node("LogoutUIV", parent, {0, 0}, {1, 1});
  auto* screen = root->AddComponent<LoginOutUI>();
  screen->Build();
  return screen;
}

void LoginOutUI::Build() {
  engine::Transform* root = &gameObject().transform();
  gameObject().AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.55f));
  auto* box = Node("LoginUIRoot", root, {0.06f, 0.25f}, {0.94f, 0.75f});
  box->AddComponent<engine::Image>()->SetColor(engine::Color(0.97f, 0.96f, 0.92f, 1));
  const std::string texts[] = {"注销账号后，该账号的所有游戏数据将被删除且无法恢复。", "确定要注销账号吗？",
                               "注销后数据将无法找回，确定继续？", "账号注销成功", "账号注销失败"};
  for (int i = 0; i < 5; ++i) {
    auto* p = Node(kPanels[i], &box->transform(), {0, 0}, {1, 1});
    Label(Node("Tips", &p->transform(), {0.05f, 0.55f}, {0.95f, 0.95f}), texts[i], 32);
    panels_.emplace_back(p);
  }
  engine::Transform* p0 = &Panel(0)->transform();
  auto* toggleGo = Node("ToggleChoise", p0, {0.08f, 0.4f}, {0.92f, 0.52f});
  toggleGo->AddComponent<engine::Image>()->SetColor(engine::Color(0.85f, 0.85f, 0.85f, 1));
  toggle_ = engine::Ref<engine::Toggle>(toggleGo->AddComponent<engine::Toggle>());
  Label(Node("Label", &toggleGo->transform(), {0, 0}, {1, 1}), "我已阅读并同意注销协议", 26);
  toggle_->onValueChanged.AddListener([this](bool) { RefreshLogoutBtn(); });
  auto* timer = Node("LogoutTimer", p0, {0.2f, 0.2f}, {0.8f, 0.34f});
  logoutTimer_ = engine::Ref<engine::GameObject>(timer);
  timerText_ = engine::Ref<engine::Text>(Label(Node("LogoutTimerText", &timer->transform(), {0, 0}, {1, 1}), "", 26));
  btnLogout_ = engine::Ref<engine::GameObject>(
      &MakeButton(p0, "BtnLogout", "注销账号", {0.2f, 0.2f}, {0.8f, 0.34f}, [this] { ClickLogout(); })->gameObject());
  MakeButton(p0, "BtnCancel", "取消", {0.3f, 0.04f}, {0.7f, 0.16f}, [this] { ClickCancel(); });
  engine::Transform* p1 = &Panel(1)->transform();
  MakeButton(p1, "BtnConfirmPanel1True", "确定", {0.08f, 0.1f}, {0.46f, 0.26f}, [this] { ClickConfirm1(); });
  MakeButton(p1, "BtnConfirmPanel1Cancel", "取消", {0.54f, 0.1f}, {0.92f, 0.26f}, [this] { ClickCancel(); });
  engine::Transform* p2 = &Panel(2)->transform();
  MakeButton(p2, "BtnConfirmPanel2Logout", "注销", {0.08f, 0.1f}, {0.46f, 0.26f}, [this] { ClickConfirm2(); });
  MakeButton(p2, "BtnConfirmPanel2Cancel", "取消", {0.54f, 0.1f}, {0.92f, 0.26f}, [this] { ClickCancel(); });
  MakeButton(&Panel(3)->transform(), "BtnQuitGame", "退出游戏", {0.3f, 0.1f}, {0.7f, 0.26f}, [] {
    if (auto* tools = ZanthSDK::SDKToolManager::Instance) tools->AppQuit();
  });
  MakeButton(&Panel(4)->transform(), "BtnLogoutFailClose", "关闭", {0.3f, 0.1f}, {0.7f, 0.26f}, [this] { ClickCancel(); });
  auto* loading = Node("LoadingUI", &box->transform(), {0, 0}, {1, 1});
  loading->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.4f));
  Label(Node("Text", &loading->transform(), {0, 0}, {1, 1}), "...", 40);
  loading->SetActive(false);
  loading_ = engine::Ref<engine::GameObject>(loading);
}

engine::GameObject* LoginOutUI::Panel(int index) const {
  return index >= 0 && index < static_cast<int>(panels_.size()) ? panels_[static_cast<std::size_t>(index)].Get() : nullptr;
}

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

void LoginOutUI::ShowPanel(int index) {
  for (auto& p : panels_)
    if (p) p->SetActive(false);
  if (auto* p = Panel(index)) p->SetActive(true);
}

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
    timerShown_ = Uninstall() + "(" + std::to_string(static_cast<int>(left_)) + ")";
  } else {
    timerShown_ = Uninstall();
    left_ = 0;
    running_ = false;
    finished_ = true;
    RefreshLogoutBtn();
  }
  if (timerText_) timerText_->SetText(timerShown_);
}

void LoginOutUI::ClickConfirm2() {
  if (confirm_) confirm_();
  if (loading_) loading_->SetActive(true);
}

void LoginOutUI::ClickCancel() { gameObject().SetActive(false); }

void LoginOutUI::SetToggle(bool on) {
  if (toggle_) toggle_->SetIsOn(on);
}

int LoginOutUI::ShownPanel() const {
  for (std::size_t i = 0; i < panels_.size(); ++i)
    if (panels_[i] && panels_[i]->activeSelf()) return static_cast<int>(i);
  return -1;
}

bool LoginOutUI::LogoutButtonShown() const { return btnLogout_ && btnLogout_->activeSelf(); }
bool LoginOutUI::LoadingShown() const { return loading_ && loading_->activeSelf(); }
const std::string& LoginOutUI::TimerText() const { return timerShown_; }

}  // namespace CommonGameModule::Login
