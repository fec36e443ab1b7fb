// The desktop Java layer's own answers: days since the stored first run,
// web addresses opened only as http(s) and never through a shell, void
// calls written to the log, and a recording bridge that passes calls on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "platform/DesktopJavaLayer.h"
#include "platform/FirstRun.h"
#include "platform/InstallId.h"
#include "platform/JavaMessageQueue.h"
#include "platform/RecordingBridge.h"
#include "platform/UrlOpener.h"

namespace {

namespace fs = std::filesystem;
using platform::JavaType;
using platform::JavaValue;

// Deletes what an earlier run left, so a test that expects a first run really gets one.
fs::path Scratch(const std::string& name) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  fs::path d = fs::path(base ? base : "/tmp/tolvane-platform") / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

TEST(DesktopAnswers, DaysCountFromTheStoredFirstRun) {
  const fs::path d = Scratch("first-run");
  platform::DesktopJavaLayer layer;
  // The answer names a built-in instead of a value, so the number is worked out at each call; the
  // star matches every class, here "c".
  layer.LoadText(R"({"answers": {"*.getDaysByFirstLaunch": {"builtin": "daysSinceFirstRun"}}})");
  layer.SetFirstRunFile((d / "first-run.txt").string());
  // No file exists yet: this call counts as the first run, day 0.
  EXPECT_EQ(layer.CallStatic("c", "getDaysByFirstLaunch", {}, JavaType::Int).AsInt(), 0);
  // The file holds a day number and a line end. The same layer sees the change at its next call,
  // so the date is not kept in memory.
  std::ofstream(d / "first-run.txt", std::ios::trunc) << platform::FirstRun::Today() - 3 << "\n";
  EXPECT_EQ(layer.CallStatic("c", "getDaysByFirstLaunch", {}, JavaType::Int).AsInt(), 3);
  // Each damage is kept in a copy of its own; the first copy is never written over.
  for (const char* damaged : {"garbage", "", "12 13", "99999999999999999999"}) {
    std::ofstream(d / "first-run.txt", std::ios::trunc) << damaged;
    EXPECT_EQ(layer.CallStatic("c", "getDaysByFirstLaunch", {}, JavaType::Int).AsInt(), 0) << damaged;
  }
  // Four damaged files give four copies: the first has the plain name, and the numbering after it
  // ends at 3.
  std::ifstream first(d / "first-run.txt.damaged"), last(d / "first-run.txt.damaged.3");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(first)), {}), "garbage");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(last)), {}), "99999999999999999999");
  // The last damage was replaced by a good date, so the count goes on from today.
  EXPECT_EQ(layer.CallStatic("c", "getDaysByFirstLaunch", {}, JavaType::Int).AsInt(), 0);
  // A date cut short of its line end is damaged too, even where its digits still read.
  layer.SetFirstRunFile((d / "cut.txt").string());
  std::ofstream(d / "cut.txt", std::ios::trunc) << platform::FirstRun::Today() - 3;
  EXPECT_EQ(layer.CallStatic("c", "getDaysByFirstLaunch", {}, JavaType::Int).AsInt(), 0);
  EXPECT_TRUE(fs::exists(d / "cut.txt.damaged"));
  // Still 0 and not 3: the count started again from today and the cut date is not used.
  EXPECT_EQ(layer.CallStatic("c", "getDaysByFirstLaunch", {}, JavaType::Int).AsInt(), 0);
}

// Each install draws its own device id once and keeps it; a damaged id file
// is kept as a copy and a new id drawn.
TEST(DesktopAnswers, EachInstallKeepsADeviceIdOfItsOwn) {
  const fs::path d = Scratch("install-id");
  const std::string a = (d / "a.txt").string(), b = (d / "b.txt").string();
  // Drops the id held in memory, so that the next call has to go to the file.
  platform::InstallId::Forget();
  const std::string first = platform::InstallId::DeviceId(a);
  EXPECT_EQ(first.rfind("desktop-", 0), 0u);
  // The prefix "desktop-" has 8 characters and 32 more follow.
  EXPECT_EQ(first.size(), 8u + 32u);
  EXPECT_NE(platform::InstallId::DeviceId(b), first);
  platform::InstallId::Forget();  // a new run of the same install
  EXPECT_EQ(platform::InstallId::DeviceId(a), first);
  const std::string uuid = platform::InstallId::Uuid(a);
  // 32 hex digits and 4 hyphens. Position 14 follows 8 digits, a hyphen, 4 digits and another
  // hyphen, and holds the UUID's version, 4 for a random one.
  EXPECT_EQ(uuid.size(), 36u);
  EXPECT_EQ(uuid[14], '4');
  // The prefix is right but only 4 characters follow it instead of 32, so the file counts as
  // damaged.
  std::ofstream(a, std::ios::trunc) << "desktop-0001";
  platform::InstallId::Forget();
  const std::string redrawn = platform::InstallId::DeviceId(a);
  EXPECT_NE(redrawn, first);
  std::ifstream kept(a + ".damaged");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "desktop-0001");
  platform::InstallId::Forget();
  // The new id was written to the file too; otherwise this read would draw a third one.
  EXPECT_EQ(platform::InstallId::DeviceId(a), redrawn);
  // The shipped answers: two data folders are two devices.
  platform::DesktopJavaLayer layer;
  ASSERT_TRUE(layer.LoadFile(platform::DesktopJavaLayer::DefaultPath(TOLVANE_SOURCE_DIR "/content")));
  std::vector<std::string> ids;
  // Going back to the first folder must bring back its id, which shows that the id belongs to the
  // folder and not to the run.
  for (const char* folder : {"one", "two", "one"}) {
    engine::ApplicationSettings s;
    s.persistentDataPath = (d / folder).string();
    engine::Application::Configure(s);
    // Without this the id of the folder before could be answered from memory.
    platform::InstallId::Forget();
    ids.push_back(layer.CallStatic("c", "getDeviceId", {}, JavaType::String).AsString());
  }
  // The settings are global; the defaults are put back for the tests that follow.
  engine::Application::Configure({});
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_EQ(ids[0], ids[2]);
}

