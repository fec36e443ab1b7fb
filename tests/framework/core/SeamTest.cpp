/*
 * Checks a service holder that answers with a default object until a real one is installed, and
 * the registry that lists unset holders, notes their use and, when strict, turns such a use into
 * an exception. The seam tests share one static holder, so the fixture resets the registry on both
 * sides of each test. The last test covers the separate list of named reset callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/services/Seam.h"
#include "framework/services/TestResets.h"

namespace {

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Hello() = 0;
};

struct UnsetGreeter final : IGreeter {
  std::string Hello() override { return "unset"; }
};
struct RealGreeter final : IGreeter {
  std::string Hello() override { return "real"; }
};

// Built on the first call and then shared, so a greeter installed by one test stays in place until
// ResetAll removes it.
GameFramework::Seam<IGreeter>& Greeter() {
  static GameFramework::Seam<IGreeter> s("Greeter", [] { return std::make_unique<UnsetGreeter>(); });
  return s;
}

class SeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameFramework::SeamRegistry::ResetAll();
    // Read before strict mode is switched off, so TearDown can put the process-wide setting back.
    // With strict left on, an unset seam would throw instead of giving its default answer.
    strict_ = GameFramework::SeamRegistry::Strict();
    GameFramework::SeamRegistry::SetStrict(false);
  }
  void TearDown() override {
    GameFramework::SeamRegistry::ResetAll();
    GameFramework::SeamRegistry::SetStrict(strict_);  // test binaries run strict
  }
  bool strict_ = true;
};

TEST_F(SeamTest, UnsetSeamIsListedAndItsUseRecorded) {
  EXPECT_EQ(Greeter().Get().Hello(), "unset");
  EXPECT_EQ(Greeter()->Hello(), "unset");
  auto unset = GameFramework::SeamRegistry::Unset();
  EXPECT_NE(std::find(unset.begin(), unset.end(), "Greeter"), unset.end());
  // The seam was used twice above but is named once.
  EXPECT_EQ(GameFramework::SeamRegistry::Missed(), std::vector<std::string>{"Greeter"});
}

TEST_F(SeamTest, InstalledSeamAnswersAndIsNotListed) {
  Greeter().Install(std::make_unique<RealGreeter>());
  EXPECT_EQ(Greeter()->Hello(), "real");
  auto unset = GameFramework::SeamRegistry::Unset();
  EXPECT_EQ(std::find(unset.begin(), unset.end(), "Greeter"), unset.end());
  EXPECT_TRUE(GameFramework::SeamRegistry::Missed().empty());
  GameFramework::SeamRegistry::ResetAll();
  EXPECT_FALSE(Greeter().IsInstalled());
}

TEST_F(SeamTest, StrictProcessThrowsOnUnsetUse) {
  GameFramework::SeamRegistry::SetStrict(true);
  // Named on stderr too, for a throw that something catches and only logs.
  ::testing::internal::CaptureStderr();
  EXPECT_THROW(Greeter()->Hello(), GameFramework::SeamNotInstalled);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("seam Greeter is not installed"), std::string::npos);
  GameFramework::SeamRegistry::SetStrict(false);
}

TEST(TestResetsTest, RunsEachNamedResetOnceNewestFirst) {
  static std::string order;  // the resets stay registered for the process's life
  order.clear();
  GameFramework::TestResets::Add("seam-test-a", [&] { order += "a"; });
  GameFramework::TestResets::Add("seam-test-b", [&] { order += "b"; });
  // The name is already taken, so this callback is dropped and the first one stays: the result is
  // "ba", with no "A" in it.
  GameFramework::TestResets::Add("seam-test-a", [&] { order += "A"; });
  GameFramework::TestResets::RunAll();
  EXPECT_EQ(order, "ba");
}

}  // namespace
