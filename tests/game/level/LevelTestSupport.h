/*
 * Runs the level code on real managers and tables while fakes stand in the service seams, and
 * gives a test the handles to steer and inspect both. SetUp installs the fakes, loads the tables
 * and registers the data managers, and then StartProcess reads the saves and initialises the
 * controls; Restart repeats only this last part. The services own the fakes and the fixture just
 * points to them, while the board is owned by the fixture and the hub points to it.
 */
#pragma once
// Shared set-up of the level tests: a scratch save folder, the shipped
// tables, strict seams with fakes that record what level control asked, the
// level managers loaded from disk, and a restart that reloads them.

#include <memory>

#include "framework/files/FileManager.h"
#include "framework/random/RandomHelper.h"
#include "framework/services/Seam.h"
#include "framework/services/TestResets.h"
#include "game/board/core/SortArithmetic.h"
#include "game/foundation/data/LegacyDataManagers.h"
#include "game/level/CoreLevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/NormalLevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "tests/support/FakeThreeRatio.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelUiServices.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace level_test {

using namespace Tolvane;
namespace fs = std::filesystem;

// The default flow row with every switch settable.
class FakeSwitches : public DefaultFlowSwitches {
 public:
  bool openQuickPassLv() override { return quickPass; }
  bool isOpenSkipLevel() override { return skip; }
  bool isOpenShinmingLevel() override { return shinming; }
  bool isAddRearrItem() override { return rearr; }
  bool tipItemUsePop() override { return tipPop; }
  bool isVideoStickModel() override { return videoStick; }
  int ShinmingShowGap() override { return shinmingGap; }
  int curLevelConfigType() override { return levelConfigType; }
  // The overrides read these fields at each call, so a test can change a switch in the middle of a
  // run.
  bool quickPass = true, skip = true, shinming = true, rearr = true, tipPop = false, videoStick = false;
  int shinmingGap = 3;
  int levelConfigType = 0;
};

// Leaves the puzzle answers as they are, except for the diamond entry, which a test can unlock.
class FakePuzzles : public NoPuzzles {
 public:
  bool DiamondEntryAlreadyUnlock() override { return diamondUnlocked; }
  bool diamondUnlocked = false;
};

