// The "GM" window of test functions, the start road's debug answers, and
// the level hub's quick pass that only the overlay reaches.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "debug/DebugInstall.h"
#include "debug/gm/DebugCostomControl.h"
#include "debug/gm/LevelCheats.h"
#include "framework/MsgDispatcher.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/services/DebugServices.h"
#include "game/level/LevelControl.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelUiServices.h"
#include "platform/JavaValue.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "tests/debug/DebugFixture.h"

namespace {

using Tolvane::DebugCostomControl;
using Tolvane::DebugFunction;

// Checks the window of test functions, from registering a callback to pressing its button, and the
// quick pass, which depends on test mode and the level's state. Functions are registered through
// static calls and need a running overlay to hold their window, so nearly every test creates the
// overlay first. ShowGm only opens and selects the window; the next Pass draws it and delivers
// typed text and presses. The quick-pass test swaps in a fake UI service to control which screens
// count as open.
class Gm : public debugtest::DebugFixture {
 protected:
  void ShowGm() {
    Overlay().SetShowFullWindow(true);
    Overlay().SelectDebuggerWindow("GM");
  }
};

TEST_F(Gm, WithoutTheOverlayRegistrationsAreDroppedAndNoWindowExists) {
  // Nothing is kept for later: the function is dropped, not queued until an overlay appears.
  DebugCostomControl::AddFunction("f", DebugFunction([](const std::string&) {}));
  EXPECT_FALSE(DebugCostomControl::IsInit());
  EXPECT_TRUE(DebugCostomControl::Functions().empty());
}

TEST_F(Gm, TheSameCallbackTwiceLogsOneErrorAndKeepsOneButtonWhileTwoCallbacksOfOneNameGiveTwo) {
  Overlay();
  std::vector<std::string> ran;
  DebugFunction record([&ran](const std::string& text) { ran.push_back(text); });
  DebugCostomControl::AddFunction("Coins", record);
  // A copy of the same DebugFunction counts as the same callback. What is compared is the callback
  // together with its name, not the name alone, so the new one below gets its own "Coins" button.
  DebugCostomControl::AddFunction("Coins", record);
  EXPECT_EQ(CountLogged("当前已经注册过 "), 1);
  DebugCostomControl::AddFunction("Coins", DebugFunction([](const std::string&) {}));
  ASSERT_EQ(DebugCostomControl::Functions().size(), 2u);

  ShowGm();
  gui.Type("3 4");
  // The text needs a pass of its own before the press, so that the field already holds it when the
  // button runs its callback. The callback then gets "3 4" as one string, not split at the space.
  Pass();  // the field takes the text
  gui.Press("Coins");
  auto& rec = Pass();
  EXPECT_TRUE(rec.Drew("Label", "输入对应的数值 多数据用空格分开"));
  EXPECT_EQ(rec.Texts("Button").size(), 2u);
  for (const auto& call : rec.Calls())
    if (call.kind == "Button" && call.options.style)
      EXPECT_NE(call.options.style->background, 0u) << call.text << " draws as bare text";
  EXPECT_EQ(ran, (std::vector<std::string>{"3 4"}));
}

TEST_F(Gm, AfterTheExitEventTheWindowIsGoneUntilTheNextRegistration) {
  Overlay();
  DebugCostomControl::AddFunction("f", DebugFunction([](const std::string&) {}));
  EXPECT_NE(Overlay().GetDebuggerWindow("GM"), nullptr);
  GameFramework::MsgDispatcher::SendMessage("ExitGame");
  EXPECT_EQ(Overlay().GetDebuggerWindow("GM"), nullptr);
  EXPECT_FALSE(DebugCostomControl::IsInit());
  DebugCostomControl::AddFunction("g", DebugFunction([](const std::string&) {}));
  EXPECT_NE(Overlay().GetDebuggerWindow("GM"), nullptr);
  // Only "g" is listed, so the exit event cleared the earlier functions as well as the window.
  ASSERT_EQ(DebugCostomControl::Functions().size(), 1u);
  EXPECT_EQ(DebugCostomControl::Functions()[0].functionName, "g");
}

TEST_F(Gm, TheStartRoadsTestFunctionsReachTheGmWindowThroughTheDebugAnswers) {
  Tolvane::DebugInstall::Install();
  Tolvane::DebugInstall::CreateOverlay();
  engine::Engine::Step();
  Tolvane::DebugServices()->AddDebugFunction("打开全屏GM", [](const std::string&) {});
  std::vector<std::string> names;
  for (const auto& f : DebugCostomControl::Functions()) names.push_back(f.functionName);
  // The quick pass comes first because it was registered while the overlay was being set up,
  // before the call to AddDebugFunction.
  EXPECT_EQ(names, (std::vector<std::string>{Tolvane::LevelCheats::kQuickPassName, "打开全屏GM"}));
}

// IsOpen answers from the list a test fills in, while Open only records the full name. Opening a
// screen therefore does not make it count as open, and a test has to add it to the list itself.
struct FakeUi final : Tolvane::ILevelUiServices {
  void Open(const std::string& ns, const std::string& name, const std::vector<std::any>&) override {
    opened.push_back(ns + "." + name);
  }
  bool IsOpen(const std::string& name) override {
    return std::find(open.begin(), open.end(), name) != open.end();
  }
  void CloseAllNow() override {}
  void Close(const std::string&) override {}
  void ShowTips(const std::string&) override {}
  std::vector<std::string> open, opened;
};

TEST_F(Gm, QuickPassOpensTheModesSuccessScreenOnlyInTestModeInALevelNotYetSettled) {
  auto& ui = testsupport::InstallFake<FakeUi>(Tolvane::LevelUiServices());
  Tolvane::LevelProcessSwitches().Install(std::make_unique<Tolvane::DefaultFlowSwitches>());
  Tolvane::LevelControl::I()->SetCurLevelModelType(Tolvane::LevelModelType::EndgameLevel);
  ui.open = {"MainFunUI"};
  // Release build, test mode not granted: the cheat does not answer.
  GameFramework::AppSetting::IsVersionPackage = true;
  bridge->SetAnswer("*", "isDebugVersion", platform::JavaValue::Bool(false));
  ZanthSDK::ZanthSDKManager::InitSDK();
  engine::Engine::Step();
  Overlay();
  // Level and screens are already right here, so the refusal comes from the inactive overlay;
  // activating it is the only change before the next call succeeds.
  EXPECT_FALSE(Tolvane::LevelCheats::QucickPassGM());
  Overlay().SetOverlayActive(true);
  ASSERT_TRUE(Tolvane::LevelCheats::QucickPassGM());
  EXPECT_EQ(ui.opened, (std::vector<std::string>{"Tolvane.UI.MainMenu.Endgame_GameSettleUI"}));
  // An open settle screen marks the level as settled, and the same call now refuses.
  ui.open.push_back("GameSettleUI");
  EXPECT_FALSE(Tolvane::LevelCheats::QucickPassGM());
  ui.open = {"MainFunUI"};
  // The open screens are back as they were for the success, so this refusal is due to the mode
  // alone.
  Tolvane::LevelControl::I()->SetCurLevelModelType(Tolvane::LevelModelType::EndlessTimeLevel);
  EXPECT_FALSE(Tolvane::LevelCheats::QucickPassGM());
}

}  // namespace
