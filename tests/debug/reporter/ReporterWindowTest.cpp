// The log viewer: capture from any thread, collapse, filters, the memory cap,
// the bounded pending list, the saved file and the clipboard.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "debug/gui/OverlayIcons.h"
#include "debug/reporter/ReporterWindow.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "tests/debug/DebugFixture.h"

namespace {

using engine::LogType;
using GameFramework::ReporterWindow;

class Viewer : public debugtest::DebugFixture {
 protected:
  void SetUp() override {
    debugtest::DebugFixture::SetUp();
    viewer.Initialize({});
  }
  void Add(const std::string& m, const std::string& st = "", LogType t = LogType::Log) { viewer.AddLogEntry(m, st, t); }
  // One GUI pass of a viewer into the recorder.
  void Draw(ReporterWindow& w) {
    gui.BeginPass();
    GameFramework::SetGui(&gui);
    w.OnDraw();
    GameFramework::SetGui(nullptr);
  }
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  ReporterWindow viewer;
};

TEST_F(Viewer, AMessageLoggedThreeTimesCollapsesToOneEntryCountingThree) {
  for (int i = 0; i < 3; ++i) Add("same", "at A");
  Add("same", "at B");
  EXPECT_EQ(viewer.Logs().size(), 4u);
  ASSERT_EQ(viewer.CollapsedLogs().size(), 2u);
  EXPECT_EQ(viewer.CollapsedLogs()[0]->count, 3);
  EXPECT_EQ(viewer.numOfCollapsedLogs, 2);
  EXPECT_EQ(viewer.numOfLogs, 4);
  viewer.collapse = true;
  viewer.RebuildVisibleLogs();
  EXPECT_EQ(viewer.CurrentLog().size(), 2u);
  // The repeated text is stored once.
  EXPECT_EQ(viewer.CachedStringCount(), 3u);
}

TEST_F(Viewer, AssertsAndExceptionsCountAndFilterWithErrors) {
  Add("a", "", LogType::Assert);
  Add("e", "", LogType::Exception);
  Add("w", "", LogType::Warning);
  Add("Needle here");
  EXPECT_EQ(viewer.numOfLogsError, 2);
  viewer.showError = false;
  viewer.RebuildVisibleLogs();
  EXPECT_EQ(viewer.CurrentLog().size(), 2u);
  viewer.showError = true;
  viewer.filterText = "NEEDLE";
  viewer.RebuildVisibleLogs();
  ASSERT_EQ(viewer.CurrentLog().size(), 1u);
  EXPECT_EQ(*viewer.CurrentLog()[0]->condition, "Needle here");
}

TEST_F(Viewer, PassingTheCapClearsEverythingWithALineAndTheNextMessageStartsAgain) {
  viewer.maxSize = 0.01f;  // about 10 KB
  const std::string big(1000, 'x');
  int added = 0;
  while (viewer.numOfLogs == added) Add(big + std::to_string(added++));
  EXPECT_EQ(viewer.numOfLogs, 0);
  EXPECT_EQ(viewer.numOfCollapsedLogs, 0);
  EXPECT_EQ(viewer.TotalMemUsage(), 0);
  EXPECT_EQ(viewer.CachedStringCount(), 0u);  // the stored texts go too
  EXPECT_TRUE(Logged("Memory Usage Reach0.01 mb So It is Cleared"));
  Add("fresh");
  EXPECT_EQ(viewer.Logs().size(), 1u);
}

TEST_F(Viewer, LinesFromOtherThreadsWaitForTheDrainAndNothingIsLost) {
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t, &go] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < 250; ++i) engine::Debug::Log("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  go = true;
  // The main thread drains while the others log.
  for (int i = 0; i < 20; ++i) viewer.DrainPending();
  for (auto& th : threads) th.join();
  viewer.DrainPending();
  int fromThreads = 0;
  for (const auto& l : viewer.Logs())
    if (l->condition->rfind("thread ", 0) == 0) ++fromThreads;
  EXPECT_EQ(fromThreads, 1000);
}

