#pragma once
// The logic behind the ball-mode home: the open arguments kept between home
// visits, the page unlocks (every page is open and none is announced), the
// page sub-screens, the treasure count-down listeners of the ball items and
// the start of the selected level. The ball home is an alternative home that
// only its own release flow switches on; its queue of pop-ups stays empty.

#include "game/foundation/services/ActivityServices.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector3.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/screens/home/RaceTrackRows.h"
#include "game/screens/home/UiShowTime.h"

namespace Tolvane {

namespace UI::MainMenu {
class HomeMenu_StickModelUI;
}

// The ball home's pages: NPageType as the level modes name it (Archieve 1,
// HomePage 3, TolvanePage 5) with the two pages they never ask for.
namespace NPage {
constexpr NPageType None = static_cast<NPageType>(0);
constexpr NPageType Archieve = NPageType::Archieve;
constexpr NPageType SkinPage = static_cast<NPageType>(2);
constexpr NPageType HomePage = NPageType::HomePage;
constexpr NPageType RankPage = static_cast<NPageType>(4);
constexpr NPageType TolvanePage = NPageType::TolvanePage;
}  // namespace NPage

// Listeners keyed by their owner, so an owner can take its own back out.
class TreasureTimeListeners {
 public:
  using Fn = std::function<void(const std::string&)>;
  void Add(const void* owner, Fn fn);
  void Remove(const void* owner);
  bool Has(const void* owner) const;
  size_t Count() const { return list_.size(); }
  void Invoke(const std::string& text) const;
  void Clear() { list_.clear(); }

 private:
  std::vector<std::pair<const void*, Fn>> list_;
};

class NHomeMenuUICtrl {
 public:
  static NHomeMenuUICtrl& Instance();

  // The release flow that plays on the ball home.
  static constexpr int kOwnFlow = 4601;
  // The ball home is the home in use: the tester chose its flow. Asked before
  // the process rows are read, so it rests on the chosen flow number alone.
  static bool isOpen();

  int archieveUnlockLv = 0, skinUnlockLv = 0, rankUnlockLv = 0, spuzzleUnlockLv = 0;
  bool isPassLevelBack = false;
  NPageType directOpenPage = NPageType::HomePage;
  bool tempClick = false;
  bool isFirstOpen = true;
  bool onceFlgAnimIsCom = true;
  bool isShowLevelPro = false;
  bool isSkinUIOpening = false, isRankUIOpening = false, isArchieveUIOpening = false, isSpuzzleUIOpening = false;
  engine::Vector3 coinIconPos{}, treasureIconPos{};
  engine::Ref<engine::RectTransform> boxKeyRect;
  TreasureTimeListeners RefreshTreasureTimeAction;
  std::vector<int> popUITypes;

  // Every page is open and no unlock is announced.
  bool ArchieveIsAlreadyUnlock() const { return true; }
  bool SkinIsAlreadyUnlock() const { return true; }
  bool RankIsAlreadyUnlock() const { return true; }
  bool SpuzzleIsAlreadyUnlock() const { return true; }
  bool CheckArchieveUnlock() const { return false; }
  bool CheckSkinUnlock() const { return false; }
  bool CheckRankUnlock() const { return false; }
  bool CheckTolvaneUnlock() const { return false; }

  void OnInit();
  void CloseUIBefore();
  // Plays the ball line's selected level.
  void StartGame();
  // The screens of the four pages (skin, rank, achievement, puzzle), full names.
  static const std::vector<std::string>& PageScreens();
  void OpenSkinUI(engine::RectTransform* anchor, engine::GameObject* source);
  void OpenRankUI(engine::RectTransform* anchor, engine::GameObject* source);
  void OpenArchieveUI(engine::RectTransform* anchor, engine::GameObject* source);
  void OpenSpuzzleModelUI(engine::RectTransform* anchor, engine::GameObject* source);
  // The timed treasure activity is switched on and runs.
  bool CheckTreasureBoxShow() const;
  // Its remaining time, also handed to the listeners; empty while it is off.
  std::string GetCurTreasuteTimeCount();
  // The race checks its start; its block shows while it runs, its rows running right along the track.
  bool CheckRaceShow(engine::RectTransform* track);
  void RefreshRaceItem() { raceTrack.Refresh(); }
  RaceTrackRows raceTrack;
  // The ball list travels to the treasure's or the race's end level, rests a
  // second there and comes back to the current level.
  // At the key level its key shakes (ShowKeyLevel), or the home's key flies
  // onto it (ShowKeyLevelPro, after the box was accepted).
  void ShowKeyLevel();
  void ShowKeyLevelPro();
  void ShowRaceLevelPro();
  void ShowPopUI();
  // Runs once, 0.3 s after the first open (the home's show step).
  UiShowTime uiShowTime{0.3f};
  std::shared_ptr<UI::MainMenu::HomeMenu_StickModelUI> homeMenuUI() const;

 private:
  NHomeMenuUICtrl();
  // Opens a page sub-screen once until the guard is cleared.
  void OpenPage(bool& guard, const std::string& cls, const std::vector<std::any>& args);
  void ShowLevelPro(int level, std::function<void(std::function<void()> rest)> atArrival = nullptr);
  void KeyAtLevel(bool fly);
  engine::Tween keyTween_;
  engine::RoutineHandle raceItemsRoutine_;
  engine::Tween levelProTimer_;
};

}  // namespace Tolvane
