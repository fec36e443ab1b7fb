/*
 * Plays a level on plain data, with the colours of every tube held by recoder_ and bottom layers
 * first in each column. LoadLevel puts the board on the hub, lets the hub reorder and recolour the
 * level's strings, and passes them to BuildTubes. From then on Pour checks a move with CanPour,
 * writes it to the record and reports steps and completion to the hub. The lists capacities_ and
 * recodeIndex run parallel to the record's tubes, so code that adds or removes a tube has to
 * change all three together.
 */
#include "game/level/CoreLevelBoard.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/board/core/BoardText.h"
#include "game/board/core/SavedBoardString.h"
#include "game/level/LevelControl.h"
#include "game/level/NormalLevelControl.h"
#include "game/level/boosters/MainFunProps.h"

namespace Tolvane {

// host_ is declared before recoder_ in the class, so it exists before its address is taken and
// outlives the recoder.
CoreLevelBoard::CoreLevelBoard() : recoder_(&host_) {}

CoreLevelBoard::~CoreLevelBoard() {
  auto* hub = LevelControl::I();
  // Another board may have taken over the hub meanwhile; its pointer must survive this destructor.
  if (hub->board == this) hub->board = nullptr;
}

bool CoreLevelBoard::LoadLevel() {
  auto* hub = LevelControl::I();
  // The hub keeps pointing here even when the load stops below for want of a row.
  hub->board = this;
  const LevelConfig* row = hub->curLevelConfig;
  if (!row) {
    GameFramework::CLog::Error("没有关卡配置，关卡不加载");
    return false;
  }
  hub->InitLevel();
  MainFunProps::Instance().OnLevelStart();
  // A copy, because the mix and the recolouring below rewrite the strings while the config row has
  // to stay as it is.
  std::vector<std::string> waters = row->waters;
  hub->LevelDataMix(waters);
  for (auto& w : waters) {
    if (w == "#" || w.empty()) continue;
    std::string mixed;
    for (auto part : BoardText::SplitText(w, '/')) {
      int id = 0;
      // Parts that are not numbers are dropped: "3/x/5" becomes the mapped 3 and the mapped 5,
      // joined by one slash.
      if (!BoardText::TryParseInt(part, id)) continue;
      if (!mixed.empty()) mixed += '/';
      mixed += std::to_string(hub->LevelColorMix(id));
    }
    // A tube with no readable part turns into an empty one rather than an empty string.
    w = mixed.empty() ? "#" : mixed;
  }
  // Called after the recolouring, so it sees the colour ids that are really played.
  hub->IsShinmingLevel(waters);
  hub->CheckIsDiamondLevel();
  hub->CheckIsGoldCoinLevel();
  BuildTubes(waters, row->cupWaterNum > 0 ? row->cupWaterNum : 4);
  // The add-tube booster's tube comes back on a restart of the same level.
  if (auto* add = MainFunProps::Instance().addCup.get(); add && add->UsedOnThisLevel()) AddEmptyCup();
  // Independent of the booster's tube above, so a level can start with two extra tubes. Both must
  // follow BuildTubes, which resets the lists they extend.
  if (hub->IsReplayAddCup()) AddEmptyCup();
  hub->levelLoadCom = true;
  isCheckDrag = true;
  return true;
}

// Replaces the whole board. The capacity is also kept in capacity_, which later sizes the tubes
// from AddEmptyCup; recodeIndex starts at -1 for every tube.
void CoreLevelBoard::BuildTubes(const std::vector<std::string>& waters, int capacity) {
  capacity_ = capacity;
  recoder_.ClearCupDatas();
  capacities_.assign(waters.size(), capacity);
  recodeIndex.assign(waters.size(), -1);
  for (size_t i = 0; i < waters.size(); ++i) recoder_.RefreshCupData(static_cast<int>(i), waters[i]);
  recoder_.RecordOriginLevelDatas(true);
  tipFrom = tipTo = -1;
}

int CoreLevelBoard::CupWaterNum(int tube) {
  return tube >= 0 && tube < CupCount() ? capacities_[static_cast<size_t>(tube)] : capacity_;
}

// Does no range check; callers test the index first.
bool CoreLevelBoard::IsFull(int tube) const {
  const auto& l = recoder_.curCupDatas()[static_cast<size_t>(tube)];
  return static_cast<int>(l.size()) >= capacities_[static_cast<size_t>(tube)];
}

// The back of a column is its top. The count is the top run cut to the free room: [1,2,2] into
// [5,2,2] of capacity 4 has a run of 2 but room for 1, so the count is 1. It is written only on
// success, when it is at least 1.
bool CoreLevelBoard::CanPour(int from, int to, int* count) const {
  const int n = static_cast<int>(capacities_.size());
  if (from < 0 || to < 0 || from >= n || to >= n || from == to) return false;
  const auto& s = recoder_.curCupDatas()[static_cast<size_t>(from)];
  const auto& t = recoder_.curCupDatas()[static_cast<size_t>(to)];
  if (s.empty() || IsFull(to)) return false;
  if (!t.empty() && t.back() != s.back()) return false;
  int run = 0;
  for (auto it = s.rbegin(); it != s.rend() && *it == s.back(); ++it) ++run;
  const int free = capacities_[static_cast<size_t>(to)] - static_cast<int>(t.size());
  if (count) *count = std::min(run, free);
  return true;
}

bool CoreLevelBoard::Pour(int from, int to) {
  auto* hub = LevelControl::I();
  auto& props = MainFunProps::Instance();
  int count = 0;
  PushWaterType type = PushWaterType::NormalPush;
  int colour = 0;
  // The normal rule goes first, so a tap in use is tried, and spent, only for a pour that this
  // rule refuses.
  if (CanPour(from, to, &count)) {
    colour = recoder_.curCupDatas()[static_cast<size_t>(from)].back();
  } else if (props.tap && props.tap->isUsing && !props.tap->haveTapOpera && from >= 0 && to >= 0 &&
             from < CupCount() && to < CupCount() && from != to) {
    // A tap pour takes the source's bottom run into a matching top.
    const auto& s = recoder_.curCupDatas()[static_cast<size_t>(from)];
    const auto& t = recoder_.curCupDatas()[static_cast<size_t>(to)];
    // Bottom of the source against top of the target: [3,3,1] into [3] of capacity 4 moves two
    // layers of colour 3.
    if (s.empty() || IsFull(to) || (!t.empty() && t.back() != s.front())) return false;
    int run = 0;
    for (auto it = s.begin(); it != s.end() && *it == s.front(); ++it) ++run;
    count = std::min(run, capacities_[static_cast<size_t>(to)] - static_cast<int>(t.size()));
    colour = s.front();
    type = PushWaterType::TapPush;
  } else {
    return false;
  }
  // One of the two paths takes the step: through the undo booster when it exists, otherwise
  // straight into the record.
  if (props.revo) {
    props.revo->RecodeCupStep(from, to, count, colour, type, 0);
  } else {
    recoder_.PushWater(from, to, count, colour, static_cast<int>(type));
  }
  if (type == PushWaterType::TapPush) {
    // Blocks a second bottom pour in the condition above.
    props.tap->haveTapOpera = true;
    props.tap->UseOver();
  }
  // Has to follow the recording. The source has just lost layers, so the target alone can have
  // become complete.
  if (CheckCupIsCom(to)) hub->SetCurLevelcomCupNum(hub->CurLevelcomCupNum() + 1);
  if (!(props.tip && props.tip->isUsing)) ++hub->step_NoItemNum;
  // The tip ends when the hinted pair itself is poured; another pour leaves the marks and the tip
  // in place.
  if (props.tip && props.tip->isUsing && from == tipFrom && to == tipTo) {
    tipFrom = tipTo = -1;
    props.tip->UseOver();
  }
  hub->StepOperate(-1);
  // No end sequence to wait for without views: the level is passed at once.
  if (recoder_.levelCom()) hub->LevelComplete();
  return true;
}

void CoreLevelBoard::GetCurCupDatas(CupDatas& out) {
  out.clear();
  for (const auto& l : recoder_.curCupDatas()) out.push_back(l);
  // Gives one column per tube, padding with empty ones if the record holds fewer.
  out.resize(capacities_.size());
}

std::vector<std::string> CoreLevelBoard::GetCurCupStrA() {
  std::vector<std::string> out;
  for (int i = 0; i < CupCount(); ++i) {
    const auto& l = recoder_.curCupDatas()[static_cast<size_t>(i)];
    out.push_back(SavedBoardString::FormatTube(l, capacities_[static_cast<size_t>(i)], {}));
  }
  return out;
}

// Takes the lowest source index, then the lowest target. Any legal pour counts, even a
// single-colour tube into an empty one. The outputs stay untouched when there is none.
bool CoreLevelBoard::GetNextStep(int& from, int& to) {
  for (int f = 0; f < CupCount(); ++f)
    for (int t = 0; t < CupCount(); ++t)
      if (CanPour(f, t)) {
        from = f;
        to = t;
        return true;
      }
  return false;
}

bool CoreLevelBoard::CheckCupIsCom(int tube) {
  if (tube < 0 || tube >= CupCount()) return false;
  const auto& l = recoder_.curCupDatas()[static_cast<size_t>(tube)];
  return IsFull(tube) && std::all_of(l.begin(), l.end(), [&](int c) { return c == l.front(); });
}

void CoreLevelBoard::SetTipMarks(int from, int to) {
  tipFrom = from;
  tipTo = to;
}

void CoreLevelBoard::SetRecodeIndex(int tube, int index) {
  if (tube >= 0 && tube < static_cast<int>(recodeIndex.size())) recodeIndex[static_cast<size_t>(tube)] = index;
}

// Tubes after the removed one move down by one index, in the record and in both lists.
void CoreLevelBoard::RevocCup(int tube) {
  if (tube < 0 || tube >= CupCount()) return;
  recoder_.RemoveCupData(tube);
  capacities_.erase(capacities_.begin() + tube);
  recodeIndex.erase(recodeIndex.begin() + tube);
}

void CoreLevelBoard::AddEmptyCup() {
  // CupCount() is read before the push below, so it is the index of the new last tube.
  recoder_.AddCupData(CupCount());
  capacities_.push_back(capacity_);
  recodeIndex.push_back(-1);
}

// Shuffles the layers of the mixed tubes among themselves, keeping each tube's height. With [1,2],
// [3,3] and [4], the pool is 1, 2, 4 and [3,3] stays.
void CoreLevelBoard::ResetAllCups_Endless() {
  auto datas = recoder_.curCupDatas();
  datas.resize(capacities_.size());
  std::vector<int> pool;
  std::vector<size_t> dealt;
  for (size_t i = 0; i < datas.size(); ++i) {
    const auto& l = datas[i];
    // A lone layer does not count as pure, so it joins the pool.
    const bool pure = l.size() > 1 && std::all_of(l.begin(), l.end(), [&](int c) { return c == l.front(); });
    if (pure || l.empty()) continue;
    pool.insert(pool.end(), l.begin(), l.end());
    dealt.push_back(i);
  }
  // A deal that leaves no pour is dealt again, a bounded number of times.
  for (int attempt = 0; attempt < 20; ++attempt) {
    std::shuffle(pool.begin(), pool.end(), GameFramework::RandomHelper::Generator());
    size_t at = 0;
    for (size_t i : dealt) {
      auto& l = datas[i];
      // Heights do not change, so the deal uses up the pool exactly.
      for (auto& c : l) c = pool[at++];
    }
    // Must come before GetNextStep, which reads the record and not datas. After twenty tries the
    // last deal stays, pour or no pour.
    recoder_.UpdateLevelDatas(datas);
    int f = 0, t = 0;
    if (GetNextStep(f, t)) break;
  }
}

}  // namespace Tolvane
