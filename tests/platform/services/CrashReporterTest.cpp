#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "platform/CrashReporter.h"

namespace {

using platform::CrashReporter;

class CrashReporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    CrashReporter::Instance().Reset();
  }
  void TearDown() override {
    CrashReporter::Instance().Reset();
    engine::Debug::SetConsoleEnabled(true);
  }
};

TEST_F(CrashReporterTest, LoggedExceptionsAreCaughtOnlyOnceTheHandlerIsOn) {
  auto& r = CrashReporter::Instance();
  engine::Debug::LogException(std::runtime_error("before"));
  EXPECT_TRUE(r.Reports().empty());

  r.EnableExceptionHandler();
  r.EnableExceptionHandler();  // a second switch-on adds no second listener
  EXPECT_TRUE(r.IsExceptionHandlerEnabled());
  engine::Debug::LogError("an error is not an exception");
  engine::Debug::LogException(std::runtime_error("after"));
  ASSERT_EQ(r.Reports().size(), 1u);
  EXPECT_EQ(r.Reports()[0].message, "after");
  EXPECT_FALSE(r.Reports()[0].handled);

  r.ReportException(std::logic_error("handled one"));
  ASSERT_EQ(r.Reports().size(), 2u);
  EXPECT_TRUE(r.Reports()[1].handled);
  EXPECT_EQ(r.Reports()[1].message, "handled one");
  EXPECT_EQ(r.Reports()[1].name, "std::logic_error");
}

TEST_F(CrashReporterTest, KeepsTheNewestReportsAndResetsWithTheEngine) {
  auto& r = CrashReporter::Instance();
  for (std::size_t i = 0; i < CrashReporter::kMaxReports + 5; ++i) r.ReportException("E", std::to_string(i));
  ASSERT_EQ(r.Reports().size(), CrashReporter::kMaxReports);
  EXPECT_EQ(r.Reports().front().message, "5");
  r.EnableExceptionHandler();
  engine::FrameLoop::Instance().ResetAll();
  EXPECT_TRUE(r.Reports().empty());
  EXPECT_FALSE(r.IsExceptionHandlerEnabled());
}

}  // namespace
