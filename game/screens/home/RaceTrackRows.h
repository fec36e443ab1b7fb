#pragma once
// The race track of a home: one participant row per racer, loaded from the
// shared pool one every 0.1 s, standing at its progress along the track
// (climbing on the hub, running right on the ball home), better places
// drawn on top. Each home controller keeps one.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Routine.h"
#include "game/foundation/services/ActivityRecords.h"
#include "game/screens/home/PlayerRaceItem.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

class RaceTrackRows {
 public:
  enum class Axis { Up, Right };
  // homeOpen: the home that shows the track is open; self: this track, found again when the pool answers.
  RaceTrackRows(Axis axis, std::function<bool()> homeOpen, std::function<RaceTrackRows&()> self);

  std::vector<std::unique_ptr<PlayerRaceItem>> rows;
  engine::Ref<engine::RectTransform> parent;

  // Gives back the rows there are, then asks the pool for one row per racer.
  engine::Routine Load(engine::RectTransform* track);
  void OnSpawned(engine::GameObject* go);
  // After a ranking: each row shows the racer of its index at its place along the track.
  void Refresh();
  void Recycle();
  // How far along the track a row stands.
  static float Offset(float trackLen, float rowLen, int raceLen, float racePro);

 private:
  void Place(PlayerRaceItem& row, const ChampionJoint& joint, int count, int raceLen) const;
  Axis axis_;
  std::function<bool()> homeOpen_;
  std::function<RaceTrackRows&()> self_;
};

}  // namespace Tolvane
