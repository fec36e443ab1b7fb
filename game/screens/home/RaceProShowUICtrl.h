#pragma once
// The standings rows of the race and championship screens: one row per
// participant, made one per frame from the shared pool and placed by rank.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Routine.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/services/ActivityServices.h"
#include "ui/core/BaseItem.h"

namespace Tolvane {

struct LevelProItemData {
  int rank = 1;
  std::string nameKey;
  std::string name;
  float proRatio = 0;
  std::string imgFrameName;
  bool isPlayer = false;
};

// One standings row.
class LevelProItem : public GameFramework::BaseItem {
 public:
  void SetData(const LevelProItemData& data, float maxPro);
  void Recycle();
  LevelProItemData data;
};

class RaceProShowUICtrl {
 public:
  static RaceProShowUICtrl& Instance();
  static void ResetForTests();
  static constexpr float kRowGap = 112;

  ActivityLevelType activityLevelType = ActivityLevelType::RaceLevel;
  std::vector<std::unique_ptr<LevelProItem>> rows;

  engine::Routine LoadLevelProItems(engine::RectTransform* parent, std::function<void()> afterLoad);
  void CloseUIBefore();
  // A participant's record: the name entry splits at its first ";".
  static LevelProItemData MakeRecord(const ChampionJoint& joint);

 private:
  void OnRowSpawned(engine::GameObject* go, LevelProItemData data, float maxPro);
  engine::Ref<engine::RectTransform> parent_;
  int answered_ = 0;  // pool answers of the load in progress
};

}  // namespace Tolvane
