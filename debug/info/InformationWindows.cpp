/*
 * Draws the information pages as title and value rows, gathering the figures while it draws. Every
 * DrawWindowContent opens a box with BeginBox, emits rows through Item or RealItem and closes it
 * with EndBox; an early return in between would leave the GUI group open. Rows with a literal
 * value are constants and ask nothing of the device. The quality page is the one that also takes
 * input: it can change the quality level, and its applyExpensiveChanges flag is the only state
 * these functions carry from one pass to the next.
 */
#include "debug/info/InformationWindows.h"

#include <algorithm>
#include <filesystem>

#include "debug/core/HeapFigures.h"
#include "debug/info/InfoItems.h"
#include "debug/info/MachineInfo.h"
#include "debug/info/QualityLevels.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "framework/settings/AppSetting.h"
#include "framework/text/Utility.h"
#include "game/foundation/data/GlobalData.h"
#include "sdk/core/appinfo/AppInfoManager.h"

namespace CommonGameModule::Debugger {
namespace {

using GameFramework::Gui;
using namespace InfoText;

using namespace InfoItems;

const char* ReleasePlatformName(GameFramework::EReleasePlatform p) {
  using E = GameFramework::EReleasePlatform;
  switch (p) {
    case E::None: return "None";
    case E::RPAndroid: return "RPAndroid";
    case E::RPGoogle: return "RPGoogle";
    case E::RPIOS: return "RPIOS";
    case E::RPWebGL: return "RPWebGL";
    case E::RPWebGL_WX: return "RPWebGL_WX";
    case E::RPWebGL_DY: return "RPWebGL_DY";
  }
  // Reached for a value outside the listed enumerators, which then reads the same as None.
  return "None";
}

// Without a DPI the text is the bare count, such as "960 px"; otherwise inches and centimetres
// follow with two decimals.
std::string PixelsText(int pixels) {
  const auto px = static_cast<float>(pixels);
  // The converters throw without a configured DPI; the page still draws.
  if (GameFramework::Utility::Converter::ScreenDpi() <= 0) return std::to_string(pixels) + " px";
  return std::to_string(pixels) + " px / " + Fixed2(GameFramework::Utility::Converter::GetInchesFromPixels(px)) +
         " in / " + Fixed2(GameFramework::Utility::Converter::GetCentimetersFromPixels(px)) + " cm";
}

// The folder of the running program (the application's data folder).
std::string DataPath() {
  // With an error code a failed read of the link does not throw; the row then shows an empty path.
  // On success the program's own name is cut off, leaving its folder.
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

}  // namespace

std::string SystemInformationWindow::GetBatteryLevelText(float level) {
  if (level < 0) return "Unavailable";
  return std::to_string(static_cast<int>(level * 100.0f + 0.5f)) + "%";
}

void SystemInformationWindow::DrawWindowContent() {
  // Read once per pass, so the rows below all use the same set of figures.
  const MachineInfo m = MachineInfo::Read();
  BeginBox("<b>System Information</b>");
  const auto* app = ZanthSDK::AppInfoManager::Instance;
  // The manager may not exist yet; the row is still drawn, with an empty value, so the page keeps
  // its layout.
  Item("Device Unique ID", app ? app->Dev_ID() : std::string());
  Item("Device Name", m.deviceName);
  // Literals like this rely on the const char* overload of Item. Without it the pointer would
  // convert to bool ahead of std::string, and the row would read "True".
  Item("Device Type", "Desktop");
  Item("Device Model", m.deviceModel);
  Item("Processor Type", m.processorType);
  Item("Processor Count", m.processorCount);
  Item("Processor Frequency", std::to_string(m.processorFrequency) + " MHz");
  Item("System Memory Size", std::to_string(m.systemMemorySize) + " MB");
  Item("Operating System Family", "Linux");
  Item("Operating System", m.operatingSystem);
  Item("Battery Status", m.batteryStatus);
  Item("Battery Level", GetBatteryLevelText(m.batteryLevel));
  Item("Supports Audio", true);
  Item("Supports Location Service", false);
  Item("Supports Accelerometer", false);
  Item("Supports Gyroscope", false);
  Item("Supports Vibration", false);
  EndBox();
}

void EnvironmentInformationWindow::DrawWindowContent() {
  using engine::Application;
  BeginBox("<b>Environment Information</b>");
  Item("Product Name", Application::productName());
  Item("Company Name", Application::companyName());
  Item("Game Identifier", Application::identifier());
  // Bool values go through Flag and read "True" or "False".
  Item("正式包：", GameFramework::GlobalData::IsReleaseVersion());
  Item("资源是否加密：", "是");
  Item("发布渠道：", ReleasePlatformName(GameFramework::AppSetting::EPlatformType()));
  Item("Application Version", Application::version());
  Item("Tolvane Engine Version", "1.0");
  Item("Platform", Application::platformName());
  Item("System Language", Application::systemLanguage());
  Item("Cloud Project Id", "");
  Item("Build Guid", "");
  Item("Target Frame Rate", Application::targetFrameRate());
  Item("Internet Reachability", "ReachableViaLocalAreaNetwork");
  Item("Background Loading Priority", "Normal");
  Item("Is Playing", Application::isPlaying());
  Item("Splash Screen Is Finished", true);
  Item("Run In Background", Application::runInBackground());
  Item("Install Name", "");
  Item("Install Mode", "DeveloperBuild");
  Item("Sandbox Type", "NotSandboxed");
  Item("Is Mobile Platform", Application::isMobilePlatform());
  Item("Is Console Platform", false);
  Item("Is Editor", Application::isEditor());
  Item("Is Focused", Application::isFocused());
  Item("Is Batch Mode", false);
  EndBox();
}

// Gives for example "1080 x 1920 @ 60Hz".
std::string ScreenInformationWindow::GetResolutionText(const Resolution& r) {
  return std::to_string(r.width) + " x " + std::to_string(r.height) + " @ " + std::to_string(r.refreshRate) + "Hz";
}

std::string ScreenInformationWindow::GetResolutionsText(const std::vector<Resolution>& list) {
  std::string out;
  // The separator goes in front of every entry but the first, so one entry has none and an empty
  // list gives an empty text.
  for (size_t i = 0; i < list.size(); ++i) out += (i ? "; " : "") + GetResolutionText(list[i]);
  return out;
}

std::string ScreenInformationWindow::GetCutoutsText(const std::vector<engine::Rect>& cutouts) {
  std::string out;
  for (size_t i = 0; i < cutouts.size(); ++i) out += (i ? "; " : "") + RectText(cutouts[i]);
  return out;
}

// The two negative values are markers, not durations; anything else, zero included, is shown as a
// plain number of seconds.
std::string ScreenInformationWindow::GetSleepTimeoutText(int seconds) {
  if (seconds == -2) return "System Setting";
  if (seconds == -1) return "Never Sleep";
  return std::to_string(seconds);
}

void ScreenInformationWindow::DrawWindowContent() {
  using engine::Screen;
  // Serves both as the first row and as the fallback entry of the supported list, so that list
  // never ends up empty.
  const Resolution current{Screen::width(), Screen::height(), Screen::refreshRate()};
  // The display's own modes where there is a display; else the one size in use.
  std::vector<Resolution> supported;
  for (const engine::DisplayMode& m : Screen::displayModes()) supported.push_back({m.width, m.height, m.refreshRate});
  if (supported.empty()) supported.push_back(current);
  BeginBox("<b>Screen Information</b>");
  Item("Current Resolution", GetResolutionText(current));
  Item("Screen Width", PixelsText(Screen::width()));
  Item("Screen Height", PixelsText(Screen::height()));
  Item("Screen DPI", Fixed2(Screen::dpi()));
  // Worked out from the size alone: a square screen counts as portrait, and the other portrait or
  // landscape directions are not told apart.
  Item("Screen Orientation", Screen::height() >= Screen::width() ? "Portrait" : "LandscapeLeft");
  Item("Is Full Screen", false);
  Item("Full Screen Mode", "Windowed");
  Item("Sleep Timeout", GetSleepTimeoutText(Screen::sleepTimeout()));
  Item("Brightness", Fixed2(1));
  Item("Cursor Visible", true);
  Item("Cursor Lock State", "None");
  Item("Auto Landscape Left", false);
  Item("Auto Landscape Right", false);
  Item("Auto Portrait", true);
  Item("Auto Portrait Upside Down", false);
  Item("Safe Area", RectText(Screen::safeArea()));
  // The list passed is empty, so this row has a title and no value.
  Item("Cutouts", GetCutoutsText({}));
  Item("Support Resolutions", GetResolutionsText(supported));
  EndBox();
}

// The level packs major and minor into two decimal digits: 20 gives "Shader Model 2.0" and 45
// would give "Shader Model 4.5". The minor part is a single digit, so 100 would read as 10.0.
std::string GraphicsInformationWindow::GetShaderModelText(int level) {
  return "Shader Model " + std::to_string(level / 10) + "." + std::to_string(level % 10);
}

void GraphicsInformationWindow::DrawWindowContent() {
  // The draw list renders through a software or SDL2 path: a plain device
  // without the features of a phone's GPU.
  BeginBox("<b>Graphics Information</b>");
  // The literal 0 matches the int overload exactly, which puts it ahead of the conversions to bool
  // or to a null const char*.
  Item("Device ID", 0);
  Item("Device Name", "Tolvane Draw List");
  Item("Device Vendor ID", 0);
  Item("Device Vendor", "Tolvane");
  Item("Device Type", "Null");
  Item("Device Version", "1.0");
  Item("Memory Size", "0 MB");
  Item("Multi Threaded", false);
  Item("Shader Level", GetShaderModelText(20));
  Item("Global Maximum LOD", 600);
  Item("Global Render Pipeline", "");
  Item("Active Tier", "Tier1");
  Item("Active Color Gamut", "sRGB");
  Item("Preserve Frame Buffer Alpha", false);
  Item("NPOT Support", "Full");
  Item("Max Texture Size", 8192);
  Item("Supported Render Target Count", 1);
  Item("Copy Texture Support", "None");
  Item("Uses Reversed ZBuffer", false);
  Item("Max Cubemap Size", 0);
  Item("Graphics UV Starts At Top", true);
  Item("Min Constant Buffer Offset Alignment", false);
  // The flags in this list share the value false, and rows appear in list order. One that gains a
  // real value has to leave the list, which splits the loop if its place on the page is to stay.
  for (const char* flag : {"Has Hidden Surface Removal On GPU", "Has Dynamic Uniform Array Indexing In Fragment Shaders",
                           "Has Mip Max Level", "Supports Sparse Textures", "Supports 3D Textures",
                           "Supports Shadows", "Supports Raw Shadow Depth Sampling", "Supports Compute Shader",
                           "Supports Instancing", "Supports 2D Array Textures", "Supports Motion Vectors",
                           "Supports Cubemap Array Textures", "Supports 3D Render Textures"})
    Item(flag, false);
  Item("Supports Texture Wrap Mirror Once", 0);
  Item("Supports Graphics Fence", false);
  Item("Supports Async Compute", false);
  Item("Supports Multisampled Textures", 0);
  for (const char* flag : {"Supports Async GPU Readback", "Supports 32bits Index Buffer",
                           "Supports Hardware Quad Topology", "Supports Mip Streaming",
                           "Supports Multisample Auto Resolve", "Supports Separated Render Targets Blend",
                           "Supports Set Constant Buffer"})
    Item(flag, false);
  EndBox();
}

void SceneInformationWindow::DrawWindowContent() {
  using engine::SceneManager;
  BeginBox("<b>Scene Information</b>");
  Item("Scene Count", SceneManager::sceneCount());
  // Filled from the same count as the row above.
  Item("Scene Count In Build Settings", SceneManager::sceneCount());
  // There may be no active scene. The rows below then fall back to empty texts, index -1 and root
  // count 0, and the page keeps its full set of rows.
  const engine::Scene* s = SceneManager::GetActiveScene();
  Item("Active Scene Name", s ? s->name() : std::string());
  // Put together from the name, not looked up: a scene called Main gives
  // "Assets/Scenes/Main.unity".
  Item("Active Scene Path", s ? "Assets/Scenes/" + s->name() + ".unity" : std::string());
  Item("Active Scene Build Index", s ? s->buildIndex() : -1);
  Item("Active Scene Is Dirty", false);
  // The null test must stand first, as it stops isLoaded() from being called without a scene.
  Item("Active Scene Is Loaded", s != nullptr && s->isLoaded());
  Item("Active Scene Is Valid", s != nullptr);
  Item("Active Scene Root Count", s ? s->rootCount() : 0);
  EndBox();
}

void PathInformationWindow::DrawWindowContent() {
  using engine::Application;
  BeginBox("<b>Path Information</b>");
  Item("Data Path", DataPath());
  Item("Persistent Data Path", Application::persistentDataPath());
  Item("Streaming Assets Path", Application::streamingAssetsPath());
  Item("Temporary Cache Path", Application::temporaryCachePath());
  Item("Console Log Path", "");  // the engine's log goes to the standard streams, not a file
  EndBox();
}

// Zero and below count as paused, and only exactly 1 is "Normal": 0.5 gives "0.5 [Slower]" and 2
// gives "2 [Faster]".
std::string TimeInformationWindow::GetTimeScaleDescription(float scale) {
  const char* word = scale <= 0 ? "Pause" : scale < 1 ? "Slower" : scale > 1 ? "Faster" : "Normal";
  return Real(scale) + " [" + word + "]";
}

void TimeInformationWindow::DrawWindowContent() {
  using engine::Time;
  BeginBox("<b>Time Information</b>");
  Item("Time Scale", GetTimeScaleDescription(Time::TimeScale()));
  // Real numbers need RealItem: Item has no overload for double, and the call would be ambiguous
  // between bool and int.
  RealItem("Realtime Since Startup", Time::RealtimeSinceStartup());
  RealItem("Time Since Level Load", Time::GameTime());
  // The same clock feeds the level load, plain and fixed rows; the two unscaled rows below
  // likewise share one.
  RealItem("Time", Time::GameTime());
  RealItem("Fixed Time", Time::GameTime());
  RealItem("Unscaled Time", Time::UnscaledTime());
  RealItem("Fixed Unscaled Time", Time::UnscaledTime());
  RealItem("Delta Time", Time::DeltaTime());
  RealItem("Fixed Delta Time", Time::FixedDeltaTime());
  RealItem("Unscaled Delta Time", Time::UnscaledDeltaTime());
  RealItem("Fixed Unscaled Delta Time", Time::FixedDeltaTime());
  // Shows the plain delta of the frame; no averaging is done.
  RealItem("Smooth Delta Time", Time::DeltaTime());
  RealItem("Maximum Delta Time", Time::MaximumDeltaTime());
  // The float is widened to double before it is printed in shortest form, so this row reads
  // 0.029999999329447746 and not 0.03.
  RealItem("Maximum Particle Delta Time", 0.03f);
  Item("Frame Count", Time::FrameCount());
  Item("Rendered Frame Count", Time::FrameCount());
  Item("Capture Framerate", 0);
  RealItem("Capture Delta Time", 0);
  Item("In Fixed Time Step", false);
  EndBox();
}

void QualityInformationWindow::DrawWindowContent() {
  const auto& names = QualityLevels::names();
  const int current = QualityLevels::GetQualityLevel();
  BeginBox("<b>Quality Level</b>");
  // The level is used directly as an index, so it has to lie between 0 and names.size() - 1.
  Item("Current Quality Level", names[static_cast<size_t>(current)]);
  // Toggle takes the present state and returns the new one; storing it back is what makes a click
  // last into the next pass.
  applyExpensiveChanges = Gui().Toggle(applyExpensiveChanges, "Apply expensive changes on quality level change.");
  // The selection grid, three names a line.
  int picked = current;
  // Each line is its own toolbar, so the level is translated to a position in the line and back.
  // With six names and level 4, the first line gets -1 for no selection and the second gets 1;
  // choosing its last entry returns 2, and picked becomes 3 + 2 = 5.
  for (size_t line = 0; line < names.size(); line += 3) {
    const std::vector<std::string> row(names.begin() + static_cast<long>(line),
                                       names.begin() + static_cast<long>(std::min(line + 3, names.size())));
    const int inRow = current - static_cast<int>(line);
    const int selected = inRow >= 0 && inRow < static_cast<int>(row.size()) ? inRow : -1;
    GameFramework::GuiOptions o;
    const int chosen = Gui().Toolbar(selected, row, o);
    // An unchanged selection and a -1 from a line without one are both ignored, so picked moves
    // only on a real choice.
    if (chosen != selected && chosen >= 0) picked = static_cast<int>(line) + chosen;
  }
  // Applied after the loop, so every line of the grid is drawn against the level read at the
  // start. Comparing first avoids setting the level again in each pass.
  if (picked != current) QualityLevels::SetQualityLevel(picked, applyExpensiveChanges);
  EndBox();

  BeginBox("<b>Rendering Information</b>");
  Item("Active Color Space", "Gamma");
  Item("Desired Color Space", "Gamma");
  Item("Max Queued Frames", 2);
  Item("Pixel Light Count", 0);
  Item("Master Texture Limit", 0);
  Item("Anisotropic Filtering", "Disable");
  Item("Anti Aliasing", 0);
  Item("Soft Particles", false);
  Item("Soft Vegetation", false);
  Item("Realtime Reflection Probes", false);
  Item("Billboards Face Camera Position", false);
  RealItem("Resolution Scaling Fixed DPI Factor", 1);
  Item("Texture Streaming Enabled", false);
  Item("Texture Streaming Add All Cameras", false);
  RealItem("Texture Streaming Memory Budget", 512);
  Item("Texture Streaming Renderers Per Frame", 512);
  Item("Texture Streaming Max Level Reduction", 2);
  Item("Texture Streaming Max File IO Requests", 1024);
  EndBox();

  BeginBox("<b>Shadows Information</b>");
  Item("Shadowmask Mode", "Shadowmask");
  Item("Shadow Quality", "Disable");
  Item("Shadow Resolution", "Low");
  Item("Shadow Projection", "StableFit");
  RealItem("Shadow Distance", 0);
  RealItem("Shadow Near Plane Offset", 3);
  Item("Shadow Cascades", 1);
  RealItem("Shadow Cascade 2 Split", 0.3333333f);
  // Vector rounds to two decimals, so this reads "(0.07, 0.20, 0.47)", while the split above it is
  // printed in full.
  Item("Shadow Cascade 4 Split", Vector(engine::Vector3{0.0667f, 0.2f, 0.4667f}));
  EndBox();

  BeginBox("<b>Other Information</b>");
  Item("Skin Weights", "TwoBones");
  Item("VSync Count", 1);
  RealItem("LOD Bias", 1);
  Item("Maximum LOD Level", 0);
  Item("Particle Raycast Budget", 4);
  Item("Async Upload Time Slice", "2 ms");
  Item("Async Upload Buffer Size", "16 MB");
  Item("Async Upload Persistent Buffer", true);
  EndBox();
}

void ProfilerInformationWindow::DrawWindowContent() {
  // Both figures are taken once at the top, so rows that repeat them agree within a pass.
  const std::int64_t used = GameFramework::HeapAllocatedBytes();
  const std::int64_t reserved = GameFramework::HeapReservedBytes();
  BeginBox("<b>Profiler Information</b>");
  Item("Supported", false);
  Item("Enabled", false);
  Item("Enable Binary Log", "False");
  Item("Area Count", 0);
  Item("Max Used Memory", FormatByteSize(0));
  Item("Mono Used Size", FormatByteSize(used));
  Item("Mono Heap Size", FormatByteSize(reserved));
  Item("Used Heap Size", FormatByteSize(used));
  Item("Total Allocated Memory", FormatByteSize(used));
  Item("Total Reserved Memory", FormatByteSize(reserved));
  // Held at zero because the two figures are read one after the other and used may come out
  // larger: 30 used against 20 reserved shows 0, not -10. The explicit type is needed, as the
  // literal 0 is an int and the arguments of max would not match.
  Item("Total Unused Reserved Memory", FormatByteSize(std::max<std::int64_t>(0, reserved - used)));
  Item("Allocated Memory For Graphics Driver", FormatByteSize(0));
  Item("Temp Allocator Size", FormatByteSize(0));
  EndBox();
}

void WebPlayerInformationWindow::DrawWindowContent() {
  BeginBox("<b>Web Player Information</b>");
  Item("Absolute URL", "");  // not run inside a browser page
  EndBox();
}

}  // namespace CommonGameModule::Debugger
