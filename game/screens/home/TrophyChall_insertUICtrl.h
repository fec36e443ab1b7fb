#pragma once
// The controller behind both trophy calendar screens: the 42-cell grid of a
// month (six weeks from the Sunday on or before the first), the shown month
// and the picked day, the paging and start-button answers, the trophy
// pictures and the start of the picked day's level.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "framework/LocalClock.h"
#include "game/foundation/services/ActivityServices.h"
#include "ui/core/BaseItem.h"
#include "ui/core/BaseUI.h"
#include "ui/widgets/AutoLayouts.h"

namespace engine {
class Texture2D;
}

namespace Tolvane {

class LoadSpriteCtrl;

// One day of the calendar grid.
class CalendarDayItem : public GameFramework::BaseItem {
 public:
  void SetData(GameFramework::LocalDateTime date);
  void Show();
  void RefreshSelect();
  void OnClick();
  bool InShownMonth() const;
  bool IsAfterToday() const;
  void Recycle();
  DataInfo date;
  std::function<void()> onClick;
};

namespace UI::MainMenu {
class TrophyChall_insertUI;
}

class TrophyChall_insertUICtrl {
 public:
  static TrophyChall_insertUICtrl& Instance();
  static constexpr int kCellCount = 42;

  void InitShowCalendar(GameFramework::GridLayout_M* grid, int year, int month, std::function<void()> onReady);
  void ShowMonth(int year, int month, int day);
  void ShowMonth(DataInfo d) { ShowMonth(d.year, d.month, d.day); }
  void ShowPreMonth();
  void ShowNextMonth();
  bool IsMaxMonth() const;
  bool IsMinMonth() const;
  bool IsSelectCurMonthDate() const;
  bool CurSelectIsComData() const;
  bool CurSelIsUnlockLevel() const;
  void StartGame();
  void LoadTrophyImg(int id, std::function<void(engine::Texture2D*)> onLoaded);
  // A month's trophy into the screen's "imgTrophy", shown (alpha 1) once it has come.
  void LoadTrophyInto(int month, std::weak_ptr<GameFramework::BaseUI> screen);
  void CloseBefore();
  void RefreshDaySelect();
  std::shared_ptr<UI::MainMenu::TrophyChall_insertUI> trophyChall_InsertUI() const;
  // The loader of the trophy pictures (the game's sprite loader).
  LoadSpriteCtrl& sprites() { return *sprites_; }

  // The date of the first cell for a month: the Sunday on or before its first.
  static GameFramework::LocalDateTime FirstShowDate(int year, int month);
  // A month later or earlier, the day clamped to that month's length.
  static DataInfo AddMonths(DataInfo d, int months);
  static std::string TrophyImgPath(int id);

  DataInfo curSelectDataInfo;
  DataInfo curShowDataInfo;
  GameFramework::LocalDateTime firstShowDate;
  std::vector<std::unique_ptr<CalendarDayItem>> dayItems;
  engine::Ref<GameFramework::GridLayout_M> dayGrid;
  std::function<void()> onCalendarReady;
  static inline const engine::Color selectCol{1, 1, 1, 1};
  static inline const engine::Color curMonthCol{0x02 / 255.0f, 0xBE / 255.0f, 0xD5 / 255.0f, 1};
  static inline const engine::Color otherMonthCol{0xCB / 255.0f, 0xCF / 255.0f, 0xD7 / 255.0f, 1};
  bool isTrophyShowMonth = false;
  bool isOpenBtnGuide = false;

 private:
  TrophyChall_insertUICtrl();
  ~TrophyChall_insertUICtrl();
  void OnDayItemSpawned(engine::GameObject* go);
  void FillMonth(DataInfo d);
  std::unique_ptr<LoadSpriteCtrl> sprites_;
  bool readySent_ = false;
};

}  // namespace Tolvane