TEST_F(Viewer, APendingListNeverDrainedKeepsTheNewestAndTheDrainSaysHowManyWent) {
  const size_t extra = 25;
  for (size_t i = 0; i < ReporterWindow::kMaxPending + extra; ++i) viewer.QueueThreadedLog("m" + std::to_string(i), "", LogType::Log);
  EXPECT_EQ(viewer.PendingCount(), ReporterWindow::kMaxPending);
  viewer.DrainPending();
  EXPECT_EQ(*viewer.Logs().front()->condition, "m25");
  EXPECT_TRUE(Logged("Log viewer dropped 25 pending messages"));
  // The line about the drop is taken in the same drain.
  EXPECT_EQ(*viewer.Logs().back()->condition, "Log viewer dropped 25 pending messages");
  EXPECT_EQ(viewer.PendingCount(), 0u);
}

TEST_F(Viewer, SavingWritesEveryEntryAsThreeLinesWithSecretsMasked) {
  Add("first", "stack 1", LogType::Error);
  Add("Login:{\"token\":\"s3cr3t\",\"uid\":7}", "", LogType::Log);
  Add("third", "stack 3", LogType::Warning);
  ASSERT_TRUE(viewer.SaveLogsToFile());
  EXPECT_EQ(Slurp(viewer.LogFilePath()),
            "Error\nfirst\nstack 1\nLog\nLogin:{\"token\":\"***\",\"uid\":7}\n\nWarning\nthird\nstack 3\n");
  EXPECT_TRUE(Logged("Saving logs to " + viewer.LogFilePath()));
}

TEST_F(Viewer, ASaveThatCannotWriteIsLoggedAndTheGameGoesOn) {
  Add("x");
  const std::filesystem::path file = viewer.LogFilePath();
  std::filesystem::create_directories(file / "blocked");  // a folder where the file should be
  EXPECT_FALSE(viewer.SaveLogsToFile());
  EXPECT_TRUE(Logged("Saving logs failed:"));
}

TEST_F(Viewer, CopyGivesTheSelectionWithItsStackOrSaysNothingIsSelected) {
  EXPECT_EQ(viewer.CopyText(), "No log selected");
  Add("Authorization: Bearer abc.def", "at Login()");
  viewer.Select(viewer.Logs()[0].get());
  EXPECT_EQ(viewer.CopyText(), "Authorization: ***\n\nat Login()");
}

TEST_F(Viewer, TheTabDrawsOnlyTheRowsThatFitAndAStoredOtherViewDrawsNothing) {
  for (int i = 0; i < 500; ++i) Add("row " + std::to_string(i));
  viewer.OnEnter();
  Draw(viewer);
  int rows = 0;
  for (const auto& c : gui.Calls())
    if (c.kind == "Button" && c.text.rfind("row ", 0) == 0) ++rows;
  EXPECT_EQ(rows, static_cast<int>(0.75f * 1280 / viewer.size));
  EXPECT_TRUE(gui.Drew("Toggle", " 500"));  // the log switch: its picture and the count

  engine::PlayerPrefs::SetInt("Reporter_currentView", 2);
  ReporterWindow other;
  other.Initialize({});
  other.OnEnter();
  Draw(other);
  EXPECT_EQ(gui.Calls().size(), 2u);  // the base's scroll view, empty
}

}  // namespace

