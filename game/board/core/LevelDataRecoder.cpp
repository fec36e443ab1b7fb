/*
 * Keeps the logical content of each tube as a list of colours, bottom layer first, and plays pours
 * forward and backward on it. A pour changes the lists and then checks for a quick pass or a
 * finished level, while the host object answers questions about the mode and receives the results.
 * A second copy holds the starting board for Restart, which may instead rebuild it by undoing the
 * saved steps. Many calls do nothing while the host reports recording as disabled.
 */
#include "game/board/core/LevelDataRecoder.h"

#include <algorithm>

#include "game/board/core/BoardLog.h"
#include "game/board/core/CupStepRecord.h"
#include "game/board/core/BoardText.h"

namespace Tolvane {

namespace {
BoardRecordHost& DefaultHost() {
  // One default host is shared by all recorders that were given none, so host_ is not null and is
  // used without checks.
  static BoardRecordHost host;
  return host;
}

// Lists with no layer or a single layer count as one colour; callers that need a filled tube test
// the size as well.
bool OneColour(const std::vector<int>& layers) {
  for (std::size_t i = 1; i < layers.size(); ++i) {
    if (layers[i] != layers[i - 1]) return false;
  }
  return true;
}
}  // namespace

LevelDataRecoder::LevelDataRecoder(BoardRecordHost* host) : host_(host ? host : &DefaultHost()) {}

void LevelDataRecoder::SetHost(BoardRecordHost* host) { host_ = host ? host : &DefaultHost(); }

bool LevelDataRecoder::IsRecordDisabled() const { return host_->IsRecordDisabled(); }
int LevelDataRecoder::Capacity() const { return host_->LevelCapacity(); }
bool LevelDataRecoder::IsEndlessTime() const { return host_->IsEndlessTimeMode(); }

// Asking for a tube past the end creates it and any before it as empty lists. Callers must rule
// out negative indices first. Growth can move the lists, so a reference or pointer from an earlier
// call must not be kept across it.
std::vector<int>& LevelDataRecoder::EnsureList(int tube) {
  if (static_cast<std::size_t>(tube) >= curCupDatas_.size()) curCupDatas_.resize(static_cast<std::size_t>(tube) + 1);
  return curCupDatas_[static_cast<std::size_t>(tube)];
}

void LevelDataRecoder::ClearCupDatas() {
  if (IsRecordDisabled()) return;
  // Once set, the finished flag survives later pours, so it has to be dropped here before another
  // board is loaded.
  levelCom_ = false;
  curCupDatas_.clear();
}

void LevelDataRecoder::AddCupData(int tube) {
  if (IsRecordDisabled() || tube < 0) return;
  EnsureList(tube).clear();
}

void LevelDataRecoder::AddCupData(int tube, int slot, int colorId) {
  if (IsRecordDisabled() || tube < 0 || slot < 0) return;
  auto& list = EnsureList(tube);
  // Slots skipped on the way are filled with 0: writing slot 2 of an empty tube gives two zeros
  // and then the colour.
  if (static_cast<std::size_t>(slot) >= list.size()) list.resize(static_cast<std::size_t>(slot) + 1, 0);
  list[static_cast<std::size_t>(slot)] = colorId;
}

void LevelDataRecoder::ClearCupData(int tube) {
  if (IsRecordDisabled() || tube < 0) return;
  EnsureList(tube).clear();
}

void LevelDataRecoder::RefreshCupData(int tube, const std::string& text) {
  if (IsRecordDisabled() || tube < 0) return;
  auto& list = EnsureList(tube);
  list.clear();
  if (text.empty() || text == "#") return;
  for (auto part : BoardText::SplitText(text, '/')) {
    int value = 0;
    // Unreadable parts are dropped and the layers above move down, so "3/x/5" gives the list 3, 5.
    if (BoardText::TryParseInt(part, value)) list.push_back(value);
  }
}

void LevelDataRecoder::InsertCupData(int tube, const std::string& text) {
  if (IsRecordDisabled() || tube < 0) return;
  // An index past the end appends one tube and is corrected to its real position, so no empty
  // tubes appear in between. With 5 tubes, inserting at 9 fills index 5.
  if (static_cast<std::size_t>(tube) >= curCupDatas_.size()) {
    curCupDatas_.emplace_back();
    tube = static_cast<int>(curCupDatas_.size()) - 1;
  } else {
    curCupDatas_.insert(curCupDatas_.begin() + tube, std::vector<int>{});
  }
  RefreshCupData(tube, text);
}

void LevelDataRecoder::RemoveCupData(int tube) {
  if (IsRecordDisabled() || tube < 0) return;
  if (static_cast<std::size_t>(tube) < curCupDatas_.size()) curCupDatas_.erase(curCupDatas_.begin() + tube);
}

void LevelDataRecoder::RecordOriginLevelDatas(bool fromCurrent) {
  // With fromCurrent false nothing is recorded and an earlier start stays in place.
  if (IsRecordDisabled() || !fromCurrent) return;
  CopyCupDatas(&originCupDatas_, curCupDatas_);
  hasOrigin_ = true;
}

void LevelDataRecoder::CopyLevelDatas(CupDatas& dest) const {
  if (IsRecordDisabled()) return;
  CopyCupDatas(&dest, curCupDatas_);
}

void LevelDataRecoder::UpdateLevelDatas(const CupDatas& src) {
  if (IsRecordDisabled()) return;
  CopyCupDatas(&curCupDatas_, src);
}

void LevelDataRecoder::CopyCupDatas(CupDatas* dest, const CupDatas& src) {
  // Assigning a vector from its own range is not allowed, so copying a board onto itself is
  // skipped.
  if (!dest || dest == &src) return;
  dest->assign(src.begin(), src.end());
}

// Even a plain query goes through EnsureList, so asking about an unknown tube adds it as empty.
// The pointer is null only for a negative index or while recording is disabled.
std::vector<int>* LevelDataRecoder::GetCupData(int tube) {
  if (IsRecordDisabled() || tube < 0) return nullptr;
  return &EnsureList(tube);
}

int LevelDataRecoder::GetCurWaterNum(int tube) {
  auto* list = GetCupData(tube);
  return list ? static_cast<int>(list->size()) : 0;
}

bool LevelDataRecoder::CheckIsPure(int tube) {
  auto* list = GetCupData(tube);
  return list && OneColour(*list);
}

// Counts the equal layers at the end being poured from and lists their positions in pouring order.
// For the list 2, 3, 3 the top gives 2 with positions 2 and 1, and the bottom gives 1 with
// position 0.
int LevelDataRecoder::CurCanPushNum(int tube, bool fromTop, std::vector<int>* indices) {
  if (indices) indices->clear();
  auto* list = GetCupData(tube);
  if (!list || list->empty()) return 0;
  const int n = static_cast<int>(list->size());
  const int start = fromTop ? n - 1 : 0;
  const int stepBy = fromTop ? -1 : 1;
  const int colour = (*list)[static_cast<std::size_t>(start)];
  int run = 0;
  for (int i = start; i >= 0 && i < n && (*list)[static_cast<std::size_t>(i)] == colour; i += stepBy) {
    if (indices) indices->push_back(i);
    ++run;
  }
  return run;
}

int LevelDataRecoder::GetPareOperateColorID(int tube, bool fromTop, std::vector<int>* indices) {
  // Called only to fill indices; its count is not needed. An empty or unavailable tube clears them
  // and leads to the return value 0.
  CurCanPushNum(tube, fromTop, indices);
  auto* list = GetCupData(tube);
  if (!list || list->empty()) return 0;
  return fromTop ? list->back() : list->front();
}

// Writes the form that RefreshCupData reads, with "#" for an empty tube, so the two must stay in
// step. Unlike most methods here it also answers while recording is disabled.
std::string LevelDataRecoder::GetCupDataStr(int tube) {
  if (tube < 0) return "#";
  const auto& list = EnsureList(tube);
  if (list.empty()) return "#";
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) text += '/';
    text += std::to_string(list[i]);
  }
  return text;
}

