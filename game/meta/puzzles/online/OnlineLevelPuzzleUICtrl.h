#pragma once
// The online chapter screen's controller: the chapter shown, one page view
// per chapter over the picture area, the chapter flags, and the countdown of
// every activity screen that is open. It outlives the screens; the flags and
// views live only while the chapter screen is open.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/util/SingleClass.h"
#include "game/meta/puzzles/online/ChapterData.h"
#include "game/meta/puzzles/views/ChapterLoader.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace GameFramework {
class MidLayoutMono;
}

namespace Tolvane::UI::MainMenu {
class HomeMenuUI;
}

namespace Tolvane {

class OnlineLevelPuzzleUICtrl : public SingleClass<OnlineLevelPuzzleUICtrl> {
 public:
  static constexpr const char* kFlagPath = "prefabs/btnChapterNode";

  // Each frame of the announcement and the run: the home's entry and the open screens' countdowns.
  void RefreshTimeShow();
  void CloseAllActivityUI();
  void InstantSelectFlag(GameFramework::MidLayoutMono* row);
  void ShowChapter(int n);
  void ShowPreChapter();
  void ShowNextChapter();
  void UIRrfresh(engine::RectTransform* area);
  void InitShowChapter();
  void UpdateAllSelect();
  void CloseUIBefore();
  std::string GetCurChapterPro() const;
  bool ChapterIsOver() const;
  static std::string GetCurChapterName(const std::string& key);
  // The chapter shown, or null.
  std::shared_ptr<ChapterData> CurChapter() const;
  int ChapterCount() const;
  // The home screen when it is open.
  static std::shared_ptr<UI::MainMenu::HomeMenuUI> OpenHome();

  int curChapterIndex = 1;
  std::vector<std::unique_ptr<ChapterLoader>> chapterLoaders;
  std::vector<engine::Ref<engine::Image>> chapterFlagImgs;
  engine::Ref<engine::GameObject> selectTabLayout;

 private:
  void OnFlagSpawned(engine::GameObject* go);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tolvane
