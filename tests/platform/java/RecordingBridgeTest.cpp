#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "platform/DesktopJavaLayer.h"
#include "platform/DesktopPlatform.h"
#include "platform/JavaMessageQueue.h"
#include "platform/RecordingBridge.h"

namespace {

using platform::JavaBridge;
using platform::JavaType;
using platform::JavaValue;
using platform::RecordingBridge;

TEST(RecordingBridge, RecordsCallsInOrderAndAnswersFromItsScript) {
  RecordingBridge bridge;
  bridge.SetAnswer("*", "getPackageName", JavaValue::String("com.test"));
  bridge.SetAnswer("com.a.B", "getPackageName", JavaValue::String("exact"));
  bridge.SetFailure("*", "explode", "java.lang.RuntimeException: boom");

  EXPECT_EQ(bridge.CallStatic("com.a.B", "getPackageName", {}, JavaType::String).AsString(), "exact");
  EXPECT_EQ(bridge.CallStatic("com.a.C", "getPackageName", {}, JavaType::String).AsString(), "com.test");
  bridge.CallStaticVoid("com.a.B", "showBannerStatic", {JavaValue::Int(1), JavaValue::Bool(true)});
  EXPECT_THROW(bridge.CallStatic("com.a.B", "explode", {}, JavaType::Int), platform::JavaException);
  // A scripted answer of another type than the call asks for is not returned.
  EXPECT_EQ(bridge.CallStatic("com.a.B", "getPackageName", {}, JavaType::Int), JavaValue::Int(0));

  ASSERT_EQ(bridge.Calls().size(), 5u);
  EXPECT_EQ(bridge.Calls()[2].methodName, "showBannerStatic");
  EXPECT_EQ(bridge.Calls()[2].args, (std::vector<JavaValue>{JavaValue::Int(1), JavaValue::Bool(true)}));
  EXPECT_EQ(bridge.Calls()[2].result, JavaType::Void);
  EXPECT_EQ(bridge.CallsTo("getPackageName").size(), 3u);
}

TEST(RecordingBridge, MissingClassesCannotBeCreatedOrCalled) {
  RecordingBridge bridge;
  bridge.SetMissingClass("com.fennick.ad.AdsManager");
  EXPECT_FALSE(bridge.NewObject("com.fennick.ad.AdsManager"));
  auto helper = bridge.NewObject("com.common.game.GameActHelper");
  ASSERT_TRUE(helper);
  EXPECT_EQ(bridge.Created(), std::vector<std::string>{"com.common.game.GameActHelper"});
  helper->CallStaticVoid("hideBannerStatic");
  EXPECT_EQ(bridge.Calls().back().className, "com.common.game.GameActHelper");
  EXPECT_THROW(bridge.CallStaticVoid("com.fennick.ad.AdsManager", "x"), platform::JavaException);
}

TEST(JavaBridgeSlot, DefaultsToADesktopLayerAndTakesAnInstalledBridge) {
  engine::FrameLoop::Instance().ResetAll();
  EXPECT_NE(dynamic_cast<platform::DesktopJavaLayer*>(&JavaBridge::Current()), nullptr);
  auto recording = std::make_unique<RecordingBridge>();
  RecordingBridge* raw = recording.get();
  JavaBridge::Install(std::move(recording));
  JavaBridge::Current().CallStaticVoid("c", "m");
  EXPECT_EQ(raw->Calls().size(), 1u);
  engine::FrameLoop::Instance().ResetAll();
  EXPECT_NE(dynamic_cast<platform::DesktopJavaLayer*>(&JavaBridge::Current()), nullptr);
  engine::FrameLoop::Instance().ResetAll();
}

TEST(JavaBridgeSlot, DesktopStartInstallsTheShippedLayerAndQueuesTheStartMessage) {
  platform::JavaMessageQueue::Instance().Reset();
  platform::DesktopPlatform::Start(TOLVANE_SOURCE_DIR "/content");
  EXPECT_EQ(JavaBridge::Current().CallStatic("com.common.game.GameActHelper", "getPackageName", {}, JavaType::String),
            JavaValue::String("com.tolvane.desktop"));
  EXPECT_EQ(platform::JavaMessageQueue::Instance().Pending(), 1u);
  platform::JavaMessageQueue::Instance().Reset();
  engine::FrameLoop::Instance().ResetAll();
}

}  // namespace
