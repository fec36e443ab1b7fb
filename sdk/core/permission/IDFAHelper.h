#pragma once
// The tracking-consent entry: which button a screen offers (open consent, or
// take the award once consent is given), the steps reported once each, and
// the component that shows the buttons and notices consent given meanwhile.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace ZanthSDK {

enum class IDFAEnterState { NoIDFA = 0, NoOpenIDFA = 1, NoReceiveAward = 2, ReceiveAward = 3 };

const char* IDFAEnterStateName(IDFAEnterState s);

class IDFAHelper {
 public:
  static inline IDFAEnterState iDFAState = IDFAEnterState::NoIDFA;
  static inline bool isEntryOpen = false;

  static bool RefreshIDFAEnterState();
  static void ClickIDFAEnterBtn() { ReportIDFAStep("Show"); }
  static IDFAEnterState ReadIDFAState();
  static void OpenIDFAEntry();
  static void MarkIDFAOpened();
  static void ReceiveIDFAAward();
  static void ReportIDFAStep(const std::string& step);
};

class IDFAMono : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void OnOpenIDFAClick();
  void OnReceiveAwardClick();
  void RefreshView();

  engine::Ref<engine::Button> btnOpenIDFA;
  engine::Ref<engine::Button> btnReceiveAward;
  engine::Ref<engine::GameObject> objReceiveTips;
  std::function<void()> ReceiveAwardCallBack;

 private:
  IDFAEnterState startState = IDFAEnterState::NoIDFA;
  float nextCheckTime = 0;
};

}  // namespace ZanthSDK
