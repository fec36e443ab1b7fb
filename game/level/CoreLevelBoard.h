#pragma once
// A board without views: the level loader's steps over the board record,
// pours by the game's rule, and what the boosters do to tubes. Level control
// is exercised and measured on it without the board's views; the game itself,
// headless or in a window, always plays on the views (CupCtrlBoard).

#include <string>
#include <vector>

#include "game/level/ILevelBoard.h"
#include "game/level/LevelBoardHost.h"

namespace Tolvane {

class CoreLevelBoard : public ILevelBoard {
 public:
  CoreLevelBoard();
  ~CoreLevelBoard() override;

  // LevelLoader.LoadLevelCups: InitLevel, the mode's reorder and colours,
  // the special-level checks, then the tubes. False when the hub has no row.
  bool LoadLevel();
  // Builds tubes from plain tube strings (colour ids joined by "/", "#" empty).
  void BuildTubes(const std::vector<std::string>& waters, int capacity);
  // A player's pour: true when the board accepted it.
  bool Pour(int from, int to);
  // The first pour the game's rule allows, in index order (tap pours not included).
  bool CanPour(int from, int to, int* count = nullptr) const;

  LevelDataRecoder& Recoder() override { return recoder_; }
  int CupCount() override { return static_cast<int>(capacities_.size()); }
  int CurCupWaterNum() override { return capacity_; }
  int CupWaterNum(int tube) override;
  bool WaitGetCupReward() override { return waitGetCupReward_; }
  void SetWaitGetCupReward(bool wait) override { waitGetCupReward_ = wait; }
  void SetCheckDrag(bool on) override { isCheckDrag = on; }
  bool CheckWaterOperateIsOver() override { return CupCount() > 0; }
  bool CheckAllCupIsIdel() override { return true; }
  bool HasInComingCups() override { return false; }
  void GetCurCupDatas(CupDatas& out) override;
  std::vector<std::string> GetCurCupStrA() override;
  bool GetNextStep(int& from, int& to) override;
  void CancelSelection() override {}
  void TakeBackPour(int, int, int, int, bool) override {}
  bool CheckCupIsCom(int tube) override;
  void SetTipMarks(int from, int to) override;
  void SetTapState() override { tapLook = true; }
  void SetRecodeIndex(int tube, int index) override;
  void RefreshData(int, const std::vector<int>&) override {}
  void RevocCup(int tube) override;
  void ResetCup(int) override {}
  void AddEmptyCup() override;
  void PlayRearrAnim() override { rearrAnim = true; }
  void ResetAllCups_Endless() override;
  void ClearInComingCups() override {}  // tubes are replaced at once here
  void StopAnim() override { rearrAnim = false; }
  void AddCupPushSpRatio(int ratio) override { pushSpRatio = ratio; }
  void ResetCupPushSpRatio() override { pushSpRatio = 1; }
  void SetLastLevelModel(LevelModelType mode) override { lastLevelModel = mode; }

  bool isCheckDrag = true;
  bool rearrAnim = false;
  bool tapLook = false;
  int pushSpRatio = 1;
  LevelModelType lastLevelModel = LevelModelType::None;
  int tipFrom = -1, tipTo = -1;
  std::vector<int> recodeIndex;

 private:
  bool IsFull(int tube) const;
  LevelBoardHost host_;
  LevelDataRecoder recoder_;
  int capacity_ = 4;
  std::vector<int> capacities_;
  bool waitGetCupReward_ = false;
};

}  // namespace Tolvane