namespace {

// A press on the list that is dragged scrolls it by the drag, also when the
// pointer lies over the overlay and is kept from the game; a press elsewhere
// scrolls nothing.
TEST_F(Viewer, DraggingThePressedListScrollsItByTheDrag) {
  for (int i = 0; i < 500; ++i) Add("row " + std::to_string(i));
  viewer.OnEnter();
  engine::Input::SetPointerCapture([](engine::Vector2) { return true; });
  auto listScroll = [&] {
    gui.BeginPass();
    GameFramework::SetGui(&gui);
    viewer.OnDraw();
    GameFramework::SetGui(nullptr);
    std::vector<float> views;
    for (const auto& c : gui.Calls())
      if (c.kind == "ScrollView") views.push_back(c.value);
    return views.size() > 2 ? views[2] : -1.0f;  // the base's, the toolbar's, the list's
  };
  gui.PlaceScrollViews({0, 200, 720, 700});  // where the list lies on the screen (y down)
  EXPECT_EQ(listScroll(), 0);
  engine::Input::Synthetic().Press(100, 700);  // y up: 580 down, on the list
  engine::Engine::Step();
  EXPECT_EQ(listScroll(), 0);
  engine::Input::Synthetic().Move(100, 760);
  engine::Engine::Step();
  EXPECT_EQ(listScroll(), 60);
  engine::Input::Synthetic().Move(100, 790);
  engine::Engine::Step();
  EXPECT_EQ(listScroll(), 90);
  engine::Input::Synthetic().Release(100, 790);
  engine::Engine::Step();
  engine::Engine::Step();
  EXPECT_EQ(listScroll(), 90);
  engine::Input::Synthetic().Press(100, 1250);  // above the list
  engine::Engine::Step();
  listScroll();
  engine::Input::Synthetic().Move(100, 1270);
  engine::Engine::Step();
  EXPECT_EQ(listScroll(), 90);
  engine::Input::SetPointerCapture(nullptr);
}

// A press on the graph picks the frame under it (graphSize units a sample from
// the graph's left edge, after its first shown frame), and the line under the
// graph tells that frame's time.
TEST_F(Viewer, APressOnTheGraphPicksItsFrameAndTheBottomLineTellsIt) {
  for (int i = 0; i < 40; ++i) {
    engine::Engine::Step(0.5);  // each sample half a second after the one before
    Add("row " + std::to_string(i));
  }
  viewer.OnEnter();
  viewer.showGraph = true;
  engine::Input::SetPointerCapture([](engine::Vector2) { return true; });
  auto lastLabel = [&] {
    gui.BeginPass();
    GameFramework::SetGui(&gui);
    viewer.OnDraw();
    GameFramework::SetGui(nullptr);
    const auto labels = gui.Texts("Label");
    return labels.empty() ? std::string() : labels.back();
  };
  gui.PlaceScrollViews({0, 1000, 720, 200});
  const std::string first = lastLabel();  // frame 0 at first
  engine::Input::Synthetic().Press(40.5f, 1280 - 1100);  // 40 units in: the eleventh sample
  engine::Engine::Step(0);
  const std::string picked = lastLabel();
  EXPECT_EQ(first.rfind("0.5 ", 0), 0u) << first;
  // A graph that shows its end starts graphSize samples in: 4 + 10 = the fifteenth, 7.5 s.
  EXPECT_EQ(picked.rfind("7.5 ", 0), 0u) << picked;
  engine::Input::Synthetic().Release(40.5f, 1280 - 1100);
  engine::Engine::Step(0);
  engine::Input::SetPointerCapture(nullptr);
}

TEST_F(Viewer, StoredSwitchesFollowTheirTableAndCollapseIsReadButNeverWritten) {
  engine::PlayerPrefs::SetInt("Reporter_collapse", 1);
  engine::PlayerPrefs::SetInt("Reporter_showLog", 0);
  ReporterWindow v;
  v.Initialize({});
  EXPECT_TRUE(v.collapse);
  EXPECT_FALSE(v.showLog);
  EXPECT_TRUE(v.showWarning);
  v.collapse = false;
  v.showTime = true;
  v.OnEnter();
  v.Shutdown();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Reporter_collapse"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Reporter_showTime"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Reporter_show"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("Reporter_size"), 21.5f);
}

}  // namespace

