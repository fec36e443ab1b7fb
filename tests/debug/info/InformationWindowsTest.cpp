// The device, engine and input pages: their special value texts, the rows the
// overlay draws for them, the quality switch and the sensor switches.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "debug/info/InformationWindows.h"
#include "debug/info/InputInformationWindows.h"
#include "debug/info/MachineInfo.h"
#include "debug/info/QualityLevels.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"
#include "framework/text/Utility.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/SaveFolders.h"

namespace {

using namespace CommonGameModule::Debugger;

// Checks the information pages at two levels: the static functions that turn a value into text,
// and whole pages drawn in the overlay. The page tests select a page by its path, run a pass and
// look up the label drawn after a row's title. Presses are named before the pass that takes them.
// Screen modes, DPI, quality level and sensor switches are shared by the process, so the fixture
// or the test puts them back.
TEST(InfoText, SpecialValuesReadAsTheTesterExpects) {
  struct Case {
    std::string got, want;
  };
  // The shader level holds the version as tens and units, so 45 reads as 4.5. Sleep timeouts of -1
  // and -2 have names of their own while 30 stays a number, and a time scale of 0 or less counts
  // as paused.
  const Case cases[] = {
      {GraphicsInformationWindow::GetShaderModelText(45), "Shader Model 4.5"},
      {GraphicsInformationWindow::GetShaderModelText(50), "Shader Model 5.0"},
      {GraphicsInformationWindow::GetShaderModelText(35), "Shader Model 3.5"},
      {ScreenInformationWindow::GetSleepTimeoutText(-1), "Never Sleep"},
      {ScreenInformationWindow::GetSleepTimeoutText(-2), "System Setting"},
      {ScreenInformationWindow::GetSleepTimeoutText(30), "30"},
      {TimeInformationWindow::GetTimeScaleDescription(0), "0 [Pause]"},
      {TimeInformationWindow::GetTimeScaleDescription(-1), "-1 [Pause]"},
      {TimeInformationWindow::GetTimeScaleDescription(0.5f), "0.5 [Slower]"},
      {TimeInformationWindow::GetTimeScaleDescription(1), "1 [Normal]"},
      {TimeInformationWindow::GetTimeScaleDescription(2), "2 [Faster]"},
      {SystemInformationWindow::GetBatteryLevelText(0.85f), "85%"},
      {SystemInformationWindow::GetBatteryLevelText(0.5f), "50%"},
      {SystemInformationWindow::GetBatteryLevelText(-1), "Unavailable"},
      {ScreenInformationWindow::GetResolutionText({720, 1280, 60}), "720 x 1280 @ 60Hz"},
      {ScreenInformationWindow::GetResolutionsText({{720, 1280, 60}, {1080, 1920, 120}}),
       "720 x 1280 @ 60Hz; 1080 x 1920 @ 120Hz"},
      {ScreenInformationWindow::GetCutoutsText({}), ""},
      {InputTouchInformationWindow::GetTouchesText({}), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(InfoText, TwoTouchesAreJoinedAndAnAngleJustBelowZeroWrapsUnder360) {
  engine::Touch a;
  // The phase of this touch is left at its default; only the second one is set, so the ending
  // checked below belongs to it.
  a.position = {1, 2};
  engine::Touch b;
  b.phase = engine::TouchPhase::Moved;
  const std::string text = InputTouchInformationWindow::GetTouchesText({a, b});
  EXPECT_EQ(text, InputTouchInformationWindow::GetTouchText(a) + "; " + InputTouchInformationWindow::GetTouchText(b));
  // Coordinates are written with two decimals.
  EXPECT_NE(text.find("(1.00, 2.00)"), std::string::npos);
  EXPECT_TRUE(text.ends_with(", Moved"));
  // A full turn is added to a negative angle, so -0.5 becomes 359.5. The range includes 0 but not
  // 360, which is why 360 itself gives 0.
  const float wrapped = InputGyroscopeInformationWindow::WrapDegrees(-0.5f);
  EXPECT_GT(wrapped, 359);
  EXPECT_LT(wrapped, 360);
  EXPECT_EQ(InputGyroscopeInformationWindow::WrapDegrees(360), 0);
}

TEST(MachineInfo, ReadsProcessorMemoryAndBatteryFromTheFolders) {
  const auto root = std::filesystem::temp_directory_path() / "tolvane-machine-info";
  // Clears what an interrupted earlier run may have left in the temporary folder.
  testsupport::RemoveSaveFolder(root);
  std::filesystem::create_directories(root / "proc");
  // The mains adapter is there to be passed over: it has no capacity file, and the battery has to
  // be picked by its type.
  std::filesystem::create_directories(root / "sys/class/power_supply/AC");
  std::filesystem::create_directories(root / "sys/class/power_supply/BAT0");
  // Each stream is a temporary that closes at the end of its statement, so the text is on disk
  // before Read opens the file.
  std::ofstream(root / "proc/cpuinfo") << "processor\t: 0\nmodel name\t: Test CPU\ncpu MHz\t\t: 2400.5\n";
  std::ofstream(root / "proc/meminfo") << "MemTotal:       16384000 kB\n";
  std::ofstream(root / "sys/class/power_supply/AC/type") << "Mains\n";
  std::ofstream(root / "sys/class/power_supply/BAT0/type") << "Battery\n";
  std::ofstream(root / "sys/class/power_supply/BAT0/capacity") << "85\n";
  std::ofstream(root / "sys/class/power_supply/BAT0/status") << "Discharging\n";
  // The root is put in front of the usual system paths, so it needs its closing slash.
  const MachineInfo m = MachineInfo::Read(root.string() + "/");
  EXPECT_EQ(m.processorType, "Test CPU");
  // The fraction of 2400.5 MHz is cut off.
  EXPECT_EQ(m.processorFrequency, 2400);
  // The file counts in kB and the result in MB: 16384000 / 1024 = 16000.
  EXPECT_EQ(m.systemMemorySize, 16000);
  // The capacity of 85 is kept as a fraction of one, the form the battery text expects.
  EXPECT_EQ(SystemInformationWindow::GetBatteryLevelText(m.batteryLevel), "85%");
  EXPECT_EQ(m.batteryStatus, "Discharging");
  testsupport::RemoveSaveFolder(root);
  // No battery anywhere: the level is unavailable.
  EXPECT_LT(MachineInfo::Read((root / "none").string() + "/").batteryLevel, 0);
}

class InformationPages : public debugtest::DebugFixture {
 protected:
  // The quality level, its change count and the sensor switches are static, so each test starts
  // them afresh after the base fixture is up.
  void SetUp() override {
    DebugFixture::SetUp();
    QualityLevels::Reset();
    SensorSwitches::Reset();
  }
  // Makes the overlay active and full size, picks the page and returns the recorder after one
  // pass. An unknown path is reported as a failure but does not end the test. Later passes stay on
  // the chosen page, so callers need only Pass to draw it again.
  GameFramework::GuiRecorder& Draw(const std::string& path) {
    Overlay().SetOverlayActive(true);
    Overlay().SetShowFullWindow(true);
    EXPECT_TRUE(Overlay().SelectDebuggerWindow(path)) << path;
    return Pass();
  }
  // The value drawn beside a row's title (labels come in title, value pairs).
  std::string Row(const std::string& title) {
    const auto labels = gui.Texts("Label");
    const auto it = std::find(labels.begin(), labels.end(), title);
    return it == labels.end() || it + 1 == labels.end() ? "<none>" : *(it + 1);
  }
};

TEST_F(InformationPages, EveryPageDrawsItsBoldTitle) {
  const std::pair<const char*, const char*> pages[] = {
      {"Information/System", "<b>System Information</b>"},
      {"Information/Environment", "<b>Environment Information</b>"},
      {"Information/Screen", "<b>Screen Information</b>"},
      {"Information/Graphics", "<b>Graphics Information</b>"},
      {"Information/Input/Summary", "<b>Input Summary Information</b>"},
      {"Information/Input/Touch", "<b>Input Touch Information</b>"},
      {"Information/Input/Location", "<b>Input Location Information</b>"},
      {"Information/Input/Acceleration", "<b>Input Acceleration Information</b>"},
      {"Information/Input/Gyroscope", "<b>Input Gyroscope Information</b>"},
      {"Information/Input/Compass", "<b>Input Compass Information</b>"},
      {"Information/Other/Scene", "<b>Scene Information</b>"},
      {"Information/Other/Path", "<b>Path Information</b>"},
      {"Information/Other/Time", "<b>Time Information</b>"},
      {"Information/Other/Quality", "<b>Quality Level</b>"},
      {"Information/Other/Web Player", "<b>Web Player Information</b>"},
      {"Profiler/Summary", "<b>Profiler Information</b>"},
  };
  for (const auto& [path, title] : pages) EXPECT_TRUE(Draw(path).Drew("Label", title)) << path;
}

TEST_F(InformationPages, RowsShowThisMachineAndTheEngine) {
  engine::Screen::SetSleepTimeout(-1);
  // The DPI is shared by the process, so it is kept here and restored once the rows have been
  // read.
  const float dpi = GameFramework::Utility::Converter::ScreenDpi();
  GameFramework::Utility::Converter::SetScreenDpi(0);
  Draw("Information/Screen");
  EXPECT_EQ(Row("Screen Width"), "720 px");  // no DPI yet: no lengths, no throw
  GameFramework::Utility::Converter::SetScreenDpi(96);
  Pass();
  // 720 / 96 = 7.5 inches, and 7.5 * 2.54 = 19.05 cm.
  EXPECT_EQ(Row("Screen Width"), "720 px / 7.50 in / 19.05 cm");
  GameFramework::Utility::Converter::SetScreenDpi(dpi);
  EXPECT_EQ(Row("Sleep Timeout"), "Never Sleep");
  EXPECT_EQ(Row("Current Resolution"), "720 x 1280 @ 60Hz");
  EXPECT_EQ(Row("Support Resolutions"), "720 x 1280 @ 60Hz") << "no display: the size in use";
  // With a display, its own modes in its order, at its refresh rate.
  engine::Screen::SetDisplayModes({{1920, 1080, 75}, {1280, 720, 60}}, 75);
  Pass();
  EXPECT_EQ(Row("Support Resolutions"), "1920 x 1080 @ 75Hz; 1280 x 720 @ 60Hz");
  // The size is still that of the game's screen; only the refresh rate comes from the display.
  EXPECT_EQ(Row("Current Resolution"), "720 x 1280 @ 75Hz");
  // Takes the display away again, so later tests are back to the size in use.
  engine::Screen::SetDisplayModes({}, 0);
  Draw("Information/Environment");
  EXPECT_EQ(Row("资源是否加密："), "是");
  Draw("Information/System");
  EXPECT_NE(Row("Operating System"), "<none>");
  EXPECT_TRUE(Row("System Memory Size").ends_with(" MB"));
  Draw("Information/Graphics");
  // Only the start is compared, because the level itself is not fixed by this test.
  EXPECT_EQ(Row("Shader Level").rfind("Shader Model ", 0), 0u);
}

// The summary's input string is what was typed in this frame, whether or not
// a focused field took it, and only in that frame.
TEST_F(InformationPages, TheInputStringShowsTheTextTypedThisFrame) {
  Draw("Information/Input/Summary");
  engine::InputField::QueueText("2027/1/28_");
  engine::InputField::QueueText("龙");
  // The two queued pieces become this frame's text in one go, joined in the order they came.
  engine::Input::ApplyFrame();
  Pass();
  EXPECT_EQ(Row("Input String"), "2027/1/28_龙");
  // Nothing was queued since, so the new frame starts with an empty string.
  engine::Input::ApplyFrame();
  Pass();
  EXPECT_EQ(Row("Input String"), "");
}

TEST_F(InformationPages, PickingAnotherQualityLevelSwitchesItAndTheCurrentOneDoesNothing) {
  const auto& names = QualityLevels::names();
  // The starting level is looked up and not assumed, so the test does not rely on which one is the
  // default.
  const std::string current = names[static_cast<size_t>(QualityLevels::GetQualityLevel())];
  Draw("Information/Other/Quality");
  EXPECT_EQ(Row("Current Quality Level"), current);
  gui.Press(current);
  Pass();
  // The count shows that pressing the current level made no change at all, which reading the level
  // alone could not tell.
  EXPECT_EQ(QualityLevels::changeCount(), 0);

  gui.Press("Low");
  Pass();
  EXPECT_EQ(names[static_cast<size_t>(QualityLevels::GetQualityLevel())], "Low");
  // Expensive changes are off until the toggle is pressed.
  EXPECT_FALSE(QualityLevels::lastApplyExpensiveChanges());

  // The toggle gets a pass of its own, so it is already on when the next level is picked.
  gui.Press("Apply expensive changes on quality level change.");
  Pass();
  gui.Press("Ultra");
  Pass();
  EXPECT_EQ(names[static_cast<size_t>(QualityLevels::GetQualityLevel())], "Ultra");
  EXPECT_TRUE(QualityLevels::lastApplyExpensiveChanges());
  // Draws the page once more, so the row is read from a pass that began with the new level.
  Pass();
  EXPECT_EQ(Row("Current Quality Level"), "Ultra");
}

TEST_F(InformationPages, SensorsStayDisabledUntilEnabledAndShowReadingsInTheSamePass) {
  Draw("Information/Input/Gyroscope");
  EXPECT_EQ(Row("Enabled"), "False");
  // The readings are left out while the sensor is off, not shown as zeros.
  EXPECT_EQ(Row("Gravity"), "<none>");
  gui.Press("Enable");
  Pass();
  EXPECT_EQ(Row("Enabled"), "True");
  // One pass is enough: the press is handled before the rows are drawn, so they already see the
  // sensor on.
  EXPECT_NE(Row("Gravity"), "<none>");
  gui.Press("Disable");
  Pass();
  EXPECT_EQ(Row("Enabled"), "False");

  Draw("Information/Input/Location");
  EXPECT_EQ(Row("Status"), "Stopped");
  gui.Press("Enable");
  Pass();
  // Starting the location service fails here, and the page says so while still leaving out the
  // coordinates.
  EXPECT_EQ(Row("Status"), "Failed");
  EXPECT_EQ(Row("Latitude"), "<none>");

  Draw("Information/Input/Touch");
  EXPECT_EQ(Row("Touch Count"), "0");
  EXPECT_EQ(Row("Touches"), "");
}

}  // namespace
