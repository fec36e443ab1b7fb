#pragma once
// The SDK as the settings pop-up sees it: a fake whose open functions are a
// set the test fills, which records the requests and can raise the
// platform's log-off report.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/services/SdkSettingServices.h"

namespace testsupport {

struct FakeSdkSettings final : Tolvane::ISdkSettingServices {
  std::set<Tolvane::SettingSdkFunction> open;
  bool moreSetting = false;
  std::vector<std::string> asked;
  std::map<int, std::function<void()>> logOffListeners;
  int nextId = 1;

  void BindFunctionBtn(Tolvane::SettingSdkFunction f, engine::Button* b) override {
    asked.push_back("bind " + std::to_string(static_cast<int>(f)));
    if (b) b->gameObject().SetActive(open.count(f) > 0);
  }
  bool IsShowMoreSettingStatic() override { return moreSetting; }
  void StartSettingStatic(const std::string& title) override { asked.push_back("settings page " + title); }
  void ShowShareApp(int type, const std::string& title, const std::string&) override {
    asked.push_back("share " + std::to_string(type) + " " + title);
  }
  void JumpToPermissionSettingStatic() override { asked.push_back("permissions"); }
  void DoAccountLoginOffStatic() override { asked.push_back("log-off"); }
  void DoAccountLoginOffSuccessStatic() override { asked.push_back("log-off answered"); }
  int AddSDKLoginOutUserOver(std::function<void()> fn) override {
    logOffListeners[nextId] = std::move(fn);
    return nextId++;
  }
  void RemoveSDKLoginOutUserOver(int id) override { logOffListeners.erase(id); }
  // The platform reports the end of a log-off.
  void RaiseLogOff() {
    auto copy = logOffListeners;
    for (auto& [id, fn] : copy) fn();
  }
};

inline FakeSdkSettings* InstallFakeSdkSettings() {
  auto f = std::make_unique<FakeSdkSettings>();
  auto* raw = f.get();
  Tolvane::SdkSettingServices().Install(std::move(f));
  return raw;
}

}  // namespace testsupport