namespace {

// Each toolbar control is its picture and names what it does while the
// pointer rests on it.
TEST_F(Viewer, EveryToolbarControlCarriesItsPictureAndTooltip) {
  viewer.OnEnter();
  Draw(viewer);
  std::vector<std::string> tips;
  for (const auto& c : gui.Calls())
    if (!c.options.tooltip.empty()) tips.push_back(c.options.image + " " + c.options.tooltip);
  std::vector<std::string> expected = {"clearImage Clear logs", "collapseImage Collapse logs"};
  if (viewer.showClearOnNewSceneLoadedButton) expected.push_back("clearOnNewSceneImage Clear logs on new scene loaded");
  if (viewer.showTimeButton) expected.push_back("showTimeImage Show Hide Time");
  if (viewer.showSceneButton) expected.push_back("showSceneImage Show Hide Scene");
  if (viewer.showFpsButton) expected.push_back("showFpsImage Show Hide fps");
  for (const char* t : {"logImage show or hide logs", "warningImage show or hide warnings", "errorImage show or hide errors"})
    expected.push_back(t);
  if (viewer.showCopyButton) expected.push_back("copyImage Copy log to clipboard");
  if (viewer.showSaveButton) expected.push_back("saveLogsImage Save logs to device");
  EXPECT_EQ(tips, expected);
}

// Every picture the viewer asks for (toolbar, rows with all their extras, the
// details' line) is one the overlay paints: a shape on a clear ground.
TEST_F(Viewer, EveryPictureItShowsIsPaintedClearAroundItsShape) {
  Add("one", "stack");
  Add("two", "", LogType::Warning);
  Add("three", "", LogType::Error);
  viewer.Select(viewer.Logs()[0].get());
  viewer.showTime = viewer.showScene = viewer.showMemory = viewer.showFps = true;
  viewer.OnEnter();
  Draw(viewer);
  std::set<std::string> images;
  for (const auto& c : gui.Calls())
    if (!c.options.image.empty()) images.insert(c.options.image);
  const auto& names = GameFramework::OverlayIconNames();
  EXPECT_EQ(images, std::set<std::string>(names.begin(), names.end())) << "the viewer shows every picture it has";
  constexpr int side = 32;
  for (const std::string& name : images) {
    std::vector<std::uint8_t> px(side * side * 4, 0);
    ASSERT_TRUE(GameFramework::PaintOverlayIcon(name, side, px.data(), side * 4)) << name;
    int opaque = 0;
    for (int i = 0; i < side * side; ++i) opaque += px[static_cast<size_t>(i) * 4 + 3] > 200;
    EXPECT_GT(opaque, side * side / 12) << name << " has a shape";
    EXPECT_EQ(px[3], 0) << name << " has a clear corner";
  }
  std::vector<std::uint8_t> px(side * side * 4, 0);
  EXPECT_FALSE(GameFramework::PaintOverlayIcon("noSuchImage", side, px.data(), side * 4));
}

}  // namespace

namespace {

// The list's look: rows alternate even and odd grounds, the selected row has
// its own with its text as a label, each type shows its icon (the error group
// the error one), and a switched-off error filter drops to the plain look.
TEST_F(Viewer, RowsAndSwitchesDrawInTheirLooks) {
  Add("log");
  Add("warning", "", LogType::Warning);
  Add("exception", "", LogType::Exception);
  Add("picked");
  viewer.Select(viewer.Logs()[3].get());
  viewer.showError = false;
  viewer.RebuildVisibleLogs();
  viewer.OnEnter();
  Draw(viewer);
  auto look = [](const GameFramework::GuiCall& c) { return c.options.style ? c.options.style->name : "-"; };
  std::vector<std::string> rows, icons;
  std::string picked, errorSwitch, logSwitch, clear;
  for (const auto& c : gui.Calls()) {
    if (c.kind == "BeginHorizontal" && c.options.style) rows.push_back(look(c));
    if (c.kind == "Button" && c.options.width == viewer.size) icons.push_back(c.options.image + ":" + look(c));
    if (c.kind == "Label" && c.text == "picked" && picked.empty()) picked = look(c);  // the row, then the details
    if (c.kind == "Toggle" && c.options.image == "errorImage") errorSwitch = look(c) + c.text;
    if (c.kind == "Toggle" && c.options.image == "logImage") logSwitch = look(c) + c.text;
    if (c.kind == "Button" && c.options.image == "clearImage") clear = look(c);
  }
  // The error filter is off: three rows shown, the exception hidden.
  EXPECT_EQ(rows, (std::vector<std::string>{"evenLogStyle", "oddLogStyle", "selectedLogStyle"}));
  EXPECT_EQ(icons, (std::vector<std::string>{"logImage:nonStyle", "warningImage:nonStyle", "logImage:nonStyle"}));
  EXPECT_EQ(picked, "selectedLogFontStyle");
  // The count switches show their picture and " " + the count.
  EXPECT_EQ(errorSwitch, "nonStyle 1");
  EXPECT_EQ(logSwitch, "buttonActiveStyle 2");
  EXPECT_EQ(clear, "barStyle");
  EXPECT_STREQ(ReporterWindow::TypeIcon(LogType::Assert), "errorImage");
  EXPECT_STREQ(ReporterWindow::TypeIcon(LogType::Exception), "errorImage");
}

}  // namespace
