#pragma once
// The tube controllers of the board in index order and the operations over
// all of them. In the stick mode the whole-board questions (finished, idle,
// empty, colours, completed count) are the stick board's to answer.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/board/core/IStep.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Tolvane {

class CupItemCtrl;

// A move between two tubes (the first possible pour).
class StepTempClass : public IStep {
 public:
  StepTempClass(int f, int t) : from_(f), to_(t) {}
  int from() const override { return from_; }
  void SetFrom(int v) override { from_ = v; }
  int to() const override { return to_; }
  void SetTo(int v) override { to_ = v; }

 private:
  int from_;
  int to_;
};

class CupItemControl {
 public:
  CupItemControl();
  ~CupItemControl();

  std::vector<std::unique_ptr<CupItemCtrl>> cupItemCtrls;
  CupItemCtrl* CurSelectCupItem = nullptr;
  CupItemCtrl* CurEnterCupItem = nullptr;
  bool isCheckDrag = false;
  // A reward tube of a diamond or gold-coin level is still to be collected.
  bool waitGetCupReward = false;
  // The lifted tube's height above its rest position (the sizing's CupUpH).
  float curCupUpH = 0.0f;

  void ResetAllCups();
  // The rearrange booster's re-deal (and the first step of an endless-time restart).
  void ResetAllCups_Endless();
  // Every tube shows the given colours (bottom first) and the record holds them.
  void ShowAndRecord(const std::vector<std::vector<int>>& colours);
  void RecycleCups();
  int GetCurComFillCup() const;
  bool CheckWaterOperateIsOver() const;
  bool CheckAllCupIsIdel() const;
  bool CheckHaveEmptyCup() const;
  bool CheckAllCupIsInInitPos() const;
  CupItemCtrl* GetCupItemCtrlByIndex(int index) const;
  std::vector<std::string> GetCurCupStrA() const;
  void GetCurCupDatas(std::vector<std::vector<int>>& dest) const;
  std::unique_ptr<StepTempClass> GetNextStep(bool& found) const;
  void RefreshCupState();
  void RandomDiamondCup(bool checkGot);
  void SetAudioSpRatio(float ratio);
  void PauseAllWaterAudio(bool keep);
  void ContinueAllWaterAudio();
  // Every tube's pour sound takes the stored sound volume.
  void SetAllWaterAudioVol();
  void StopAnim();
  void RefreshBlindlessModel();

  // Endless play: a new tube arrives at index, in parent at the sibling place.
  void LoadCupItemInEndless(engine::Transform* parent, engine::Vector2 pos, int index, int siblingIndex,
                            const std::string& tubeText);
  // Refits every tube to the rows after the endless board changed; the
  // position at freeIndex of the given row stays free and is returned.
  engine::Vector2 ResetCurCupSizeAndPos(engine::RectTransform* area, engine::RectTransform* row, int freeIndex,
                                        const std::vector<int>& rows);

 private:
  void OnEndlessCupLoaded(engine::GameObject* go);
  struct Arriving {
    engine::Ref<engine::Transform> parent;
    engine::Vector2 pos;
    int index = 0;
    int siblingIndex = 0;
    std::string text;
  };
  std::vector<Arriving> arriving_;
};

}  // namespace Tolvane