bool LevelDataRecoder::IsCupFillCom(const CupItemData& tube) {
  auto* list = GetCupData(tube.index);
  if (!list || list->empty()) return false;
  // In endless time each tube has its own capacity; elsewhere the level sets one for all.
  const int capacity = IsEndlessTime() ? tube.waterNum : Capacity();
  return static_cast<int>(list->size()) == capacity && OneColour(*list);
}

bool LevelDataRecoder::RefreshCupState(const std::vector<int>& layers) const {
  if (IsRecordDisabled()) return false;
  return !layers.empty() && static_cast<int>(layers.size()) == Capacity() && OneColour(layers);
}

// Does nothing for an unknown or empty tube, so removing more layers than a tube holds has no
// effect beyond emptying it.
void LevelDataRecoder::RemoveWaterLayer(int tube, bool fromTop) {
  if (tube < 0 || static_cast<std::size_t>(tube) >= curCupDatas_.size()) return;
  auto& list = curCupDatas_[static_cast<std::size_t>(tube)];
  if (list.empty()) return;
  if (fromTop) {
    list.pop_back();
  } else {
    list.erase(list.begin());
  }
}

void LevelDataRecoder::AddWaterLayer(int tube, int colorId) {
  if (tube < 0 || static_cast<std::size_t>(tube) >= curCupDatas_.size()) return;
  curCupDatas_[static_cast<std::size_t>(tube)].push_back(colorId);
}

