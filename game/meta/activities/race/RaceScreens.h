#pragma once
// The race's own screens: the start pop-up whose opponent rows roll through
// random names before they stop on their own, and the result screens that end
// the activity and pay the coins of the place.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/screens/home/PlayerRaceItem.h"
#include "ui/core/BaseItem.h"
#include "ui/core/BaseUI.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

class RaceJointData;

// One large row of the start pop-up; an opponent's row rolls: its two
// pictures slide down through random names like a slot machine and stop on
// its own.
class PlayerRaceBigItem : public PlayerRaceItem {
 public:
  void InitializeComponent() override;
  void SetData(const ChampionJoint& entry, bool isPlayer, bool showRank, int rollCount) override;
  void Recycle() override;
  // One fixed step of the roll: both pictures move down by the roll speed.
  void RollStep(float dt);
  // The roll entries still to show, each "image;name;frame".
  std::vector<std::string> rollNames;
  std::string shownName;
  bool isStartMove = false;
  float rollSpeed = 1280;  // units per second
  // The pictures' entries and heights above their rest position.
  std::string picEntry[2];
  float picY[2] = {0, 0};

 private:
  void ShowPicture(int pic, const std::string& entry);
  void ShowName(const std::string& entry);
  void StopRoll();
  void PlacePictures();
  void Unregister();
  float PicHeight() const;
  int fixedId_ = 0;
  // The fixed-step handle checks that its row still lives.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 public:
  ~PlayerRaceBigItem() override { Unregister(); }
};

class RaceStartUICtrl {
 public:
  static RaceStartUICtrl& Instance();

  // The horizontal slots of the opponent rows around the player, in row widths.
  static constexpr int aiSlotX[] = {-2, -1, 1, 2};
  ActivityLevelType activityLevelType = ActivityLevelType::RaceLevel;
  std::vector<std::unique_ptr<PlayerRaceBigItem>> raceItems;

  // A new field for the active kind.
  void OnInit();
  engine::Routine LoadRaceItems(std::function<void(engine::GameObject*)> onItemLoaded, std::function<void()> onAllLoaded);
  void StartRace();
  void StartChampionship();
  void CloseBefore();
  // How many names each opponent row rolls through: AIRandomNums, or 3 for each row it lacks.
  std::vector<int> RollCounts() const;
  // rollCount − 2 drawn names, the own name at rollCount − 3 and again last (at least 3 entries).
  static std::vector<std::string> SetRandomInfo(const RaceJointData& entry, int rollCount);
  static std::vector<std::string> SetRandomInfo(const std::string& infoName, const std::string& frame, int rollCount);

 private:
  void OnRowSpawned(engine::GameObject* go);
  std::function<void(engine::GameObject*)> onItemLoaded_;
  std::function<void()> onAllLoaded_;
  int aiItemIndex_ = 0;
  int answered_ = 0;
};

namespace UI::MainMenu {

class RaceStartUI : public GameFramework::BaseUI {
 public:
  RaceStartUI();
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  bool startBound() const { return bound_; }

 private:
  void OnStart();
  bool bound_ = false;
  engine::RoutineHandle loading_;
};

// The race's or the championship's result: opening it ends the activity; the success form pays once.
class RaceCompleSucUI : public GameFramework::BaseUI {
 public:
  RaceCompleSucUI();
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  int place = 1;
  int paid = 0;

 protected:
  void OnOK();
  bool served_ = false;  // the activity was still running when the screen opened
  bool race_ = true;
};

class RaceCompleFailUI : public RaceCompleSucUI {
 public:
  void Refresh() override;
};

void RegisterRaceScreens();

}  // namespace UI::MainMenu
}  // namespace Tolvane