TEST(DesktopAnswers, OnlyWebAddressesAreHandedToTheOpener) {
  // The scheme is compared without regard to case, and a blank or a line break anywhere in the
  // address refuses it, even after a good start.
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {{"https://example.com/a?b=1", true}, {"HTTP://example.com", true}, {"file:///etc/passwd", false},
               {"javascript:alert(1)", false}, {"https://a.com/ x", false}, {"https://a.com/\n;rm", false},
               {"", false}};
  for (auto& c : cases) EXPECT_EQ(platform::UrlOpener::IsWebAddress(c.url), c.ok) << c.url;
  // The opener is one program given the address as its only argument; a
  // shell would have run the second command.
  const fs::path d = Scratch("opener");
  const fs::path marker = d / "ran";
  const std::string url = "https://x.example/;touch " + marker.string();
  EXPECT_FALSE(platform::UrlOpener::Open(url, {{"command", "true"}, {"enabled", true}}));  // a blank: refused
  // With %20 in place of the blank the address is accepted and handed on; the program "true" takes
  // any argument, does nothing and succeeds.
  EXPECT_TRUE(platform::UrlOpener::Open("https://x.example/$(touch%20" + marker.string() + ")",
                                        {{"command", "true"}, {"enabled", true}}));
  // A good address is still turned down when opening is switched off.
  EXPECT_FALSE(platform::UrlOpener::Open("https://x.example/", {{"command", "true"}, {"enabled", false}}));
  EXPECT_FALSE(fs::exists(marker));
}

TEST(DesktopAnswers, VoidCallsAreLoggedAndARecordingPassesCallsOn) {
  std::vector<std::string> lines;
  int id = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  auto layer = std::make_unique<platform::DesktopJavaLayer>();
  layer->LoadText(R"({"answers": {"*.getStartNum": 1}})");
  // Called on the layer itself before it is wrapped, so this call is in the log but not among the
  // recorded ones.
  layer->CallStaticVoid("com.x.Y", "showToast", {JavaValue::String("hi")});
  // The bridge takes ownership of the layer; from here on the layer can be reached only through
  // it.
  platform::RecordingBridge recording(std::move(layer));
  EXPECT_EQ(recording.CallStatic("com.x.Y", "getStartNum", {}, JavaType::Int).AsInt(), 1);
  ASSERT_EQ(recording.Calls().size(), 1u);
  EXPECT_EQ(recording.Calls()[0].Line(), "com.x.Y.getStartNum ()I ");
  engine::Debug::RemoveListener(id);
  // Other lines may have been logged as well, so one that contains the call is enough.
  bool logged = false;
  for (auto& l : lines) logged |= l.find("com.x.Y.showToast(hi)") != std::string::npos;
  EXPECT_TRUE(logged);
}

// The shipped settings answer as a phone does on a fresh install.
TEST(DesktopAnswers, TheShippedLayerPlaysVideosAndInterstitialsAndAnswersTheTestModeCheck) {
  platform::DesktopJavaLayer layer;
  ASSERT_TRUE(layer.LoadFile(platform::DesktopJavaLayer::DefaultPath(TOLVANE_SOURCE_DIR "/content")));
  auto& queue = platform::JavaMessageQueue::Instance();
  // The queue is shared by the whole process; messages left by an earlier test would mix with
  // these.
  queue.Reset();
  std::vector<platform::JavaMessage> got;
  queue.SetDeliverer([&](const platform::JavaMessage& m) { got.push_back(m); return true; });
  const std::string helper = "com.common.game.GameActHelper";
  EXPECT_TRUE(layer.CallStatic(helper, "isInstallVersion", {}, JavaType::Bool).AsBool());
  EXPECT_TRUE(layer.CallStatic(helper, "isVideoReadyStatic", {}, JavaType::Bool).AsBool());
  EXPECT_EQ(layer.CallStatic(helper, "getNetworkingStateStatic", {}, JavaType::Int).AsInt(), 1);
  layer.CallStaticVoid(helper, "showVideoStatic", {JavaValue::Int(2)});
  layer.CallStaticVoid(helper, "showInterstitialStatic", {JavaValue::String("Tolvane,None")});
  layer.CallStaticVoid(helper, "checkTestModeStatic");
  // Plenty of frames, so that messages with a delay also come due.
  for (int frame = 0; frame < 200; ++frame) queue.DeliverDue();
  std::vector<std::string> methods;
  for (auto& m : got) methods.push_back(m.methodName);
  // The order of arrival is set by the delays and not by the calls: the video was asked for first
  // and reports last.
  EXPECT_EQ(methods, (std::vector<std::string>{"checkTestModeCallback", "showInterstitialResult",
                                               "showInterstitialClose", "afterVideo"}));
  ASSERT_EQ(got.size(), 4u);
  // The argument 2 of showVideoStatic comes back as videoFlag, written as text.
  EXPECT_EQ(got[3].message, "{\"videoFlag\":\"2\",\"result\":\"0\"}");
  // The deliverer refers to the local list, so it must be gone before the test returns.
  queue.SetDeliverer(nullptr);
  queue.Reset();
}

