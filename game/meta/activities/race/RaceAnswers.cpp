/*
 * Answers outside questions about the race and the championship by reading the two controls held
 * by ActivityLevelFactory, and keeps no state of its own. Participants are copied into plain
 * ChampionJoint values, so callers never hold the live entries. RaceCheckShow,
 * ChampIsOpenAcitivityFunc and CheckChampionship do more than read: they run the controls' start,
 * unlock or end checks.
 */
#include "game/meta/activities/race/RaceAnswers.h"

#include "game/meta/activities/race/RaceRecords.h"
#include "game/meta/activities/race/RaceScreens.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"

namespace Tolvane::RaceAnswers {

namespace {
ActivityLevelFactory& F() { return ActivityLevelFactory::Instance(); }
ChanpionshipTCtrl& Champ() { return *F().chanpionshipTCtrl; }
}  // namespace

void Register() {
  RegisterRaceDataManagers();
  UI::MainMenu::RegisterRaceScreens();
}

LevelMarkActivity Race() {
  auto& r = *F().raceLevelCtrl;
  return {r.isOpenAcitivityFunc, r.IsInActivity(), r.startLevelIndex(), r.endLevelIndex()};
}

bool RaceCheckShow() {
  auto& r = *F().raceLevelCtrl;
  if (!r.isOpenAcitivityFunc) return false;
  // The start check can move a missed level window forward, so the running state is read only
  // after it.
  r.CheckStartActivityLevel();
  return r.IsInActivity();
}

namespace {
std::vector<ChampionJoint> Joints(const Tolvane::RaceJoints& joints) {
  std::vector<ChampionJoint> out;
  for (const auto& e : joints)
    out.push_back({e->infoName, static_cast<float>(e->racePro), e->raceRank, e->imgFramName, e->isPlayer});
  return out;
}
}  // namespace

std::vector<ChampionJoint> RaceJoints() { return Joints(F().raceLevelCtrl->raceJointDatas); }

// The home's entry: switched on and unlocked; a contest that waits is offered.
bool ChampIsOpenAcitivityFunc() {
  auto& c = Champ();
  if (!c.IsAlreadyUnlock()) return false;
  c.CheckStartActivityLevel();
  return true;
}
int ChampCurShowTimeCount() { return Champ().CurShowTimeCount(); }

std::vector<ChampionJoint> ChampJoints() { return Joints(Champ().raceJointDatas); }

bool ChampionshipRunning() { return Champ().IsInActivity(); }

void CheckChampionship() {
  auto& c = Champ();
  if (!c.isOpenAcitivityFunc) return;
  // The unlock check goes first, so the end check works on its result.
  c.CheckIsUnlock();
  c.CheckEndActivityLevel();
}

}  // namespace Tolvane::RaceAnswers