int LevelDataRecoder::RecodeCupStep(std::vector<std::string>& steps, const CupStepRecord& step) {
  // The board is changed before the step is appended. The returned index is the position of the
  // new step in steps.
  PushWater(step.from, step.to, step.count, step.colorId, step.pourType);
  steps.push_back(step.ToString());
  return static_cast<int>(steps.size()) - 1;
}

void LevelDataRecoder::PushWater(int from, int to, int count, int colorId, int pourType) {
  if (IsRecordDisabled()) return;
  // A tap pour drains the source from the bottom, other pours from the top; the target receives
  // its layers on top either way. Tapping two layers of 3 from 3, 3, 5 into a tube holding 3
  // leaves 5 and 3, 3, 3.
  const bool fromTop = pourType != static_cast<int>(PushWaterType::TapPush);
  for (int i = 0; i < count; ++i) {
    RemoveWaterLayer(from, fromTop);
    AddWaterLayer(to, colorId);
  }
  CheckAfterOperate(to);
}

// Mirrors PushWater: layers leave the target's top and return to the end of the source they came
// from, the bottom for a tap pour. Pass refresh as false when undoing several steps, so that
// boards in between cannot start a quick pass or finish the level.
void LevelDataRecoder::RevocaWater(int from, int to, int count, int colorId, int pourType, bool refresh) {
  if (IsRecordDisabled()) return;
  const bool tap = pourType == static_cast<int>(PushWaterType::TapPush);
  for (int i = 0; i < count; ++i) {
    RemoveWaterLayer(to, true);
    if (from < 0 || static_cast<std::size_t>(from) >= curCupDatas_.size()) continue;
    auto& source = curCupDatas_[static_cast<std::size_t>(from)];
    if (tap) {
      source.insert(source.begin(), colorId);
    } else {
      source.push_back(colorId);
    }
  }
  if (refresh) CheckAfterOperate(from);
}

bool LevelDataRecoder::TryQuickPass() {
  // CheckCanPassLevelCom starts the quick pass when it succeeds, so it must come last, after the
  // tests that the level allows one and that none is running.
  return host_->IsOpenQuickPassLv() && !host_->StartQuickPass() && CheckCanPassLevelCom();
}

