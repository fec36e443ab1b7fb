#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/board/core/BoardRecordHost.h"
#include "game/board/core/CupItemData.h"
#include "game/board/core/CupStepRecord.h"

namespace Tolvane {

using CupDatas = std::vector<std::vector<int>>;

// The authoritative board: per tube the colour ids of its layers, bottom first.
// Pours and undos are applied here before anything is shown.
class LevelDataRecoder {
 public:
  explicit LevelDataRecoder(BoardRecordHost* host = nullptr);

  void SetHost(BoardRecordHost* host);
  bool IsRecordDisabled() const;

  // Building and resetting.
  void ClearCupDatas();
  void AddCupData(int tube);
  void AddCupData(int tube, int slot, int colorId);
  void ClearCupData(int tube);
  void RefreshCupData(int tube, const std::string& text);
  void InsertCupData(int tube, const std::string& text);
  void RemoveCupData(int tube);
  void RecordOriginLevelDatas(bool fromCurrent);
  void CopyLevelDatas(CupDatas& dest) const;
  void UpdateLevelDatas(const CupDatas& src);
  static void CopyCupDatas(CupDatas* dest, const CupDatas& src);

  // Reading.
  std::vector<int>* GetCupData(int tube);
  int GetCurWaterNum(int tube);
  bool CheckIsPure(int tube);
  int CurCanPushNum(int tube, bool fromTop, std::vector<int>* indices);
  int GetPareOperateColorID(int tube, bool fromTop, std::vector<int>* indices);
  std::string GetCupDataStr(int tube);
  bool IsCupFillCom(const CupItemData& tube);
  bool RefreshCupState(const std::vector<int>& layers) const;

  // Play.
  void PushWater(int from, int to, int count, int colorId, int pourType);
  // An accepted pour: applied here first, then its step text is appended to
  // the level's steps (the undo booster's list); returns the step's position.
  int RecodeCupStep(std::vector<std::string>& steps, const CupStepRecord& step);
  void RevocaWater(int from, int to, int count, int colorId, int pourType, bool refresh);
  void RefreshCupState(CupItemData& tube);
  bool CheckCanPassLevelCom();
  // The quick-pass test when quick pass is switched on and not yet running.
  bool TryQuickPass();
  void RefreshLevelCom();
  void Restart();
  void ReadAllCupStep_Datas();

  // Views follow the record; the sink redraws the tube's water column.
  void SyncCupData(const CupItemData& tube, bool force,
                   const std::function<void(const std::vector<int>&)>& sync);
  // The reverse: the colours of the tube's completely filled layer views.
  void SyncCupDataToList(const CupItemData& tube, const std::vector<int>& filledColours);

  // Testing aid: which tube a random player would tap now. tubeWaterNums holds
  // the capacity of every tube controller; randomBelow(n) picks in [0, n).
  std::optional<int> RandomClickTwoCup(const std::vector<int>& tubeWaterNums, bool tubeLifted,
                                       const std::function<int(int)>& randomBelow);

  const CupDatas& curCupDatas() const { return curCupDatas_; }
  const CupDatas& originCupDatas() const { return originCupDatas_; }
  bool hasOrigin() const { return hasOrigin_; }
  bool levelCom() const { return levelCom_; }

 private:
  std::vector<int>& EnsureList(int tube);
  void RemoveWaterLayer(int tube, bool fromTop);
  void AddWaterLayer(int tube, int colorId);
  void CheckAfterOperate(int tube);
  int Capacity() const;
  bool IsEndlessTime() const;

  BoardRecordHost* host_;
  CupDatas curCupDatas_;
  CupDatas originCupDatas_;
  bool hasOrigin_ = false;
  bool levelCom_ = false;
};

}  // namespace Tolvane