class LevelTest : public foundation_test::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();  // resets the process first, then names the game and its folder
    GameFramework::SeamRegistry::ResetAll();
    GameFramework::SeamRegistry::SetStrict(true);
    // A fixed seed makes the random draws the same in each run.
    GameFramework::RandomHelper::Seed(7);
    // The fakes go in after the seams were reset, since a reset that came later would undo them.
    InstallFakes();
    ConfigMgr::Instance().SetConfigABRes(
        std::make_unique<GameFramework::FolderConfigSource>(foundation_test::ContentConfigDir()));
    ConfigMgr::Instance().Initialize();
    // Clears the types an earlier test registered, so that the two calls below start from an empty
    // list.
    GameFramework::DataManagerPool::ClearTypes();
    RegisterLegacyDataManagers();
    RegisterLevelDataManagers();
    GameFramework::UserDataPrefs::OnInit();
    // Comes last because it initialises the data manager pool, which needs the types registered
    // above.
    StartProcess();
  }
  void TearDown() override {
    // The board goes first, while the singletons it works with still exist.
    board_.reset();
    GameFramework::TestResets::RunAll();
    GameFramework::SeamRegistry::ResetAll();
    GameFramework::DataManagerPool::ClearTypes();
    FoundationTest::TearDown();
  }

  void InstallFakes() {
    InstallQuietCore();
    auto sw = std::make_unique<FakeSwitches>();
    // The plain pointer has to be taken before the move, because afterwards the service is the
    // owner and the local pointer is null. The same pattern repeats for the fakes below.
    switches = sw.get();
    LevelProcessSwitches().Install(std::move(sw));
    auto ui = std::make_unique<HeadlessLevelUi>();
    // The local variable hides the member of the same name, hence the explicit this.
    this->ui = ui.get();
    LevelUiServices().Install(std::move(ui));
    auto sc = std::make_unique<NoLevelScreen>();
    screens = sc.get();
    LevelScreenServices().Install(std::move(sc));
    auto home = std::make_unique<ClassicHomeQueue>();
    this->home = home.get();
    LevelHomeServices().Install(std::move(home));
    auto ads = std::make_unique<NoAds>();
    reports = ads.get();
    AdServices().Install(std::move(ads));
    RewardServices().Install(std::make_unique<NoRewards>());
    SkinServices().Install(std::make_unique<NoSkins>());
    ActivityServices().Install(std::make_unique<NoActivities>());
    auto puzzles = std::make_unique<FakePuzzles>();
    this->puzzles = puzzles.get();
    PuzzleServices().Install(std::move(puzzles));
    three = testsupport::InstallFakeThreeRatio();
  }

  // The start of a process: managers read from disk, controls initialised.
  void StartProcess() {
    // Dropping the pool and the file helper makes OnInit read from disk again instead of keeping
    // what is in memory.
    GameFramework::TestResets::Run("DataManagerPool");
    GameFramework::TestResets::Run("EncryptedFileHelper");
    GameFramework::DataManagerPool::Instance().OnInit();
    LevelControl::I()->OnInit();
    // Level tables come straight from the source tree, and the callback runs before the source
    // returns; a file that does not exist is reported as an empty optional. The source is a member
    // of LevelControl, so it must be set again after each restart, when the instance is new.
    LevelControl::I()->levelTableSource = [](const std::string& path, auto done) {
      const std::string file = std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/" + path;
      done(fs::exists(file) ? std::optional<std::string>(foundation_test::ReadFile(file)) : std::nullopt);
    };
    NormalLevelControl::I()->OnInit();
    MainFunProps::Instance().CreateAll();
  }
  // The process ends without a clean save and starts again.
  void Restart() {
    // Only what already reached the disk survives. The installed fakes and their switches stay as
    // they are, but references to the old board, props or managers must not be used after this.
    board_.reset();
    MainFunProps::Reset();
    NormalLevelControl::ResetInstance();
    LevelControl::ResetInstance();
    StartProcess();
  }

  // These accessors ask for the current instance at each call, so they stay right after a restart,
  // when a stored pointer would not.
  LevelControl& hub() { return *LevelControl::I(); }
  MainFunProps& props() { return MainFunProps::Instance(); }
  LevelManager* manager() { return GameFramework::DataManagerPool::Instance().GetModel<LevelManager>(); }
  std::string SaveFile(const std::string& key) const { return LocalFile() + "Tolvane/" + key + ".txt"; }
  std::string ReadSaved(const std::string& key) const {
    return GameFramework::EncryptedFileHelper::ReadDataFile(key, true);
  }
  void WriteSaved(const std::string& key, const std::string& text) {
    GameFramework::EncryptedFileHelper::SaveDataFile(key, text, true);
    GameFramework::Tools::FileManager::Instance().Flush();  // on disk, as a file an earlier run left
  }

  // A board of the given tube strings on the hub, in the normal line.
  CoreLevelBoard& Board(const std::vector<std::string>& waters, int capacity = 4) {
    // Replaces and destroys the previous board, so a reference returned by an earlier call ends
    // here.
    board_ = std::make_unique<CoreLevelBoard>();
    // The hub gets a plain pointer, set before the tubes are built; the fixture remains the owner.
    hub().board = board_.get();
    board_->BuildTubes(waters, capacity);
    return *board_;
  }
  // Enters the normal line and loads the current level on a new board.
  CoreLevelBoard& EnterNormal() {
    board_ = std::make_unique<CoreLevelBoard>();
    hub().board = board_.get();
    // The line is entered before the load, because the level to load is the current one of that
    // line.
    NormalLevelControl::I()->EnterModel();
    // A failed load marks the test as failed but still returns the board, so the caller goes on.
    EXPECT_TRUE(board_->LoadLevel());
    return *board_;
  }
  // The solver's next pour for the board, searched within the step budget.
  bool SolverStep(CoreLevelBoard& b, int& from, int& to, int budget = 100000) {
    CupDatas datas;
    b.GetCurCupDatas(datas);
    bool found = false;
    auto& solver = SortArithmetic::Instance();
    solver.GetSolution(datas, b.CurCupWaterNum(), [&](IStep* s, bool ok, int) {
      // Success needs both the flag and a step, so the step is not read when it is null.
      found = ok && s;
      if (found) {
        from = s->from();
        to = s->to();
      }
    }, false);
    // Runs the search within this call, so the callback writes to locals that still exist. If the
    // budget ends without a solution, the result is false and from and to keep the caller's
    // values.
    solver.ResumeUntilDone(budget);
    return found;
  }

  // These pointers are valid only while the fakes are installed; resetting the seams in TearDown
  // ends their use.
  FakeSwitches* switches = nullptr;
  HeadlessLevelUi* ui = nullptr;
  NoLevelScreen* screens = nullptr;
  ClassicHomeQueue* home = nullptr;
  NoAds* reports = nullptr;
  FakePuzzles* puzzles = nullptr;
  testsupport::FakeThreeRatio* three = nullptr;
  std::unique_ptr<CoreLevelBoard> board_;
};

}  // namespace level_test