void LevelDataRecoder::CheckAfterOperate(int tube) {
  // When a quick pass has just started, the finished flag is not recalculated and no last tube is
  // reported for this pour.
  if (TryQuickPass()) return;
  RefreshLevelCom();
  if (levelCom_) host_->SetLastComCupItemIndex(tube);
}

void LevelDataRecoder::RefreshCupState(CupItemData& tube) {
  if (IsRecordDisabled()) return;
  const auto& list = EnsureList(tube.index);
  const int capacity = IsEndlessTime() ? tube.waterNum : Capacity();
  if (list.empty()) {
    // An empty tube counts as complete but not as filled. SyncCupData skips it for that reason
    // unless forced.
    tube.isCom = true;
    tube.isFillCom = false;
  } else if (static_cast<int>(list.size()) != capacity || !OneColour(list)) {
    tube.isCom = false;
    tube.isFillCom = false;
  } else {
    tube.isCom = true;
    tube.isFillCom = true;
    // Runs on each refresh of a filled tube, not just the first, so the host may hear of the same
    // tube repeatedly.
    host_->OnCupFilled(tube.index);
  }
}

bool LevelDataRecoder::CheckCanPassLevelCom() {
  if (IsRecordDisabled() || IsEndlessTime() || host_->CurLevelIndex() == 1) return false;
  int mixed = 0;
  for (const auto& list : curCupDatas_) {
    // Only tubes with two or more colours count. A tube that is part full with one colour does
    // not, and a single mixed tube still allows the quick pass: 3, 3 beside 3, 5 starts it.
    if (list.size() >= 2 && !OneColour(list)) ++mixed;
  }
  if (mixed > 1) return false;
  host_->SetStartQuickPass(true);
  host_->OnQuickPassStarted();
  return true;
}

void LevelDataRecoder::RefreshLevelCom() {
  if (IsRecordDisabled() || IsEndlessTime()) {
    levelCom_ = false;
    return;
  }
  // A finished level stays finished and is not examined again, so the reward state below is no
  // longer updated either.
  if (levelCom_) return;
  const int capacity = Capacity();
  const bool rewards = host_->IsRewardTubeLevel();
  for (std::size_t i = 0; i < curCupDatas_.size(); ++i) {
    const auto& list = curCupDatas_[i];
    const int tube = static_cast<int>(i);
    if (rewards) {
      if (host_->IsRewardCup(tube) && list.empty()) {
        host_->SetWaitGetCupReward(false);
        BoardLog::Info("CheckLevelCom:空试管" + std::string("False"));
      } else {
        host_->SetWaitGetCupReward(!list.empty() && static_cast<int>(list.size()) == capacity && OneColour(list));
      }
    }
    // Empty tubes do not hold the level back; every other tube must be full and of one colour. The
    // first that is not ends the scan, so the tubes after it are not visited.
    if (list.empty()) continue;
    if (static_cast<int>(list.size()) != capacity || !OneColour(list)) {
      levelCom_ = false;
      return;
    }
  }
  levelCom_ = true;
}

void LevelDataRecoder::Restart() {
  if (IsRecordDisabled()) return;
  // Outside lipstick mode and resumed levels the recorded start is simply copied back. Otherwise
  // the start is worked out from the current board and its saved steps.
  if (!host_->IsLipstickModeActive() && !host_->IsNormalResumed()) {
    // Without a recorded start there is nothing to return to.
    if (hasOrigin_) CopyCupDatas(&curCupDatas_, originCupDatas_);
    return;
  }
  ReadAllCupStep_Datas();
  // Must follow the undoing above, since the board it leaves behind becomes the new recorded
  // start.
  CopyCupDatas(&originCupDatas_, curCupDatas_);
  hasOrigin_ = true;
  BoardLog::Info("Restart:撤回所有！！！");
}

