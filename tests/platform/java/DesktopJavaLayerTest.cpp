/*
 * Checks how DesktopJavaLayer turns JSON settings into answers to Java calls and into messages
 * sent back to the game. Calls return a configured answer or a default at once, while messages go
 * into the shared JavaMessageQueue and arrive when a test calls DeliverDue, which stands for one
 * frame. The fixture collects them in delivered_. Some tests load small settings of their own,
 * others the file shipped with the content, so a change to that file can fail them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "platform/AssetPacks.h"
#include "platform/DesktopJavaLayer.h"
#include "platform/JavaMessageQueue.h"

namespace {

using platform::DesktopJavaLayer;
using platform::JavaMessage;
using platform::JavaMessageQueue;
using platform::JavaType;
using platform::JavaValue;

constexpr const char* kHelper = "com.common.game.GameActHelper";

class DesktopJavaLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Some tests provoke error lines on purpose; the console stays quiet while listeners still
    // hear them.
    engine::Debug::SetConsoleEnabled(false);
    JavaMessageQueue::Instance().Reset();
    // The queue outlives each test, so every SetUp points it at the list of the new fixture
    // object.
    JavaMessageQueue::Instance().SetDeliverer([this](const JavaMessage& m) {
      delivered_.push_back(m);
      return true;
    });
  }
  void TearDown() override {
    JavaMessageQueue::Instance().Reset();
    engine::Debug::SetConsoleEnabled(true);
  }
  // Messages in the order of their arrival.
  std::vector<JavaMessage> delivered_;
};

// The most exact key wins: first class and method, then the star with the method, then the default
// of the result type. So kHelper gets its own package name and any other class gets "other".
TEST_F(DesktopJavaLayerTest, AnswersByClassAndMethodThenAnyClassThenDefault) {
  DesktopJavaLayer layer;
  ASSERT_TRUE(layer.LoadText(R"({
    "answers": {
      "com.common.game.GameActHelper.getPackageName": "com.tolvane.desktop",
      "*.getPackageName": "other",
      "*.isShowShare": true,
      "*.getDaysByFirstLaunch": 3,
      "*.getServerTimeStatic": 1767000000123,
      "*.getEffectsVolume": 0.75,
      "*.hugeInt": 5000000000,
      "*.hugeFloat": 1e300,
      "*.wrongType": "yes"
    }})"));
  // Values are not bent to fit: 5000000000 is above the Int limit of 2147483647 and gives 0 but is
  // whole as a Long, 1e300 is beyond a float and gives 0, and "yes" is not taken as true. A Void
  // call gives an empty value even where an answer exists.
  struct Case {
    const char* cls;
    const char* method;
    JavaType type;
    JavaValue expected;
  } cases[] = {
      {kHelper, "getPackageName", JavaType::String, JavaValue::String("com.tolvane.desktop")},
      {"com.fennick.game.GameActHelper", "getPackageName", JavaType::String, JavaValue::String("other")},
      {kHelper, "isShowShare", JavaType::Bool, JavaValue::Bool(true)},
      {kHelper, "getDaysByFirstLaunch", JavaType::Int, JavaValue::Int(3)},
      {kHelper, "getServerTimeStatic", JavaType::Long, JavaValue::Long(1767000000123LL)},
      {kHelper, "getEffectsVolume", JavaType::Float, JavaValue::Float(0.75f)},
      {kHelper, "unknownMethod", JavaType::Int, JavaValue::Int(0)},
      {kHelper, "unknownMethod", JavaType::String, JavaValue::String("")},
      // A value that does not fit the result type answers the default.
      {kHelper, "hugeInt", JavaType::Int, JavaValue::Int(0)},
      {kHelper, "hugeInt", JavaType::Long, JavaValue::Long(5000000000LL)},
      {kHelper, "wrongType", JavaType::Bool, JavaValue::Bool(false)},
      {kHelper, "hugeFloat", JavaType::Float, JavaValue::Float(0.0f)},
      {kHelper, "isShowShare", JavaType::Void, JavaValue()},
  };
  for (auto& c : cases) {
    EXPECT_EQ(layer.CallStatic(c.cls, c.method, {}, c.type), c.expected) << c.cls << "." << c.method;
  }
}

// Once a list of classes is given, others are missing as they would be in Java: NewObject gives
// back nothing and a static call throws, even a void one.
TEST_F(DesktopJavaLayerTest, ListedClassesAloneExist) {
  DesktopJavaLayer layer;
  ASSERT_TRUE(layer.LoadText(R"({"classes": ["com.common.game.GameActHelper"]})"));
  EXPECT_TRUE(layer.NewObject(kHelper));
  EXPECT_FALSE(layer.NewObject("com.fennick.ad.AdsManager"));
  EXPECT_THROW(layer.CallStatic("com.fennick.ad.AdsManager", "x", {}, JavaType::Void), platform::JavaException);
  auto helper = layer.NewObject(kHelper);
  // Stops here if there is no object, as the next line uses it.
  ASSERT_TRUE(helper);
  // A void method without any setting is accepted on a class that exists.
  EXPECT_NO_THROW(helper->CallStaticVoid("hideBannerStatic"));
}

TEST_F(DesktopJavaLayerTest, StartAndCallMessagesArriveOnLaterFramesWithArgumentsFilledIn) {
  DesktopJavaLayer layer;
  // The first start message waits one frame more than the second, and the third names no object:
  // it is dropped without failing the load. In the call's message {0} and {1} stand for the
  // arguments.
  ASSERT_TRUE(layer.LoadText(R"({
    "startMessages": [
      {"object": "ZanthSDKManager", "method": "showEngineGame", "message": "{\"gameName\":\"Tolvane\"}", "delayFrames": 1},
      {"object": "ZanthSDKManager", "method": "early"},
      {"method": "broken"}
    ],
    "messages": {
      "*.downloadGoogleAsset": [
        {"object": "ZanthSDKManager", "method": "downloadGoogleAssetSuccessCallBack",
         "message": "{\"moduleName\":\"{0}\",\"n\":{1},\"keep\":\"{9}\"}"}
      ]
    }})"));
  layer.Start();
  // The quote inside the first argument tests the filling in: unescaped, it would break the JSON
  // text of the message.
  layer.CallStaticVoid(kHelper, "downloadGoogleAsset", {JavaValue::String("Tol\"vane"), JavaValue::Int(4)});
  EXPECT_TRUE(delivered_.empty());  // never inside the call

  JavaMessageQueue::Instance().DeliverDue();
  // Two and not three: showEngineGame is still waiting out its frame. "early" comes first because
  // Start queued it before the call.
  ASSERT_EQ(delivered_.size(), 2u);
  EXPECT_EQ(delivered_[0].methodName, "early");
  EXPECT_EQ(delivered_[1].methodName, "downloadGoogleAssetSuccessCallBack");
  // The text was escaped, the number went in without quotes, and {9} stayed as it was because
  // there is no such argument.
  EXPECT_EQ(delivered_[1].message, R"({"moduleName":"Tol\"vane","n":4,"keep":"{9}"})");

  JavaMessageQueue::Instance().DeliverDue();
  ASSERT_EQ(delivered_.size(), 3u);
  EXPECT_EQ(delivered_[2].objectName, "ZanthSDKManager");
  EXPECT_EQ(delivered_[2].methodName, "showEngineGame");
  EXPECT_EQ(delivered_[2].message, R"({"gameName":"Tolvane"})");
}

TEST_F(DesktopJavaLayerTest, BadSettingsGiveDefaultsAndAnErrorLine) {
  std::vector<std::string> errors;
  int id = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) errors.push_back(m);
  });
  DesktopJavaLayer layer;
  // Three kinds of bad settings: no JSON at all, JSON that is not an object, and an object whose
  // answers are a list.
  for (const char* text : {"{ not json", "[1,2]", R"({"answers": []})"}) {
    // Each text must cause an error line of its own.
    errors.clear();
    layer.LoadText(text, "bad.json");
    EXPECT_FALSE(errors.empty()) << text;
    // The layer stays usable after a failed load and gives the default of the type.
    EXPECT_EQ(layer.CallStatic(kHelper, "getPackageName", {}, JavaType::String), JavaValue::String(""));
  }
  errors.clear();
  EXPECT_FALSE(layer.LoadFile("/nonexistent/desktop-java.json"));
  EXPECT_EQ(errors.size(), 1u);
  // The listener refers to the local list and must go before it does.
  engine::Debug::RemoveListener(id);
}

TEST_F(DesktopJavaLayerTest, AnAnswersFileLaidOverPointsTheDomainsElsewhere) {
  DesktopJavaLayer layer;
  ASSERT_TRUE(layer.LoadFile(DesktopJavaLayer::DefaultPath(TOLVANE_SOURCE_DIR "/content")));
  // A fresh install answers no domains: the game stays offline.
  EXPECT_EQ(layer.CallStatic(kHelper, "getGameCDNDomainStatic", {JavaValue::String("cdn-hz")}, JavaType::String),
            JavaValue::String(""));
  const char* tmp = std::getenv("TOLVANE_TEST_TMP");
  const std::filesystem::path dir = std::filesystem::path(tmp ? tmp : "/tmp") / "answers";
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read.
  std::ofstream(dir / "online.json") << R"({"answers": {"*.getGameCDNDomainStatic": "http://127.0.0.1:5000"}})";
  std::ofstream(dir / "bad.json") << R"({"answers": []})";
  // Both failures come before the good file, which shows that a refused or missing file doesn't
  // keep a later one from being laid over.
  EXPECT_FALSE(layer.MergeAnswersFile((dir / "bad.json").string()));
  EXPECT_FALSE(layer.MergeAnswersFile((dir / "missing.json").string()));
  ASSERT_TRUE(layer.MergeAnswersFile((dir / "online.json").string()));
  // The same call as before now gives the new address: answers are looked up at the call, not
  // fixed at load.
  EXPECT_EQ(layer.CallStatic(kHelper, "getGameCDNDomainStatic", {JavaValue::String("cdn-hz")}, JavaType::String),
            JavaValue::String("http://127.0.0.1:5000"));
  EXPECT_FALSE(layer.CallStatic(kHelper, "getPackageName", {}, JavaType::String).IsNull());  // the rest stays
}

TEST_F(DesktopJavaLayerTest, TheShippedSettingsNameTheGameAtStart) {
  DesktopJavaLayer layer;
  ASSERT_TRUE(layer.LoadFile(DesktopJavaLayer::DefaultPath(TOLVANE_SOURCE_DIR "/content")));
  layer.Start();
  // Two frames, so that a start message delayed by one frame has arrived too.
  JavaMessageQueue::Instance().DeliverDue();
  JavaMessageQueue::Instance().DeliverDue();
  // Found by name, as the shipped file may send other messages at start.
  auto start = std::find_if(delivered_.begin(), delivered_.end(),
                            [](auto& m) { return m.methodName == "showEngineGame"; });
  ASSERT_NE(start, delivered_.end());
  EXPECT_EQ(start->objectName, "ZanthSDKManager");
  EXPECT_EQ(start->message, R"({"gameName":"Tolvane"})");
  EXPECT_FALSE(layer.CallStatic(kHelper, "getPackageName", {}, JavaType::String).IsNull());
}

TEST_F(DesktopJavaLayerTest, TheShippedSettingsServeAssetPacksFromTheirFolders) {
  namespace fs = std::filesystem;
  const char* tmp = std::getenv("TOLVANE_TEST_TMP");
  fs::path root = fs::path(tmp ? tmp : "/tmp") / "desktop-packs";
  fs::remove_all(root);
  fs::create_directories(root / "Tolvane");
  // Three bytes, the whole content of the pack and so the total size expected below.
  std::ofstream(root / "Tolvane" / "ABFiles.txt") << "1|a";
  // The packs are shared by the process, so the root of an earlier test is dropped before the new
  // one is set.
  platform::AssetPacks::Instance().Reset();
  platform::AssetPacks::Instance().SetRoot(root.string());

  DesktopJavaLayer layer;
  ASSERT_TRUE(layer.LoadFile(DesktopJavaLayer::DefaultPath(TOLVANE_SOURCE_DIR "/content")));
  auto path = [&](const char* pack) {
    return layer.CallStatic(kHelper, "getGoogleAssetPath", {JavaValue::String(pack)}, JavaType::String).AsString();
  };
  // A pack is its folder under the root; a name without a folder and one that steps out through
  // ".." both give an empty path.
  EXPECT_EQ(path("Tolvane"), (root / "Tolvane").string());
  EXPECT_EQ(path("Missing"), "");
  EXPECT_EQ(path("../Tolvane"), "");
  EXPECT_EQ(layer.CallStatic(kHelper, "getGoogleAssetTotalSize", {JavaValue::String("Tolvane")}, JavaType::Long),
            JavaValue::Long(3));

  // One pack that is there and one that is not: each call is answered by one message, success or
  // failure, in the order of the calls.
  layer.CallStaticVoid(kHelper, "downloadGoogleAsset", {JavaValue::String("Tolvane")});
  layer.CallStaticVoid(kHelper, "downloadGoogleAsset", {JavaValue::String("Missing")});
  JavaMessageQueue::Instance().DeliverDue();
  JavaMessageQueue::Instance().DeliverDue();
  ASSERT_EQ(delivered_.size(), 2u);
  EXPECT_EQ(delivered_[0].methodName, "downloadGoogleAssetSuccessCallBack");
  EXPECT_EQ(delivered_[0].message, R"({"moduleName":"Tolvane"})");
  EXPECT_EQ(delivered_[1].methodName, "downloadGoogleAssetFailCallBack");
  EXPECT_EQ(delivered_[1].message, R"({"moduleName":"Missing","errorCode":-1})");
  // The root points at this test's folder and must not carry over into later tests.
  platform::AssetPacks::Instance().Reset();
}

}  // namespace
