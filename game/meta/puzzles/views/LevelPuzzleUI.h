#pragma once
// The collection's chapter screen inside the ball home's puzzle page: one
// page per chapter (its pieces, or the finished picture), the chapter flags,
// previous / next / start, and the panel of collected pictures.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "game/meta/puzzles/views/ChapterLoader_S.h"
#include "game/meta/puzzles/views/LevelPuzzleUICtrl.h"
#include "game/meta/puzzles/views/RewardSPuzzleShow.h"
#include "game/meta/puzzles/views/TolvaneItem.h"
#include "ui/core/BaseUI.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace GameFramework {
class MidLayoutMono;
class UScrollRectHor;
}

namespace Tolvane::UI::MainMenu {

class LevelPuzzleUI : public GameFramework::BaseUI {
 public:
  static constexpr const char* kPagePath = "ui/MainMenu/items/TolvaneItem";
  static constexpr const char* kFlagPath = "prefabs/btnChapterNode";
  static constexpr const char* kRewardPath = "prefabs/objRewardSPuzzle";

  LevelPuzzleUI();
  static void Register();

  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;

  void UIRrfresh();
  void InitShowChapter();
  void ShowChapter(int n);
  void ShowPreChapter();
  void ShowNextChapter();
  void InstantSelectFlag();
  void RefreshSelectFlag();
  void OnStartClick();
  void OpenRewards(bool open);
  void StartLoadRewards();
  void OnSortClick();
  void CloseUIBefore();
  void CloseUIBeforeRewards();
  // The snapping page scroll over the picture area (made on first use).
  GameFramework::UScrollRectHor* Pager();

  std::vector<std::unique_ptr<ChapterLoader_S>> chapterLoaders;
  std::vector<std::unique_ptr<TolvaneItem>> chapterPageItems;
  std::vector<engine::Ref<engine::GameObject>> flags;
  std::vector<int> flagChapterNums;
  std::vector<std::unique_ptr<RewardSPuzzleShow>> rewardCells;
  std::vector<SpuzzleChapterPtr> rewardChapters;
  bool isRewardsLoaded = false;
  bool sortByTime = true;

 private:
  void OnPageSpawned(engine::GameObject* go);
  void OnRewardSpawned(engine::GameObject* go);
  void LayoutRewards();
  void PlacePages();
  engine::Ref<engine::RectTransform> host_;
  engine::Ref<engine::GameObject> parentScroll_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

void RegisterLevelPuzzleUI();
// The row of a chapter screen's flags, laid out from the middle.
GameFramework::MidLayoutMono* ChapterFlagRow(engine::GameObject* tab);

}  // namespace Tolvane::UI::MainMenu
