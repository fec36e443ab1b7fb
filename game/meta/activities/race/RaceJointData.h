#pragma once
// One participant of a race or a championship, and the small machine that
// turns an opponent's real run time into progress: every raceSp whole
// minutes of run time make one step (race) or one random gain (championship).

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "framework/FsmState.h"
#include "game/foundation/util/ComFsmManager.h"

namespace Tolvane {

// What a participant's machine asks of the activity it races in.
class IRaceHost {
 public:
  virtual ~IRaceHost() = default;
  virtual bool IsChampionship() const = 0;
  // The activity is switched on and running.
  virtual bool Running() = 0;
  // Race length in levels (the race's finish line).
  virtual int RaceLen() = 0;
  // One timed championship gain.
  virtual int TimedGain() = 0;
  // The championship's time is up.
  virtual bool ContestOver() = 0;
  // Ranks the participants (the race refreshes its views and saves).
  virtual void Rank() = 0;
};

class RaceJointData;

// The machine's holder; the states act on the entry it belongs to.
class RaceFsm : public ComFsmManager<RaceFsm> {
 public:
  explicit RaceFsm(RaceJointData& e) : entry(e) {}
  RaceJointData& entry;
  // The module that made the machine is still the one in service (at exit it may be gone first).
  bool ManagerAlive() const;
};

class RacePlayerStateBase : public GameFramework::FsmState<RaceFsm> {
 public:
  using Fsm = GameFramework::IFsm<RaceFsm>;
  explicit RacePlayerStateBase(RaceJointData& e) : raceJointData(e) {}
  void OnInit(Fsm* fsm) override { ownerFsm = fsm; }
  Fsm* ownerFsm = nullptr;
  RaceJointData& raceJointData;

 protected:
  bool On() const;
};

class RaceStartState : public RacePlayerStateBase {
 public:
  RaceStartState(RaceJointData& e, int init) : RacePlayerStateBase(e), initTime(init) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
  int initTime;
};

class RaceRunState : public RacePlayerStateBase {
 public:
  using RacePlayerStateBase::RacePlayerStateBase;
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
  float secondTimer = 0;
};

class RaceComState : public RacePlayerStateBase {
 public:
  using RacePlayerStateBase::RacePlayerStateBase;
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
};

class RaceJointData {
 public:
  explicit RaceJointData(IRaceHost* host = nullptr) : host_(host) {}
  ~RaceJointData();
  RaceJointData(const RaceJointData&) = delete;
  RaceJointData& operator=(const RaceJointData&) = delete;

  std::string infoName;  // "image;name"
  std::string imgFramName;
  int racePro = 0;
  int raceSp = 0;       // minutes of run time per step; 0 for the player
  int raceRunTime = 0;  // seconds not yet turned into progress
  int raceRank = 1;
  bool isPlayer = false;

  // Copies the values; the machine stays with this entry.
  void CloneV(const RaceJointData& other);
  // "img;name;pro;sp;run;frame", or "" without a name.
  std::string DataToStr() const;
  void CreateFsm(int initTime);
  void DestoryFsm();
  RacePlayerStateBase* curState();
  // Turns whole minutes of run time into progress; true when this participant is done.
  bool UpdateProByTime(int minutes);

  std::string ImageKey() const;
  std::string DisplayName() const;
  IRaceHost* host() const { return host_; }

 private:
  IRaceHost* host_;
  std::unique_ptr<RaceFsm> stateMachine_;
};

using RaceJoints = std::vector<std::unique_ptr<RaceJointData>>;

// What a saved participant line gave; the errors name the fields that did not parse.
struct RaceLine {
  std::string infoName;
  int racePro = 0;
  int raceSp = 0;
  int raceRunTime = 0;
  std::string imgFramName;  // empty when the line has no frame field
  bool spRead = false;
};
RaceLine ReadRaceLine(const std::string& line);

// Insertion sort by progress, descending; among equals the earlier entry stays
// ahead, except that the player passes equals whose progress is not finishLine.
void RankJoints(RaceJoints& joints, RaceJointData& moving, int finishLine = INT_MIN);
RaceJointData* FindPlayerEntry(const RaceJoints& joints);

}  // namespace Tolvane
