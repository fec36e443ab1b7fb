/*
 * Declares the adapter through which board code reaches the level side. Its methods override
 * IBoardLevelServices, so the board can depend on that interface alone and needs no header of the
 * hub. The calls run from the current mode and level row through moves and completion to the cup
 * step records, endless and lipstick play, and the spawning of objects. The class declares no
 * fields of its own.
 */
#pragma once
// The board's questions to level control, answered by the hub, its modes
// and the undo booster.

#include "game/board/services/BoardLevelServices.h"

namespace Tolvane {

class LevelBoardServices : public IBoardLevelServices {
 public:
  LevelModelType CurModel() override;
  const LevelConfig* CurLevelRow() override;
  int CurModelLevelIndex() override;
  void InitLevel() override;
  bool LevelLoadCom() override;
  void SetLevelLoadCom(bool on) override;
  bool NormalHaveRecord() override;
  void ClearNormalHaveRecord() override;
  std::vector<std::string> NormalLevelDataStr() override;
  std::vector<std::string> LipstickLevelDataStr() override;
  // Takes the list by non-const reference, so the mixing happens in the caller's own vector; pass
  // a copy if the unmixed data is still needed.
  void LevelDataMix(std::vector<std::string>& waters) override;
  int LevelColorMix(int colorId) override;
  void IsShinmingLevel(const std::vector<std::string>& waters) override;
  void CheckIsDiamondLevel() override;
  void CheckIsGoldCoinLevel() override;
  bool CurIsDiamondLevel() override;
  bool CurIsGoldCoinLevel() override;
  bool RewardAlreadyGot(int levelIndex) override;
  void RecordAlGetDiamond() override;
  void RecordAlGetGoldCoin() override;
  bool CurIsMaskLevel() override;
  bool CurIsBlindlessModel() override;
  std::vector<int> CurShinmingColorIds() override;
  int ExtraTubesInLastRow() override;
  void StepOperate(int delta) override;
  void AddStepNoItem() override;
  void StopTimeLevelCount() override;
  std::string GetComLevelFlg() override;
  std::string LevelComplete() override;
  bool IsOpenQuickPassLv() override;
  bool StartQuickPass() override;
  void SetStartQuickPass(bool on) override;
  void RecodeCupStep(int from, int to, int count, int colorId, int pourType, int flag) override;
  // Hands out a reference, so a caller that needs the records after ClearCupStepRecords has to
  // copy them first.
  const std::vector<std::string>& CupStepRecords() override;
  void ClearCupStepRecords() override;
  // Endless play through its front, and the lipstick mode.
  bool EndlessInModelState() override;
  bool EndlessCheckIsNeedRefreshDoub() override;
  std::string EndlessGetNextLevelData() override;
  int EndlessCupWaterNum() override;
  std::vector<int> EndlessCups() override;
  void EndlessSaveCurLevelCups() override;
  void EndlessAddComCupNum(int n) override;
  void EndlessSetReRanking(bool on) override;
  bool EndlessNextIsMaskModel() override;
  void StepCorrect(int fromRecord, int tubeIndex) override;
  void LipstickSaveCurLevelCups() override;
  bool LipstickIsInModelState() override;
  // The object comes through the callback, not as a return value, so code that needs it belongs
  // inside done.
  void Spawn(const std::string& path, std::function<void(engine::GameObject*)> done) override;
  void UnSpawn(engine::GameObject* go) override;
  engine::RectTransform* UIRootRect() override;
};

}  // namespace Tolvane
