/*
 * Turns an opponent's run time into progress, reads and writes participants as text lines, and
 * ranks them. Each entry's machine goes from start to run to complete; the run state counts
 * seconds into raceRunTime and UpdateProByTime trades whole minutes for progress. Ranking moves
 * values between entries while every machine stays where it is, so a state must read its entry
 * afresh and not assume it still holds the same participant.
 */
#include "game/meta/activities/race/RaceJointData.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "framework/CLog.h"
#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
// The whole text must be a number. For "12a" this returns false but has already written 12 to out,
// which is why callers set the field back to 0 on failure.
bool ParseInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && !s.empty();
}

// Keeps empty fields and returns at least one element, so "" gives one empty field and f[0] is
// valid for any line.
std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t cut = s.find(';', from);
    out.push_back(s.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
    if (cut == std::string::npos) return out;
    from = cut + 1;
  }
}
}  // namespace

// Only compares the pointers; manager_ is not dereferenced, as it may already be destroyed.
bool RaceFsm::ManagerAlive() const {
  GameFramework::IFsmManager* now = managerSource ? managerSource()
                                                  : GameFramework::GameFrameEntry::HaveModule<GameFramework::FsmManager>();
  return manager_ && now == manager_;
}

// The player has raceSp 0, so the machine in the player's slot idles until a ranking puts an
// opponent's values there.
bool RacePlayerStateBase::On() const { return raceJointData.raceSp >= 1 && raceJointData.host(); }

void RaceStartState::OnEnter(Fsm*) {
  auto& e = raceJointData;
  CLog::Log(e.infoName + "进入竞赛开始状态:" + std::to_string(e.racePro) + ":" + std::to_string(initTime));
  if (!On()) return;
  e.raceRunTime += initTime;
  // Exactly 60 seconds are left for the run state, which converts from 60 on. Seconds already in
  // raceRunTime stay on top: 50 stored plus 130 away makes 180, of which two minutes are offered
  // here.
  if (initTime > 60) e.UpdateProByTime(initTime / 60);
  // The machine comes back to this state after a contest; the time away must not count twice.
  initTime = 0;
}

void RaceStartState::OnUpdate(Fsm* fsm, float, float) {
  if (On() && raceJointData.host()->Running()) ChangeState<RaceRunState>(fsm);
}

void RaceRunState::OnEnter(Fsm*) {
  if (!On()) return;
  secondTimer = 0;
  CLog::Log(raceJointData.infoName + "进入竞赛进行状态:" + std::to_string(raceJointData.racePro));
}

void RaceRunState::OnUpdate(Fsm* fsm, float dt, float) {
  if (!On()) return;
  auto& e = raceJointData;
  secondTimer += dt;
  if (secondTimer >= 1) {
    // The fraction above one second is dropped.
    secondTimer = 0;
    e.raceRunTime += 1;
  }
  // Below raceSp minutes the call consumes nothing and the seconds keep growing. With raceSp 5, 60
  // to 299 seconds change nothing and 300 seconds give one step.
  if (e.raceRunTime > 59 && e.UpdateProByTime(e.raceRunTime / 60)) ChangeState<RaceComState>(fsm);
}

void RaceComState::OnEnter(Fsm*) {
  auto& e = raceJointData;
  // A race finisher is put exactly on the finish line; a championship score is left as it is.
  if (On() && !e.host()->IsChampionship()) e.racePro = e.host()->RaceLen();
  CLog::Log(e.infoName + "进入竞赛完成状态" + std::to_string(e.racePro));
}

void RaceComState::OnUpdate(Fsm* fsm, float, float) {
  if (!On()) return;
  auto& e = raceJointData;
  IRaceHost& h = *e.host();
  if (!h.Running()) {
    ChangeState<RaceStartState>(fsm);
  } else if (!h.IsChampionship() && e.racePro < h.RaceLen()) {
    // The ranking moved a slower participant's values into this slot.
    ChangeState<RaceRunState>(fsm);
  }
}

RaceJointData::~RaceJointData() { DestoryFsm(); }

void RaceJointData::CloneV(const RaceJointData& o) {
  racePro = o.racePro;
  raceSp = o.raceSp;
  raceRunTime = o.raceRunTime;
  raceRank = o.raceRank;
  isPlayer = o.isPlayer;
  infoName = o.infoName;
  imgFramName = o.imgFramName;
}

// infoName brings its own separator, so "a;Bob" with 3, 5, 40 and frame f gives "a;Bob;3;5;40;f",
// the six fields ReadRaceLine expects. Rank and isPlayer are not stored.
std::string RaceJointData::DataToStr() const {
  if (infoName.empty()) return {};
  return infoName + ";" + std::to_string(racePro) + ";" + std::to_string(raceSp) + ";" + std::to_string(raceRunTime) +
         ";" + imgFramName;
}

