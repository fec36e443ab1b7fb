#pragma once
// The festival screens: the page (dates, the two challenges and their skins,
// the row of daily cards), the success screen after a won challenge, the
// notice with its countdown, and the daily card cell. Valentine's screens are
// New Year's with their own festival and colours.

#include <memory>
#include <string>
#include <vector>

#include "framework/lang/ELangType.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "ui/core/BaseItem.h"
#include "ui/core/BaseUI.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tolvane {

class ISpecialActivityLevel;

class SpecialFRewardItem : public GameFramework::BaseItem {
 public:
  void SetData(int type, int amount, int index, ActivityLevelType activity);
  void RefreshGetState();
  void Recycle();
  int index = 0;

 private:
  ISpecialActivityLevel* festival_ = nullptr;
};

// The page's card row.
class FestivialActivityUICtrl {
 public:
  static FestivialActivityUICtrl& Instance();
  ActivityLevelType activityLevelType = ActivityLevelType::NewYearActivity;
  ISpecialActivityLevel* specialActivityLevel() const;
  void LoadRewardItems(engine::Transform* container);
  void RefreshRewardItems();
  void CloseActivityUIBefore();
  std::vector<std::unique_ptr<SpecialFRewardItem>> specialFRewardItems;

 private:
  void OnCardSpawned(engine::GameObject* go, int generation);
  engine::Transform* container_ = nullptr;
  int generation_ = 0;
  int expected_ = 0;
};

namespace UI::MainMenu {

class NewYearActivityUI : public GameFramework::BaseUI {
 public:
  NewYearActivityUI();
  void Awake() override;
  void OpenLater() override;
  void Refresh() override;
  void CloseBefore() override;
  void RefreshCardButtons();
  // "2027.2.1—2027.2.20"
  static std::string PeriodText(const std::array<int, 3>& start, const std::array<int, 3>& end);

 protected:
  virtual ActivityLevelType Type() const { return ActivityLevelType::NewYearActivity; }
  virtual const char* LevelColour() const { return "\"#8F6C3A\""; }

 private:
  void Challenge(bool cup);
  void TakeCard();
  bool videoBusy_ = false;
};

class ValentineActivityUI : public NewYearActivityUI {
 protected:
  ActivityLevelType Type() const override { return ActivityLevelType::ValentineActivity; }
  const char* LevelColour() const override { return "\"#E94761\""; }
};

class NewYearLvGameSucUI : public GameFramework::BaseUI {
 public:
  NewYearLvGameSucUI();
  void Refresh() override;
  void OpenLater() override;

 protected:
  virtual ActivityLevelType Type() const { return ActivityLevelType::NewYearActivity; }

 private:
  bool granted_ = false;
};

class ValentineGameSucUI : public NewYearLvGameSucUI {
 protected:
  ActivityLevelType Type() const override { return ActivityLevelType::ValentineActivity; }
};

class NewYearNoticeUI : public GameFramework::BaseUI {
 public:
  NewYearNoticeUI();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;
  void RefreshTimeShow();
  void OnShowAnimOver();
  bool buttonsBound() const { return bound_; }

 protected:
  virtual ActivityLevelType Type() const { return ActivityLevelType::NewYearActivity; }

 private:
  bool bound_ = false;
};

class ValentineNoticeUI : public NewYearNoticeUI {
 public:
  void Awake() override;
  // The second tip shrinks to fit, but for the languages whose glyphs already fit.
  static bool TipShrinks(GameFramework::ELangType lang);

 protected:
  ActivityLevelType Type() const override { return ActivityLevelType::ValentineActivity; }
};

void RegisterFestivalScreens();

}  // namespace UI::MainMenu
}  // namespace Tolvane
