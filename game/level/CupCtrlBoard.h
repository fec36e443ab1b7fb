/*
 * Declares one shared board object that stands between level control and whichever view controls
 * are alive at the moment of a call.
 */
#pragma once
// The board with its views (CupCtrl and its tube controls, or in the stick
// mode its sticks) as level control drives it.

#include "game/level/ILevelBoard.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

class CupCtrlBoard : public ILevelBoard {
 public:
  static CupCtrlBoard& Instance();

  // The reference may be to the spare record when no live one exists, so it is better fetched
  // again than kept across loads.
  LevelDataRecoder& Recoder() override;
  int CupCount() override;
  int CurCupWaterNum() override;
  int CupWaterNum(int tube) override;
  bool WaitGetCupReward() override;
  void SetWaitGetCupReward(bool wait) override;
  void SetCheckDrag(bool on) override;
  bool CheckWaterOperateIsOver() override;
  bool CheckAllCupIsIdel() override;
  bool HasInComingCups() override;
  void GetCurCupDatas(CupDatas& out) override;
  std::vector<std::string> GetCurCupStrA() override;
  // Writes from and to only when it returns true.
  bool GetNextStep(int& from, int& to) override;
  void CancelSelection() override;
  void TakeBackPour(int source, int target, int count, int colour, bool onTop) override;
  bool CheckCupIsCom(int tube) override;
  void SetTipMarks(int from, int to) override;
  void SetRecodeIndex(int tube, int index) override;
  void RefreshData(int tube, const std::vector<int>& column) override;
  void RevocCup(int tube) override;
  void ResetCup(int tube) override;
  void SetTapState() override;
  // Asks the pool for an object; the tube or stick is laid when the pool calls back.
  void AddEmptyCup() override;
  void PlayRearrAnim() override;
  void ResetAllCups_Endless() override;
  void ClearInComingCups() override;
  void StopAnim() override;
  void AddCupPushSpRatio(int ratio) override;
  void ResetCupPushSpRatio() override;
  void SetLastLevelModel(LevelModelType mode) override;

 private:
  // Static because it runs as a pool callback; it finds the board through the shared instance.
  static void LayAddedCup(engine::GameObject* go);
  LevelDataRecoder spare_;
};

}  // namespace Tolvane