void LevelDataRecoder::ReadAllCupStep_Datas() {
  const auto* steps = host_->CupStepRecords();
  if (!steps) return;
  // Newest step first, because the layers of an older pour lie on top again only after the later
  // pours are undone.
  for (auto it = steps->rbegin(); it != steps->rend(); ++it) {
    CupStepRecord step;
    CupStepRecord::Error error;
    // Passing the current number of tubes makes sure that both indices of an accepted step exist
    // in curCupDatas_. On a refusal the steps undone so far stay undone.
    if (!CupStepRecord::TryParse(*it, static_cast<int>(curCupDatas_.size()), step, &error)) {
      BoardLog::Error(error.Message());
      return;
    }
    // A record that does not match the board (the target does not hold the
    // poured layers on top) would invent or destroy water: stop as for a bad count.
    const auto& target = curCupDatas_[static_cast<std::size_t>(step.to)];
    // The size test comes first and guards the loop, whose index would otherwise wrap below zero.
    // A count of 0 matches trivially.
    bool matches = static_cast<int>(target.size()) >= step.count;
    for (int k = 0; matches && k < step.count; ++k) {
      matches = target[target.size() - 1 - static_cast<std::size_t>(k)] == step.colorId;
    }
    if (!matches) {
      BoardLog::Error(CupStepRecord::Error{CupStepRecord::Field::Count, std::to_string(step.count)}.Message());
      return;
    }
    RevocaWater(step.from, step.to, step.count, step.colorId, step.pourType, false);
  }
}

void LevelDataRecoder::SyncCupData(const CupItemData& tube, bool force,
                                   const std::function<void(const std::vector<int>&)>& sync) {
  if (IsRecordDisabled() || tube.index < 0) return;
  // Relies on the isCom value left by the last RefreshCupState for this tube; force hands over
  // complete tubes as well.
  if (tube.isCom && !force) return;
  BoardLog::Info("同步试管" + std::to_string(tube.index));
  if (sync) sync(EnsureList(tube.index));
}

void LevelDataRecoder::SyncCupDataToList(const CupItemData& tube, const std::vector<int>& filledColours) {
  if (tube.index < 0) return;
  // The reverse direction of SyncCupData: the given colours replace the recorded list, also while
  // recording is disabled.
  auto& list = EnsureList(tube.index);
  list.clear();
  BoardLog::Info("同步试管" + std::to_string(tube.index));
  list.insert(list.end(), filledColours.begin(), filledColours.end());
}

std::optional<int> LevelDataRecoder::RandomClickTwoCup(const std::vector<int>& tubeWaterNums, bool tubeLifted,
                                                       const std::function<int(int)>& randomBelow) {
  std::vector<int> empty;
  std::vector<int> open;
  const std::size_t count = std::min(tubeWaterNums.size(), curCupDatas_.size());
  for (std::size_t i = 0; i < count; ++i) {
    const auto& list = curCupDatas_[i];
    if (list.empty()) {
      empty.push_back(static_cast<int>(i));
    } else if (!OneColour(list) || static_cast<int>(list.size()) != tubeWaterNums[i]) {
      open.push_back(static_cast<int>(i));
    }
  }
  if (open.size() < 2 || !randomBelow) return std::nullopt;
  auto pick = [&](std::vector<int>& from) {
    // The clamp keeps the index within the list even if randomBelow returns a value outside its
    // range.
    const int at = std::clamp(randomBelow(static_cast<int>(from.size())), 0, static_cast<int>(from.size()) - 1);
    const int chosen = from[static_cast<std::size_t>(at)];
    // Removing the chosen tube keeps source and target different when both are drawn from open.
    from.erase(from.begin() + at);
    return chosen;
  };
  const int source = pick(open);
  // An empty tube is preferred as target. Without one, a second open tube is certain to exist,
  // because fewer than two returned earlier.
  const int target = empty.empty() ? pick(open) : pick(empty);
  // Each call yields a single tap: the source while no tube is lifted, the target once one is.
  // Both are drawn afresh each time, so the target is not tied to the source an earlier call
  // chose.
  const int tapped = tubeLifted ? target : source;
  BoardLog::Info("RandomClickTwoCup：" + std::to_string(tapped));
  return tapped;
}

}  // namespace Tolvane
