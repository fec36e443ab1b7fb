// The compact console: a bounded queue of pooled nodes from the main-thread
// log, per-type counts and filters, selection, copy and its stored switches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/console/ConsoleWindow.h"
#include "debug/gui/GuiRecorder.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/pools/ReferencePool.h"
#include "tests/debug/DebugFixture.h"

namespace {

using GameFramework::ConsoleWindow;
using GameFramework::LogNode;

// Sends engine log calls through a live console window and checks what it keeps, draws, copies and
// stores. The window is initialized once the base fixture is up and shut down before that fixture
// is torn down. Log lines are in the window as soon as the log call returns, so these tests step
// no frames. A press queued on the recorder takes effect in the next Draw, which runs one recorded
// pass.
class Console : public debugtest::DebugFixture {
 protected:
  void SetUp() override {
    debugtest::DebugFixture::SetUp();
    console.Initialize({});
  }
  void TearDown() override {
    console.Shutdown();
    debugtest::DebugFixture::TearDown();
  }
  GameFramework::GuiRecorder& Draw() {
    gui.BeginPass();
    GameFramework::SetGui(&gui);
    console.OnDraw();
    GameFramework::SetGui(nullptr);
    return gui;
  }
  // Log rows are told from the filter switches by the "[" in their text: "Info (1)" has none and
  // is left out. Each call draws a new pass.
  std::vector<std::string> Listed() {
    std::vector<std::string> out;
    for (const auto& c : Draw().Calls())
      if (c.kind == "Toggle" && c.text.find("[") != std::string::npos) out.push_back(c.text);
    return out;
  }
  ConsoleWindow console;
};

TEST_F(Console, TheHundredAndFirstMessageDropsTheOldestWhoseNodeGoesBackToThePool) {
  for (int i = 1; i <= 100; ++i) engine::Debug::Log("line " + std::to_string(i));
  std::vector<const LogNode*> nodes;
  console.GetRecentLogs(&nodes);
  ASSERT_EQ(nodes.size(), 100u);
  const LogNode* oldest = nodes.front();
  EXPECT_EQ(oldest->LogMessage, "line 1");
  engine::Debug::Log("line 101");
  console.GetRecentLogs(&nodes);
  ASSERT_EQ(nodes.size(), 100u);
  EXPECT_EQ(nodes.front()->LogMessage, "line 2");
  EXPECT_EQ(nodes.back()->LogMessage, "line 101");
  // The next message reuses the node that was given back.
  engine::Debug::Log("line 102");
  console.GetRecentLogs(&nodes);
  EXPECT_EQ(nodes.back(), oldest);
  EXPECT_EQ(oldest->LogMessage, "line 102");
}

TEST_F(Console, AnAssertIsAnErrorAndTheInfoFilterHidesLinesButNotTheirCount) {
  engine::Debug::Log("info");
  engine::Debug::LogFormat(engine::LogType::Assert, "asserted");
  engine::Debug::LogWarning("warned");
  console.InfoFilter = false;
  const auto lines = Listed();
  EXPECT_EQ(console.InfoCount(), 1);
  EXPECT_EQ(console.ErrorCount(), 1);
  EXPECT_EQ(console.WarningCount(), 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("<color=#ff0000ff>[", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("] asserted</color>"), std::string::npos);
  EXPECT_EQ(lines[1].rfind("<color=#ffeb04ff>[", 0), 0u) << lines[1];
  EXPECT_TRUE(gui.Drew("Toggle", "Info (1)"));
  console.ErrorFilter = false;
  EXPECT_EQ(Listed().size(), 1u);
}

TEST_F(Console, PressingALineSelectsItPressingAgainDeselectsAndCopyJoinsMessageAndStack) {
  engine::Debug::Log("token=abc123 sent");
  std::vector<const LogNode*> nodes;
  console.GetRecentLogs(&nodes, 1);
  const std::string line = console.LineText(*nodes[0]);
  EXPECT_EQ(line.find("<color"), std::string::npos);  // a plain log line is not coloured
  gui.Press(line);
  Draw();
  ASSERT_EQ(console.SelectedNode(), nodes[0]);
  gui.Press("COPY");
  Draw();
  EXPECT_EQ(gui.Clipboard(), "token=*** sent\n\n");  // the secret stays in the process
  gui.Press(line);
  Draw();
  EXPECT_EQ(console.SelectedNode(), nullptr);
}

TEST_F(Console, RecentLogsRefuseAMissingListOrABadCount) {
  engine::Debug::Log("a");
  engine::Debug::Log("b");
  console.GetRecentLogs(nullptr);
  // The single null is a marker: size 1 after both refused calls shows that the list was neither
  // cleared nor filled.
  std::vector<const LogNode*> out{nullptr};
  console.GetRecentLogs(&out, 0);
  EXPECT_EQ(out.size(), 1u);
  EXPECT_TRUE(Logged("Results is invalid."));
  EXPECT_TRUE(Logged("Count is invalid."));
  console.GetRecentLogs(&out, 5);
  EXPECT_EQ(out.size(), std::min<size_t>(5, console.NodeCount()));
}

TEST_F(Console, ASwitchTurnedOffIsStoredAtTheNextUpdateAndReadBackAtTheNextStart) {
  console.LockScroll = false;
  console.OnUpdate(0, 0);
  // The fallback given here is 1, so a 0 can only come from a stored value.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Debugger.Console.LockScroll", 1), 0);
  engine::PlayerPrefs::SetInt("Debugger.Console.FatalFilter", 0);
  ConsoleWindow next;
  next.Initialize({});
  EXPECT_FALSE(next.LockScroll);
  EXPECT_FALSE(next.FatalFilter);
  EXPECT_TRUE(next.InfoFilter);
  // TearDown shuts down only the fixture's own window, so this second one has to be ended here.
  next.Shutdown();
}

}  // namespace