void RaceJointData::CreateFsm(int initTime) {
  // An existing machine is kept and the new initTime is ignored.
  if (stateMachine_) return;
  auto holder = std::make_unique<RaceFsm>(*this);
  GameFramework::Fsm<RaceFsm>::StateList states;
  states.push_back(std::make_unique<RaceStartState>(*this, initTime));
  states.push_back(std::make_unique<RaceRunState>(*this));
  states.push_back(std::make_unique<RaceComState>(*this));
  // The entry's address serves as a unique machine name, which holds because entries cannot be
  // copied.
  holder->Regist(std::to_string(reinterpret_cast<std::uintptr_t>(this)), std::move(states));
  // A race participant already at the finish skips the start state, so its time away is not added.
  const bool done = host_ && !host_->IsChampionship() && host_->Running() && racePro >= host_->RaceLen();
  if (done) {
    holder->StartState<RaceComState>();
  } else {
    holder->StartState<RaceStartState>();
  }
  stateMachine_ = std::move(holder);
}

void RaceJointData::DestoryFsm() {
  if (!stateMachine_) return;
  // With the manager gone, only the holder is released.
  if (stateMachine_->ManagerAlive()) stateMachine_->DestoryFsm();
  stateMachine_.reset();
}

RacePlayerStateBase* RaceJointData::curState() {
  return stateMachine_ ? dynamic_cast<RacePlayerStateBase*>(stateMachine_->GetCurState()) : nullptr;
}

// With raceSp 5 and 12 minutes a race entry gains 12 / 5 = 2 steps, while a championship entry
// gets a single random gain however many periods fit. Either way 720 seconds are taken off. Fewer
// than raceSp minutes leave the run time untouched.
bool RaceJointData::UpdateProByTime(int minutes) {
  if (minutes == 0 || raceSp == 0 || !host_) return false;
  IRaceHost& h = *host_;
  if (minutes / raceSp >= 1) {
    // Every whole minute is consumed, also those that do not fill a further period.
    raceRunTime -= minutes * 60;
    if (h.Running()) {
      if (h.IsChampionship()) {
        racePro += h.TimedGain();
      } else {
        racePro = std::clamp(racePro + minutes / raceSp, 0, h.RaceLen());
      }
      // Ranking may bring another participant's values into this entry, so the finish test below
      // judges whoever stands here now.
      h.Rank();
    }
  }
  if (!h.Running()) return false;
  return h.IsChampionship() ? h.ContestOver() : racePro >= h.RaceLen();
}

// Without a separator the whole text is the image key and DisplayName is empty.
std::string RaceJointData::ImageKey() const { return infoName.substr(0, infoName.find(';')); }

std::string RaceJointData::DisplayName() const {
  const auto cut = infoName.find(';');
  return cut == std::string::npos ? std::string() : infoName.substr(cut + 1);
}

RaceLine ReadRaceLine(const std::string& line) {
  RaceLine r;
  const auto f = Split(line);
  r.infoName = f[0] + ";" + (f.size() > 1 ? f[1] : std::string());
  if (f.size() < 3 || !ParseInt(f[2], r.racePro)) {
    r.racePro = 0;
    CLog::Error("Error:竞赛存档错误：读取竞赛进度失败：" + line);
  }
  // spRead lets the caller tell a speed that could not be read from a stored 0 and put in a
  // configured one.
  r.spRead = f.size() > 3 && ParseInt(f[3], r.raceSp);
  if (!r.spRead) {
    r.raceSp = 0;
    CLog::Error("Error:竞赛存档错误：读取竞赛速度失败：" + line);
  }
  // An older line ends after the speed.
  if (f.size() > 4 && !ParseInt(f[4], r.raceRunTime)) {
    r.raceRunTime = 0;
    CLog::Error("Error:竞赛存档错误：读取竞赛时长失败：" + line);
  }
  if (f.size() > 5) r.imgFramName = f[5];
  return r;
}

// Highest progress first, ties in their old order, except that the player
// passes the ties it has caught up with (not at the finish line). Sorted by
// index, then the values are moved along each cycle of the order through the
// one spare entry, so thousands of participants rank in n log n.
void RankJoints(RaceJoints& a, RaceJointData& moving, int finishLine) {
  const std::size_t n = a.size();
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    const RaceJointData& p = *a[x];
    const RaceJointData& q = *a[y];
    if (p.racePro != q.racePro) return p.racePro > q.racePro;
    // The finish line is excepted so that a player arriving there does not overtake opponents who
    // finished earlier.
    return p.isPlayer && !q.isPlayer && p.racePro != finishLine;
  });
  std::vector<bool> placed(n, false);
  for (std::size_t start = 0; start < n; ++start) {
    if (placed[start] || order[start] == start) continue;
    // For progress 2, 5, 3 the order is 1, 2, 0. Slot 0 goes to the spare, slot 0 takes 5, slot 1
    // takes 3, and slot 2 gets the spare's 2. Without the spare the first value of each cycle
    // would be overwritten.
    moving.CloneV(*a[start]);
    std::size_t at = start;
    while (order[at] != start) {
      a[at]->CloneV(*a[order[at]]);
      placed[at] = true;
      at = order[at];
    }
    a[at]->CloneV(moving);
    placed[at] = true;
  }
  // Ranks run from 1 to n without sharing, also among ties.
  for (std::size_t i = 0; i < n; ++i) a[i]->raceRank = static_cast<int>(i) + 1;
}

// A pointer from here names a slot, not a person: after the next ranking it must be fetched again.
RaceJointData* FindPlayerEntry(const RaceJoints& joints) {
  for (const auto& j : joints)
    if (j && j->isPlayer) return j.get();
  return nullptr;
}

}  // namespace Tolvane
