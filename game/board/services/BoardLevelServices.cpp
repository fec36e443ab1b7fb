/*
 * Gives the board its access point to the level hub, with a default implementation behind it. The
 * default ignores commands and answers queries with neutral values, so callers must cope with a
 * null row, empty lists and null objects. One seam object is shared by all callers of
 * BoardLevelServices.
 */
#include "game/board/services/BoardLevelServices.h"

#include <memory>

namespace Tolvane {
namespace {

// No level hub: a normal level with no row, no pool and no records; spawns
// answer null so nothing is placed.
struct Unset final : IBoardLevelServices {
  LevelModelType CurModel() override { return LevelModelType::None; }
  const LevelConfig* CurLevelRow() override { return nullptr; }
  int CurModelLevelIndex() override { return 0; }
  void InitLevel() override {}
  bool LevelLoadCom() override { return false; }
  void SetLevelLoadCom(bool) override {}
  bool NormalHaveRecord() override { return false; }
  void ClearNormalHaveRecord() override {}
  std::vector<std::string> NormalLevelDataStr() override { return {}; }
  std::vector<std::string> LipstickLevelDataStr() override { return {}; }
  void LevelDataMix(std::vector<std::string>&) override {}
  // Returns the id unchanged, since a constant here would give all the water the same colour.
  int LevelColorMix(int colorId) override { return colorId; }
  void IsShinmingLevel(const std::vector<std::string>&) override {}
  void CheckIsDiamondLevel() override {}
  void CheckIsGoldCoinLevel() override {}
  bool CurIsDiamondLevel() override { return false; }
  bool CurIsGoldCoinLevel() override { return false; }
  // Answers true, unlike the other yes-or-no queries here, so that a reward counts as already
  // taken.
  bool RewardAlreadyGot(int) override { return true; }
  void RecordAlGetDiamond() override {}
  void RecordAlGetGoldCoin() override {}
  bool CurIsMaskLevel() override { return false; }
  bool CurIsBlindlessModel() override { return false; }
  std::vector<int> CurShinmingColorIds() override { return {}; }
  int ExtraTubesInLastRow() override { return 0; }
  void StepOperate(int) override {}
  void AddStepNoItem() override {}
  void StopTimeLevelCount() override {}
  std::string GetComLevelFlg() override { return {}; }
  std::string LevelComplete() override { return {}; }
  bool IsOpenQuickPassLv() override { return false; }
  bool StartQuickPass() override { return false; }
  void SetStartQuickPass(bool) override {}
  void RecodeCupStep(int, int, int, int, int, int) override {}
  // The return type is a reference, so the empty list is a member that lives as long as this
  // object; a local would dangle.
  const std::vector<std::string>& CupStepRecords() override { return empty; }
  void ClearCupStepRecords() override {}
  bool EndlessInModelState() override { return false; }
  bool EndlessCheckIsNeedRefreshDoub() override { return false; }
  std::string EndlessGetNextLevelData() override { return "#"; }
  int EndlessCupWaterNum() override { return 4; }
  std::vector<int> EndlessCups() override { return {}; }
  void EndlessSaveCurLevelCups() override {}
  void EndlessAddComCupNum(int) override {}
  void EndlessSetReRanking(bool) override {}
  bool EndlessNextIsMaskModel() override { return false; }
  void StepCorrect(int, int) override {}
  void LipstickSaveCurLevelCups() override {}
  bool LipstickIsInModelState() override { return false; }
  // The callback runs before this call returns, with null in place of an object, so a caller that
  // waits for it still goes on.
  void Spawn(const std::string&, std::function<void(engine::GameObject*)> done) override {
    if (done) done(nullptr);
  }
  void UnSpawn(engine::GameObject*) override {}
  engine::RectTransform* UIRootRect() override { return nullptr; }
  std::vector<std::string> empty;
};

}  // namespace

// The seam is a function-local static, built on the first call, so code that runs during static
// initialisation in another source file can use it whatever the order of initialisation.
GameFramework::Seam<IBoardLevelServices>& BoardLevelServices() {
  static GameFramework::Seam<IBoardLevelServices> s("BoardLevelServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (BoardLevelServices(), true);
}  // namespace

}  // namespace Tolvane
