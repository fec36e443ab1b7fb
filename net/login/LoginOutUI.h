#pragma once
// The account log-off screen: the log-off terms with a 15-second countdown,
// then (with the toggle on) the log-off button, two confirmations, the wait
// for the server, and the result. Built once under the message layer and
// reused by every later log-off. Its layout is the build's own template for
// its domain group when the resource collection names one, else the built-in
// portrait ("LogoutUIV") or landscape ("LogoutUIH") layout; its texts come
// from the framework's language table.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace CommonGameModule::Login {

class LoginOutUI : public engine::Behaviour {
 public:
  static constexpr float kCountdownSeconds = 15;
  // Puts the screen under the UI's message layer (or the scene root): over the
  // given object (an instantiated template), else over the built-in layout.
  static LoginOutUI* Create(engine::GameObject* fromTemplate = nullptr);
  // Whether the screen stands upright (the portrait layout and template).
  static bool Portrait();
  // The built-in layout's name for the screen's orientation.
  static const char* BuiltInName(bool portrait) { return portrait ? "LogoutUIV" : "LogoutUIH"; }

  void Show(std::function<void()> confirm);
  void LoginOutComplete(bool success);
  void ShowPanel(int index);
  void RefreshLogoutBtn();
  // The countdown step with the frame's scaled time.
  void Step(float deltaTime);
  void Update() override;
  void Start() override;

  int ShownPanel() const;
  bool LogoutButtonShown() const;
  bool LoadingShown() const;
  const std::string& TimerText() const;
  // The player's taps, as the screen's buttons call them.
  void ClickLogout() { ShowPanel(1); }
  void ClickConfirm1() { ShowPanel(2); }
  void ClickConfirm2();
  void ClickCancel();
  void SetToggle(bool on);

 private:
  static void BuildLayout(engine::GameObject* root, bool portrait);
  void Bind(bool landscape);
  engine::GameObject* Outlet(const std::string& name) const;
  engine::GameObject* Panel(int index) const;

  std::vector<engine::Ref<engine::GameObject>> panels_;
  engine::Ref<engine::GameObject> logoutTimer_, btnLogout_, loading_, tipsGroup_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Toggle> toggle_;
  bool running_ = false;
  bool finished_ = false;
  float left_ = 0;
  std::function<void()> confirm_;
  std::string timerShown_;
};

}  // namespace CommonGameModule::Login
