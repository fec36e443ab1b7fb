// The SDK's small helpers: the play-time step clock, payload and user-text
// parsing, secrets kept out of log lines, plain names, the login file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../SdkFixture.h"
#include "framework/files/GamePath.h"
#include "framework/files/FileManager.h"
#include "sdk/core/util/PlainName.h"
#include "sdk/core/util/SecretMask.h"
#include "sdk/core/util/Timer.h"
#include "sdk/core/util/Util.h"

namespace {

using namespace ZanthSDK;

// Runs the SDK's helpers on small inputs and compares what they return, what they log and what
// reaches the disk. The timer is driven by hand: Start, then Update with frame lengths, while its
// callback gets the step and the total in whole seconds. The parsers return something that tests
// false when the input has the wrong shape, so a result is asserted before it is dereferenced. The
// login file goes through save, read, flush, a change of key and deletion, in that order.
class SdkUtil : public sdktest::SdkFixture {};

TEST_F(SdkUtil, TheTimerStepsEveryThirtySecondsAndDropsLongFrames) {
  std::vector<std::pair<int, int>> steps;
  Timer t([&](int s, int total) { steps.emplace_back(s, total); });
  t.Start();
  // 59 frames of 0.5 s make 29.5 s, just short of a step; the sixtieth reaches 30.
  for (int i = 0; i < 59; ++i) t.Update(0.5f);
  EXPECT_TRUE(steps.empty());
  t.Update(0.5f);
  EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{30, 30}}));
  // A 1.5 s frame is dropped whole, not cut down, so the total stays 30. A frame of exactly 1.0 s
  // still counts and gives 31.
  t.Update(1.5f);
  EXPECT_EQ(t.TotalTime(), 30);
  t.Update(1.0f);
  EXPECT_EQ(t.TotalTime(), 31);
}

TEST_F(SdkUtil, PauseAndStopHandOverTheRemainder) {
  std::vector<std::pair<int, int>> steps;
  Timer t([&](int s, int total) { steps.emplace_back(s, total); });
  t.Start();
  // 12.7 s lies well clear of a whole second, so rounding in the sum of 0.1f cannot change the 12
  // that Pause hands over.
  for (int i = 0; i < 127; ++i) t.Update(0.1f);
  t.Pause();
  t.Update(0.5f);  // paused: not counted
  t.Continue();
  for (int i = 0; i < 60; ++i) t.Update(0.5f);
  EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{12, 12}, {30, 42}}));
  // Less than a whole second is left after the 30 s step, so Stop logs a zero step, makes no
  // callback and sets the total back to 0.
  t.Stop();
  EXPECT_TRUE(Logged("上报：计时器步长为0，不触发回调"));
  EXPECT_FALSE(t.IsStarted());
  EXPECT_EQ(t.TotalTime(), 0);
  t.Pause();  // a stopped timer ignores it
  EXPECT_EQ(steps.size(), 2u);
}

TEST_F(SdkUtil, UserTextSplitsAtCommasAndTheFirstEquals) {
  // The space after a comma is not part of the next key, and only the first = divides, so ext
  // keeps a=b.
  auto d = Util::ResolveUserInfo("{userId=42, userName=Ann,ext=a=b,city=}");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->userId, "42");
  EXPECT_EQ(d->userName, "Ann");
  EXPECT_EQ(d->ext, "a=b");
  EXPECT_EQ(d->city, "");
  EXPECT_EQ(d->phone, "");
  EXPECT_FALSE(Util::ResolveUserInfo(""));
}

TEST_F(SdkUtil, PayloadsThatAreNotWhatTheyShouldBeGiveNothing) {
  EXPECT_FALSE(Util::DataParse("[1]"));
  EXPECT_FALSE(Util::DataParse("{bad"));
  EXPECT_FALSE(Util::DataParses("{}"));
  // An element that is no object becomes an empty entry, so the others keep their positions.
  auto list = Util::DataParses("[{}, 5]");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_TRUE((*list)[1].Empty());
  auto d = Util::DataParse("{\"n\":12,\"b\":true,\"s\":\"x\",\"bad\":\"1x\"}");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Text("n"), "12");
  EXPECT_EQ(d->Text("b"), "True");
  EXPECT_EQ(d->Int("s"), 0);
  EXPECT_EQ(d->Int("bad"), 0);
  EXPECT_EQ(d->Text("missing"), "");
}

TEST_F(SdkUtil, PasswordsAndTokensAreBlankInLogLinesOnly) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"{\"password\":\"abc\",\"a\":1}", "{\"password\":\"\",\"a\":1}"},
      {"{\"token\" : \"t\\\"q\", \"x\":\"y\"}", "{\"token\" : \"\", \"x\":\"y\"}"},
      {"{\"Token\":12345}", "{\"Token\":\"\"}"},
      {"{userId=1, password=secret,token=tt}", "{userId=, password=,token=}"},
      {"{\"deviceId\":\"desktop-4f\",\"uid\":7,\"type\":\"0\"}", "{\"deviceId\":\"\",\"uid\":\"\",\"type\":\"0\"}"},
      {"tokens=1&passwordless=2", "tokens=1&passwordless=2"},
  };
  // A key has to match whole, so tokens= stays as it is. A bare number such as 12345 becomes a
  // quoted empty text, which keeps the line valid JSON.
  for (auto& c : cases) EXPECT_EQ(SecretMask::Blank(c.in), c.out) << c.in;
  auto d = Util::DataParse("{\"token\":\"keep\"}");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Text("token"), "keep");
  EXPECT_FALSE(Logged("keep"));
}

TEST_F(SdkUtil, OnlyPlainNamesBecomeFileNames) {
  for (const char* ok : {"Tolvane", "game_2", "a-b.c"}) EXPECT_TRUE(PlainName::Is(ok)) << ok;
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "a b", "x\n"}) EXPECT_FALSE(PlainName::Is(bad)) << bad;
}

TEST_F(SdkUtil, TheLoginFileRoundTripsEnciphered) {
  LoginUserData d;
  d.userId = "42";
  d.password = "pw";
  d.deviceId = "dev";
  Util::SaveLoginUserInfo(d);
  auto back = Util::ReadLoginUserInfo();
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, d);
  // Saves land a moment after the call; this test reads the disk itself.
  GameFramework::Tools::FileManager::Instance().Flush(Util::LoginFilePath());
  std::ifstream in(Util::LoginFilePath(), std::ios::binary);
  std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(raw.find("42"), std::string::npos);
  // A file written with another key reads as no record, and is kept as a
  // copy that outlives the next login's file.
  Util::SetLoginFileKey("OtherKey");
  // This read is what makes the .damaged copy, so it has to come before the copy is opened.
  EXPECT_FALSE(Util::ReadLoginUserInfo());
  const std::string copy = Util::LoginFilePath() + ".damaged";
  std::ifstream kept(copy, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), raw);
  Util::DeleteSDKCashInfo();
  EXPECT_FALSE(std::filesystem::exists(Util::LoginFilePath()));
  EXPECT_TRUE(std::filesystem::exists(copy));
}

}  // namespace
