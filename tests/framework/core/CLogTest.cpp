/*
 * Checks the exact text, type and filtering of the lines CLog sends to the engine log, which the
 * core fixture captures under a fixed clock. A line's prefix holds that time and, on the recorded
 * main thread, the frame number, so set-up records the thread and advances the frames before a
 * test logs. Further tests cover the tag mask, the on/off switch and logging from several threads.
 * The last two look at how arguments and numbers become text, without writing log lines.
 */
#include <thread>

#include "engine/core/Color.h"
#include "tests/framework/core/CoreFixture.h"

using namespace GameFramework;
using engine::LogType;

namespace {

class CLogTest : public fwtest::CoreFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because it resets the process and attaches the listener.
    // ClearLines comes last, so whatever set-up logged does not count.
    CoreFixture::SetUp();
    CLog::SetMainThread(std::this_thread::get_id());
    for (int i = 0; i < 7; ++i) engine::Time::Advance(1.0 / 60.0);  // frame 7
    ClearLines();
  }
  std::string Last() {
    auto lines = Lines();
    return lines.empty() ? std::string("<none>") : lines.back().text;
  }
};

TEST_F(CLogTest, LineLayouts) {
  const int frame = engine::Time::FrameCount();
  // Gives "[10:20:30:456-7]" at frame 7.
  const std::string prefix = "[10:20:30:456-" + std::to_string(frame) + "]";
  struct Case {
    // Held as a function so that the line is written inside the loop, after ClearLines, and not
    // while the table is built.
    std::function<void()> log;
    LogType type;
    // Some channels colour just the tag and others the whole line, warnings and errors carry no
    // tag, and procedure and SYS lines have no time prefix. In the colour case 0.5 becomes 80 in
    // hex (127.5 rounded up) and alpha is left out.
    std::string line;
  } cases[] = {
      {[] { CLog::Log("a", 1, true, nullptr); }, LogType::Log,
       prefix + "<color=#F1EB0C>[GameTAG1:] </color>a, 1, True, null"},
      {[] { CLog::UILog("open", 2.5f); }, LogType::Log, prefix + "<color=#F1EB0C>[UI:] </color>open, 2.5"},
      {[] { CLog::NetLog("x"); }, LogType::Log, prefix + "<color=#D95BA5>[NetWork:]x</color>"},
      {[] { CLog::ReportLog("r", "s"); }, LogType::Log, prefix + "<color=#00FF00>[Report:]r, s</color>"},
      {[] { CLog::LogByColor(LogTAG::Fsm, engine::Color(1, 0.5f, 0, 0.2f), "c"); }, LogType::Log,
       prefix + "<color=#FF8000>[Fsm:]c</color>"},
      {[] { CLog::Warning("w", 3); }, LogType::Warning, prefix + "w, 3"},
      {[] { CLog::Error("e"); }, LogType::Error, prefix + "e"},
      {[] { CLog::LogProcedure("Enter 'X' procedure."); }, LogType::Log,
       "<color=#4688BC>[Fsm:]Enter 'X' procedure.</color>"},
      {[] { CLog::Sys("s"); }, LogType::Log, "<color=#FF8000>[SYS:]s</color>"},
      {[] { CLog::LogArgs(LogTAG::Time, {std::string("t"), 4, std::any{}}); }, LogType::Log,
       prefix + "<color=#F1EB0C>[Time:] </color>t, 4, null"},
  };
  for (auto& c : cases) {
    ClearLines();
    c.log();
    auto lines = Lines();
    // Stops here if nothing was logged, before lines[0] is read.
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(lines[0].type, c.type);
    EXPECT_EQ(lines[0].text, c.line);
  }
}

