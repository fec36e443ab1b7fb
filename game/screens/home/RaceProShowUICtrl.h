#pragma once
// The standings rows of the race and championship screens: one row per
// participant, made from the shared pool and placed by rank; every ranking
// while a panel is open moves them.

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
  float proRatio = 0;  // the race's bar fill 0..1, the championship's score
  std::string imgFrameName;
  bool isPlayer = false;
};

// One standings row: place badge, picture, name, the bar with its running flag
// (race) or the score (championship), and the coins of places 1 to 3.
class LevelProItem : public GameFramework::BaseItem {
 public:
  static constexpr const char* rankPrefix = "rankFlag_";
  static constexpr const char* rewardIconPrefix = "qyx_gkjs_jingb";

  void InitializeComponent() override;
  virtual void RefreshFrame();
  virtual void ShowData();
  virtual void SetData(const LevelProItemData& data, bool isPlayer);
  virtual void RefreshHead();
  virtual void RefreshRankShow();
  virtual void RefreshPro(float value, int rank);
  void Recycle();

  LevelProItemData data;
  bool isPlayer = false;
  float flagTravel = 0;  // bar width less flag width
  // The championship shows a score against the best one; the race a bar that fills to 1.
  bool championship = false;
  float scoreMax = 1;
  std::vector<int> coins;  // the coins of places 1 to 3

 protected:
  // The player's row follows the head and frame skins in use until recycled.
  void FollowSkins(bool head, bool frame);
  void ShowPlaceCoins(const char* iconOutlet, const char* coinsOutlet);
  std::string followKey_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// A championship row: its own background for the player, the place picture,
// head and frame, the score and the coins of places 1 to 3.
class ChampionshipShowItem : public LevelProItem {
 public:
  static constexpr const char* bgOther = "qyx_phb_nd1";
  static constexpr const char* bgPlayer = "qyx_phb_nd2";
  static constexpr const char* rankSpritePrefix = "qyx_jbs_tx";

  void InitializeComponent() override;
  void RefreshFrame() override;
  void ShowData() override;
  void SetData(const LevelProItemData& data, bool isPlayer) override;
  void RefreshHead() override;
  void RefreshRankShow() override;
  void RefreshPro(float value, int rank) override;

 private:
  void SetFrame(const std::string& name);
};

class RaceProShowUICtrl {
 public:
  static RaceProShowUICtrl& Instance();
  static constexpr float kRowGap = 130;
  static constexpr float kRowInterval = 0.1f;  // seconds between two rows coming in

  ActivityLevelType activityLevelType = ActivityLevelType::RaceLevel;
  std::vector<std::unique_ptr<LevelProItem>> rows;

  engine::Routine LoadLevelProItems(engine::RectTransform* parent, std::function<void()> afterLoad);
  // After a ranking: every row follows the participant of its name to its place.
  void RefreshRankInfo();
  void CloseUIBefore();
  // A participant's record: the name entry splits at its first ";".
  static LevelProItemData MakeRecord(const ChampionJoint& joint);

 private:
  bool Race() const { return activityLevelType != ActivityLevelType::ChampionshipLevel; }
  std::vector<ChampionJoint> Joints() const;
  // The row's value: the race's progress over its length, the championship's score.
  float Value(const ChampionJoint& j) const;
  void Place(LevelProItem& row, int rank) const;
  void OnRowSpawned(engine::GameObject* go, LevelProItemData data);
  engine::Ref<engine::RectTransform> parent_;
  float scoreMax_ = 1;
  int answered_ = 0;  // pool answers of the load in progress
};

}  // namespace Tolvane
