#include "game/board/control/CupItemControl.h"

#include <random>

#include "framework/CLog.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/pour/PushWaterStrategyBase.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/tube/CupStateCtrl.h"
#include "game/board/water/WaterItemCtrl.h"

namespace Tolvane {

CupItemControl::CupItemControl() = default;
CupItemControl::~CupItemControl() { RecycleCups(); }

void CupItemControl::ResetAllCups() {
  if (!cupItemCtrls.empty()) {
    auto& board = CupCtrl::Instance();
    board.levelDataRecoder->Restart();
    BoardLevelServices()->ClearCupStepRecords();
    for (auto& c : cupItemCtrls)
      if (c) c->ResetCup(false, true);
    CurSelectCupItem = nullptr;
  }
}

void CupItemControl::RecycleCups() {
  if (cupItemCtrls.empty()) return;
  GameFramework::CLog::Log("回收所有试管");
  auto list = std::move(cupItemCtrls);
  cupItemCtrls.clear();
  CurSelectCupItem = nullptr;
  CurEnterCupItem = nullptr;
  for (auto& c : list)
    if (c) c->Recycle();
}

int CupItemControl::GetCurComFillCup() const {
  int n = 0;
  for (auto& c : cupItemCtrls)
    if (c && c->cupItemData.isFillCom) ++n;
  return n;
}

bool CupItemControl::CheckWaterOperateIsOver() const {
  if (cupItemCtrls.empty()) return false;
  for (auto& c : cupItemCtrls)
    if (!c || !c->cupStateCtrl || !c->cupStateCtrl->CheckWaterOperateIsOver()) return false;
  return true;
}

bool CupItemControl::CheckAllCupIsIdel() const {
  if (BoardScreenServices()->GuideIsAniming()) return true;
  for (auto& c : cupItemCtrls)
    if (!c || !c->cupStateCtrl || !c->cupStateCtrl->CurCupIsIdelState()) return false;
  return true;
}

bool CupItemControl::CheckHaveEmptyCup() const {
  if (cupItemCtrls.empty()) return true;
  for (auto& c : cupItemCtrls)
    if (c && c->IsEmptyCup()) return true;
  return false;
}

bool CupItemControl::CheckAllCupIsInInitPos() const {
  for (auto& c : cupItemCtrls)
    if (!c || !c->cupStateCtrl || !c->cupStateCtrl->CurCupIsInitPos()) return false;
  return true;
}

CupItemCtrl* CupItemControl::GetCupItemCtrlByIndex(int index) const {
  for (auto& c : cupItemCtrls)
    if (c && c->cupItemData.index == index) return c.get();
  return nullptr;
}

std::vector<std::string> CupItemControl::GetCurCupStrA() const {
  std::vector<std::string> out;
  out.reserve(cupItemCtrls.size());
  for (auto& c : cupItemCtrls) out.push_back(c && c->waterItemCtrl ? c->waterItemCtrl->GetWaterInfoStr(true) : "");
  return out;
}

void CupItemControl::GetCurCupDatas(std::vector<std::vector<int>>& dest) const {
  for (auto& c : cupItemCtrls) {
    std::vector<int> list;
    if (c && c->waterItemCtrl) c->waterItemCtrl->GetWaterInfoList(list);
    dest.push_back(std::move(list));
  }
}

std::unique_ptr<StepTempClass> CupItemControl::GetNextStep(bool& found) const {
  found = false;
  for (std::size_t i = 0; i < cupItemCtrls.size(); ++i) {
    auto* s = cupItemCtrls[i].get();
    if (!s || !s->pushWaterStrategy) continue;
    for (std::size_t j = 0; j < cupItemCtrls.size(); ++j) {
      if (i == j || !cupItemCtrls[j]) continue;
      if (s->pushWaterStrategy->CheckIsCanPushTo(cupItemCtrls[j].get())) {
        found = true;
        return std::make_unique<StepTempClass>(static_cast<int>(i), static_cast<int>(j));
      }
    }
  }
  return nullptr;
}

void CupItemControl::RefreshCupState() {
  for (auto& c : cupItemCtrls) {
    if (!c || !c->cupStateCtrl || !c->cupStateCtrl->CurCupIsIdelState()) continue;
    if (!c->haveComAnimOver) c->CheckCupIsCom(false);
    if (c->waterItemCtrl && c->waterItemCtrl->waterOpAccessor) c->waterItemCtrl->waterOpAccessor->GetPareOperateColorID(true);
  }
}

void CupItemControl::RandomDiamondCup(bool checkGot) {
  auto& hub = BoardLevelServices().Get();
  if (!hub.CurIsDiamondLevel() && !hub.CurIsGoldCoinLevel()) return;
  bool open = !(checkGot && hub.RewardAlreadyGot(hub.CurModelLevelIndex()));
  auto& board = CupCtrl::Instance();
  board.waitGetCupReward = open;
  if (cupItemCtrls.empty()) return;
  const int need = board.levelLoader->curNeedComCups;
  // No reward tube when no tube can be completed.
  if (need <= 0) {
    for (auto& c : cupItemCtrls)
      if (c) c->SetDiamond(false);
    return;
  }
  static std::mt19937 rng(std::random_device{}());
  const int k = std::uniform_int_distribution<int>(0, need - 1)(rng);
  for (std::size_t i = 0; i < cupItemCtrls.size(); ++i)
    if (cupItemCtrls[i]) cupItemCtrls[i]->SetDiamond(open && static_cast<int>(i) == k);
}

void CupItemControl::SetAudioSpRatio(float ratio) {
  for (auto& c : cupItemCtrls)
    if (c) c->SetAudioSpRatio(ratio);
}

void CupItemControl::PauseAllWaterAudio(bool keep) {
  for (auto& c : cupItemCtrls)
    if (c) c->CloseReceiveWaterAudio(!keep);
}

void CupItemControl::ContinueAllWaterAudio() {
  for (auto& c : cupItemCtrls) {
    if (!c) continue;
    c->ContinuePlayPauseWaterAudio();
    GameFramework::CLog::Log("继续播放倒水音效!!!");
  }
}

void CupItemControl::StopAnim() {
  for (auto& c : cupItemCtrls)
    if (c) c->StopAnim();
}

void CupItemControl::RefreshBlindlessModel() {
  for (auto& c : cupItemCtrls)
    if (c) c->RefreshBlindlessModel();
}

}  // namespace Tolvane
