/*
 * Carries a game's name from a platform message to the start-game callbacks. InitSDK creates the
 * receiver object, whose Awake subscribes to the message; the text is then parsed and delivered.
 * The pending name and the callback list are shared by both classes, and the receiver's Update
 * joins them when the name came first.
 */
#include "game/startup/boot/SdkStartStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"

namespace Tolvane {

namespace {
constexpr const char* kObjectName = "ZanthSDKManager";
// Function-local statics, here and below, are built at first use, and each registers its test
// reset once along with itself.
engine::Ref<engine::GameObject>& Root() {
  static engine::Ref<engine::GameObject> root;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("SdkStartStandIn.Root", [] { root = {}; });
  return root;
}
}  // namespace

void SdkStartReceiver::Awake() {
  RegisterMessage("showEngineGame", std::function<void(const std::string&)>(
                                        [this](const std::string& m) { OnShowEngineGame(m); }));
}

void SdkStartReceiver::Update() {
  if (SdkStartStandIn::Pending().empty() || SdkStartStandIn::Actions().empty()) return;
  std::string name = std::move(SdkStartStandIn::Pending());
  // A moved-from string has no specified content, so it is cleared outright; a leftover would be
  // delivered again on the next frame.
  SdkStartStandIn::Pending().clear();
  SdkStartStandIn::Deliver(name);
}

void SdkStartReceiver::OnShowEngineGame(const std::string& message) {
  std::string name = SdkStartStandIn::GameNameOf(message);
  if (name.empty()) {
    GameFramework::CLog::Error("showEngineGame: no gameName in " + message);
    return;
  }
  GameFramework::CLog::SDKLog("showEngineGame: " + name);
  SdkStartStandIn::Deliver(name);
}

std::string& SdkStartStandIn::Pending() {
  static std::string pending;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("SdkStartStandIn.Pending", [] { pending.clear(); });
  return pending;
}

std::vector<std::function<void(const std::string&)>>& SdkStartStandIn::Actions() {
  static std::vector<std::function<void(const std::string&)>> actions;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("SdkStartStandIn.Actions", [] { actions.clear(); });
  return actions;
}

void SdkStartStandIn::InitSDK() {
  // Makes repeated calls harmless: while the object lives, no second receiver is made that would
  // deliver each message twice.
  if (Root()) return;
  auto* go = engine::GameObject::Create(kObjectName);
  go->AddComponent<SdkStartReceiver>();
  engine::Object::DontDestroyOnLoad(go);
  Root() = engine::Ref<engine::GameObject>(go);
}

void SdkStartStandIn::AdddStartGameAction(std::function<void(const std::string&)> callback) {
  if (callback) Actions().push_back(std::move(callback));
}

std::string SdkStartStandIn::GameNameOf(const std::string& message) {
  // With exceptions turned off, malformed text yields a discarded value, which is no object and
  // ends in the empty name. {"gameName": 7} ends there too, because the value is not a string.
  auto j = nlohmann::json::parse(message, nullptr, false);
  if (!j.is_object()) return {};
  auto it = j.find("gameName");
  if (it == j.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

void SdkStartStandIn::Deliver(const std::string& gameName) {
  // There is room for one waiting name: if "A" and then "B" arrive before any callback, only "B"
  // is delivered.
  if (Actions().empty()) {
    Pending() = gameName;
    return;
  }
  // A callback may register another one; walk a copy.
  auto actions = Actions();
  // A callback added during this walk is not called for the current name, only for later ones.
  for (auto& a : actions) a(gameName);
}

}  // namespace Tolvane