// Every value-returning Java call the SDK makes, read from its call sites:
// method name -> result type name.
std::map<std::string, std::string> SdkValueCalls() {
  std::map<std::string, std::string> out;
  const fs::path dir = fs::path(TOLVANE_SOURCE_DIR) / "sdk/core/android";
  for (const auto& f : fs::directory_iterator(dir)) {
    if (f.path().extension() != ".cpp" || f.path().filename() == "JavaCall.cpp") continue;
    std::ifstream in(f.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // JavaCall::Call(<class>, "<method>", <args>, JavaType::<result>, JavaLog::<tag>)
    for (size_t at = text.find("JavaCall::Call("); at != std::string::npos; at = text.find("JavaCall::Call(", at + 1)) {
      // The log tag closes the call; what is looked for must lie between the start and this point.
      const size_t end = text.find(", JavaLog::", at);
      const size_t q1 = text.find('"', at);
      // No quote before the end means that the method name is not written out in the call, so
      // there is nothing to take.
      if (end == std::string::npos || q1 == std::string::npos || q1 > end) continue;
      const size_t q2 = text.find('"', q1 + 1);
      // Searched backwards from the end, which finds the result type even if the arguments also
      // name a JavaType; a hit before the start belongs to an earlier call.
      const size_t type = text.rfind("JavaType::", end);
      if (q2 == std::string::npos || type == std::string::npos || type < at) continue;
      // 10 is the length of "JavaType::".
      const std::string result = text.substr(type + 10, end - type - 10);
      if (result != "Void") out[text.substr(q1 + 1, q2 - q1 - 1)] = result;
    }
  }
  return out;
}

platform::JavaType TypeNamed(const std::string& name) {
  static const std::map<std::string, JavaType> kTypes = {{"Bool", JavaType::Bool},     {"Int", JavaType::Int},
                                                         {"Long", JavaType::Long},     {"Float", JavaType::Float},
                                                         {"String", JavaType::String}, {"IntArray", JavaType::IntArray},
                                                         {"StringArray", JavaType::StringArray}};
  // A type name outside the table throws, so a result type new to the SDK fails the test instead
  // of being passed over.
  return kTypes.at(name);
}

TEST(DesktopAnswers, TheShippedFileAnswersEveryValueTheSdkAsksFor) {
  const auto calls = SdkValueCalls();
  // With an empty map the loop below would check nothing and still pass.
  ASSERT_GT(calls.size(), 100u) << "the SDK's call sites were not found";
  platform::DesktopJavaLayer layer;
  ASSERT_TRUE(layer.LoadFile(platform::DesktopJavaLayer::DefaultPath(TOLVANE_SOURCE_DIR "/content")));
  std::vector<std::string> lines;
  int id = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  for (const auto& [method, type] : calls) {
    // The answers themselves are not looked at; a missing or unsuitable one shows in the log lines
    // checked below.
    layer.CallStatic("com.common.game.GameActHelper", method, {JavaValue::String("x")}, TypeNamed(type));
  }
  engine::Debug::RemoveListener(id);
  for (const auto& l : lines) {
    EXPECT_EQ(l.find("no answer for"), std::string::npos) << l;
    EXPECT_EQ(l.find("is not a"), std::string::npos) << l;
    EXPECT_EQ(l.find("unknown built-in"), std::string::npos) << l;
  }
}

TEST(DesktopAnswers, ATextFilterWithNothingToFilterHandsTheTextBack) {
  platform::DesktopJavaLayer layer;
  ASSERT_TRUE(layer.LoadFile(platform::DesktopJavaLayer::DefaultPath(TOLVANE_SOURCE_DIR "/content")));
  // Text beyond ASCII has to come back byte for byte as well.
  EXPECT_EQ(layer.CallStatic("c", "checkSensitiveWord", {JavaValue::String("你好 world")}, JavaType::String).AsString(),
            "你好 world");
  // The -1 must come from the shipped file, as an Int without an answer gives 0.
  EXPECT_EQ(layer.CallStatic("c", "getOrganicInstallStatic", {}, JavaType::Int).AsInt(), -1);
}

}  // namespace
