#pragma once
// What the board needs of the level hub and its modes, boosters and records
// (the level control subsystem, built above the board).

#include <functional>
#include <string>
#include <vector>

#include "framework/services/Seam.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane {

struct LevelConfig;

// The level hub's modes, by number.
enum class LevelModelType {
  None = 0,
  NormalModel = 1,
  DairlyChallLevel = 2,
  OnlineTimeLevel = 3,
  NewYearLevel = 4,
  ValentineLevel = 5,
  EndlessTimeLevel = 6,
  EveryChallLevel = 7,
  TrophyChallLevel = 8,
  EndgameLevel = 9,
  StickLevel = 10,
  LipstickLevel = 11,
  SpuzzleLevel = 12,
};

class IBoardLevelServices {
 public:
  virtual ~IBoardLevelServices() = default;

  // The level on screen.
  virtual LevelModelType CurModel() = 0;
  virtual const LevelConfig* CurLevelRow() = 0;
  virtual int CurModelLevelIndex() = 0;
  // Prepares the level (row, steps, time limit, levelLoadCom cleared, tube view path).
  virtual void InitLevel() = 0;
  virtual bool LevelLoadCom() = 0;
  virtual void SetLevelLoadCom(bool on) = 0;

  // Saved boards of the normal and lipstick lines.
  virtual bool NormalHaveRecord() = 0;
  virtual void ClearNormalHaveRecord() = 0;
  virtual std::vector<std::string> NormalLevelDataStr() = 0;
  virtual std::vector<std::string> LipstickLevelDataStr() = 0;

  // Board adjustments of the mode.
  virtual void LevelDataMix(std::vector<std::string>& waters) = 0;
  virtual int LevelColorMix(int colorId) = 0;
  virtual void IsShinmingLevel(const std::vector<std::string>& waters) = 0;
  virtual void CheckIsDiamondLevel() = 0;
  virtual void CheckIsGoldCoinLevel() = 0;
  virtual bool CurIsDiamondLevel() = 0;
  virtual bool CurIsGoldCoinLevel() = 0;
  virtual bool RewardAlreadyGot(int levelIndex) = 0;
  virtual void RecordAlGetDiamond() = 0;
  virtual void RecordAlGetGoldCoin() = 0;
  virtual bool CurIsMaskLevel() = 0;
  virtual bool CurIsBlindlessModel() = 0;
  virtual std::vector<int> CurShinmingColorIds() = 0;
  // Extra tubes of the last row: add-tube booster used here, replayed level with extra tubes.
  virtual int ExtraTubesInLastRow() = 0;

  // Moves, time and tips.
  virtual void StepOperate(int delta) = 0;
  virtual void AddStepNoItem() = 0;
  virtual void StopTimeLevelCount() = 0;
  virtual std::string GetComLevelFlg() = 0;
  // The board is complete and its end sequence is over: the level is passed
  // (reward, next index, record saved) and names the settle screen of its
  // mode, which the board then opens; empty for none.
  virtual std::string LevelComplete() = 0;
  virtual bool IsOpenQuickPassLv() = 0;
  virtual bool StartQuickPass() = 0;
  virtual void SetStartQuickPass(bool on) = 0;

  // The undo recorder: applies the pour to the board record, then appends its step.
  virtual void RecodeCupStep(int from, int to, int count, int colorId, int pourType, int flag) = 0;
  virtual const std::vector<std::string>& CupStepRecords() = 0;
  virtual void ClearCupStepRecords() = 0;

  // Endless and lipstick modes.
  virtual bool EndlessInModelState() = 0;
  virtual bool EndlessCheckIsNeedRefreshDoub() = 0;
  virtual std::string EndlessGetNextLevelData() = 0;
  virtual int EndlessCupWaterNum() = 0;
  virtual std::vector<int> EndlessCups() = 0;
  virtual void EndlessSaveCurLevelCups() = 0;
  virtual void EndlessAddComCupNum(int n) = 0;
  // The board's re-deal marks the endless factory as re-ranking; the play
  // screen clears the mark when its re-rank effect ends.
  virtual void EndlessSetReRanking(bool on) = 0;
  // The next delivered endless board hides its layers.
  virtual bool EndlessNextIsMaskModel() = 0;
  // An endless tube was inserted after tubeIndex: the undo steps from
  // fromRecord on move their tube indices above it up by one.
  virtual void StepCorrect(int fromRecord, int tubeIndex) = 0;
  virtual void LipstickSaveCurLevelCups() = 0;
  virtual bool LipstickIsInModelState() = 0;

  // The hub's pool of board objects and the UI root the pieces return to.
  virtual void Spawn(const std::string& path, std::function<void(engine::GameObject*)> done) = 0;
  virtual void UnSpawn(engine::GameObject* go) = 0;
  virtual engine::RectTransform* UIRootRect() = 0;
};

GameFramework::Seam<IBoardLevelServices>& BoardLevelServices();

}  // namespace Tolvane