TEST_F(CLogTest, MaskAndSwitch) {
  EXPECT_EQ(CLog::ActiveMask(), 0xFFFFFF);
  CLog::Log(LogTAG::AssetBundlesDetailed, "detail");  // bit 24 lies outside the default mask
  EXPECT_EQ(CountContaining("detail"), 0);
  // The default mask covers bits 0 to 23, so this is the highest tag that still passes.
  CLog::Log(LogTAG::GameTAG6, "bit23");
  EXPECT_EQ(CountContaining("bit23"), 1);

  CLog::ActiveLogTag(LogTAG::UI);
  CLog::LangLog("lang-line");
  CLog::UILog("ui-line");
  // A tag of zero shares no bit with the mask and is printed all the same, so a bare bitwise test
  // of mask against tag would not do.
  CLog::Log(static_cast<LogTAG>(0), "zero-tag");
  EXPECT_EQ(CountContaining("lang-line"), 0);
  EXPECT_EQ(CountContaining("ui-line"), 1);
  EXPECT_EQ(CountContaining("zero-tag"), 1);

  ClearLines();
  // Switching off writes a line of its own, which is why two lines are expected below: the notice
  // and the error. Errors ignore the switch; ordinary, warning and procedure lines obey it.
  CLog::SetIsShowLog(false);
  CLog::UILog("hidden");
  CLog::Warning("hidden-warning");
  CLog::LogProcedure("hidden-procedure");
  CLog::Error("shown-error");
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "关闭日志");
  EXPECT_EQ(lines[1].type, LogType::Error);
  CLog::SetIsShowLog(true);
  EXPECT_EQ(Last(), "开启日志");
}

TEST_F(CLogTest, WorkerThreadHasEmptyFrameField) {
  std::thread worker([] { CLog::Log("from-worker"); });
  // Joining first ensures the line has been captured before it is read.
  worker.join();
  EXPECT_EQ(Last(), "[10:20:30:456-]<color=#F1EB0C>[GameTAG1:] </color>from-worker");
  CLog::ClearMainThread();  // before the arbiter records the main thread, no thread has a frame
  CLog::Error("early");
  EXPECT_EQ(Last(), "[10:20:30:456-]early");
}

TEST_F(CLogTest, ManyThreadsLogWholeLines) {
  std::vector<std::thread> threads;
  // Four threads with 50 lines each make the 200 expected below. Their order is left open.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 50; ++i) CLog::Log(LogTAG::GameTAG2, "t", t, i);
    });
  for (auto& th : threads) th.join();
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 200u);
  // rfind with position 0 tests for a prefix. A line torn by another thread would break it or
  // upset the count.
  for (auto& l : lines) EXPECT_EQ(l.text.rfind("[10:20:30:456-]<color=#F1EB0C>[GameTAG2:] </color>t, ", 0), 0u) << l.text;
}

TEST_F(CLogTest, ArgumentTexts) {
  // The prefix appears once, in front of the joined list. An empty any reads as null, and booleans
  // are capitalised.
  EXPECT_EQ(CLog::ObjectsToString({1, std::string("b"), std::any{}, 0.1, false}, "p:"), "p:1, b, null, 0.1, False");
  EXPECT_EQ(CLog::ObjectsToString({}, nullptr), "");
  // The cast gives the null pointer the type of a C string, which prints as "null" instead of
  // being read.
  EXPECT_EQ(JoinLogArgs(1.0f, -3, 'c', static_cast<const char*>(nullptr)), "1, -3, c, null");
  EXPECT_EQ(LogTagName(LogTAG::AssetBundlesDetailed), "AssetBundlesDetailed");
}

TEST_F(CLogTest, NumbersReadAsThePlatformWritesThem) {
  struct Case {
    double value;
    // Values are stored as double and cast back when this is set. 0.1f widened to double is about
    // 0.100000001, so the double overload would not give "0.1".
    bool isFloat;
    const char* text;
  };
  // The cases sit on both sides of the switch to exponents: float goes from 1234567 to 1E+07,
  // double from 1e14 to 1E+15, and small values from 0.0001 to 1E-05.
  for (const Case& c : {Case{720, true, "720"}, Case{1280, true, "1280"}, Case{1.7777778f, true, "1.7777778"},
                        Case{0.1f, true, "0.1"}, Case{-2.5, true, "-2.5"}, Case{0, true, "0"},
                        Case{1234567, true, "1234567"}, Case{1e7, true, "1E+07"}, Case{0.0001, false, "0.0001"},
                        Case{0.00001, false, "1E-05"}, Case{1e14, false, "100000000000000"}, Case{1e15, false, "1E+15"},
                        Case{0.1, false, "0.1"}, Case{123.456, false, "123.456"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.isFloat ? ToLogText(static_cast<float>(c.value)) : ToLogText(c.value), c.text);
  }
}

}  // namespace
