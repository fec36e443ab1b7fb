// The start script's loading step: the patch flow runs only where the patching
// owner says this start patches, and its end is written down.
#include <functional>
#include <memory>

#include "game/foundation/services/PatchServices.h"
#include "game/startup/GameStart.h"
#include "tests/game/startup/StartupFixture.h"

namespace {

using namespace Tolvane;

struct FakePatching final : NoPatching {
  explicit FakePatching(bool r) : runs(r) {}
  bool RunsPatchFlow() override { return runs; }
  void StartPatch(std::function<void(PatchEnd)> done) override {
    ++started;
    done(PatchEnd::PatchInForce);
  }
  bool runs;
  int started = 0;
};

class GameStartPatch : public startuptest::StartupFixture {};

TEST_F(GameStartPatch, TheLoadingStepStartsAFlowOnlyWhenTheOwnerRunsOne) {
  for (bool runs : {false, true}) {
    auto fake = std::make_unique<FakePatching>(runs);
    auto* f = fake.get();
    PatchServices().Install(std::move(fake));
    GameStart().InitPatchManager();
    EXPECT_EQ(f->started, runs ? 1 : 0) << "runs " << runs;
  }
  EXPECT_EQ(Count("patch flow ended: code 1"), 1);
}

}  // namespace
