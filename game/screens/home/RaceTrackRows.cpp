/*
 * Loads the racers' rows one by one and moves them along the track as progress changes. Load
 * requests the objects, OnSpawned turns each answer into a row, and Refresh redraws and places
 * them after a ranking. Row i stands for joint i throughout, so rows are only appended, and
 * Recycle clears them all together. The home being open and the parent being alive are tested
 * again at each step, because both can change while the pool is working.
 */
#include "game/screens/home/RaceTrackRows.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/home/HomeListPool.h"

namespace Tolvane {

namespace {
constexpr const char* kRowPath = "ui/MainMenu/items/PlayerRaceItem";
int RaceLen() {
  const LevelMarkActivity race = ActivityServices()->Race();
  // Start and end level both count, hence the 1.
  return race.endLevelIndex - race.startLevelIndex + 1;
}
}  // namespace

RaceTrackRows::RaceTrackRows(Axis axis, std::function<bool()> homeOpen, std::function<RaceTrackRows&()> self)
    : axis_(axis), homeOpen_(std::move(homeOpen)), self_(std::move(self)) {}

float RaceTrackRows::Offset(float trackLen, float rowLen, int raceLen, float racePro) {
  // A row's own length is taken off, so at full progress it ends flush with the track. Track 600,
  // row 100, race 10, progress 4 gives 500 / 10 * 4 = 200.
  return raceLen > 0 ? (trackLen - rowLen) / static_cast<float>(raceLen) * racePro : 0;
}

engine::Routine RaceTrackRows::Load(engine::RectTransform* track) {
  Recycle();
  parent = track;
  const std::size_t n = ActivityServices()->RaceJoints().size();
  // The pool callback holds a copy of this finder, not this object, and looks the track up when
  // the answer arrives.
  auto self = self_;
  for (std::size_t i = 0; i < n; ++i) {
    if (!homeOpen_() || !parent) co_return;
    SpawnHomeListItem(kRowPath, [self](engine::GameObject* go) { self().OnSpawned(go); });
    co_await engine::WaitForSeconds(0.1f);
  }
}

void RaceTrackRows::OnSpawned(engine::GameObject* go) {
  if (!go) return;
  const auto joints = ActivityServices()->RaceJoints();
  // The size test turns away surplus answers and keeps the index into joints below within range.
  if (!parent || !homeOpen_() || rows.size() >= joints.size()) {
    UnSpawnHomeListItem(go);
    return;
  }
  go->transform().SetParent(parent.Get(), false);
  go->transform().SetLocalScale({1, 1, 1});
  auto row = std::make_unique<PlayerRaceItem>();
  row->InstantiateNoNewItem(go);
  const ChampionJoint& j = joints[rows.size()];
  row->SetData(j, j.isPlayer, true, 2);
  Place(*row, j, static_cast<int>(joints.size()), RaceLen());
  // SetData leaves a visible badge undrawn, so the place is set here.
  row->RefreshRank(j.rank);
  rows.push_back(std::move(row));
  // Progress may have changed during the load, and earlier rows were ordered while others were
  // still absent; with the set complete, all are placed again.
  if (rows.size() == joints.size()) Refresh();
}

void RaceTrackRows::Place(PlayerRaceItem& row, const ChampionJoint& j, int count, int raceLen) const {
  auto* rt = row.rectTransform();
  if (!rt || !parent) return;
  if (axis_ == Axis::Up) {
    // Anchor and pivot share the track's starting edge, so the offset is measured from there; the
    // other axis does the same on the left.
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetAnchoredPosition({0, Offset(parent->rect().height, rt->rect().height, raceLen, j.progress)});
  } else {
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetPivot({0, 0.5f});
    rt->SetAnchoredPosition({Offset(parent->rect().width, rt->rect().width, raceLen, j.progress), 2});
  }
  // Later siblings draw on top: of 5 rows, rank 1 gets index 4 and rank 5 gets 0. The lower bound
  // covers a rank above the count.
  rt->SetSiblingIndex(std::max(0, count - j.rank));
}

void RaceTrackRows::Refresh() {
  if (!ActivityServices()->Race().open || !homeOpen_() || !parent || rows.empty()) return;
  const auto joints = ActivityServices()->RaceJoints();
  // Bounded by both lists, as rows may still be loading or the number of racers may differ.
  for (std::size_t i = 0; i < rows.size() && i < joints.size(); ++i) {
    auto& row = *rows[i];
    row.RefreshInfo(joints[i]);
    row.RefreshRank(joints[i].rank);
    Place(row, joints[i], static_cast<int>(rows.size()), RaceLen());
  }
}

void RaceTrackRows::Recycle() {
  for (auto& r : rows)
    if (r) r->Recycle();
  rows.clear();
}

}  // namespace Tolvane
