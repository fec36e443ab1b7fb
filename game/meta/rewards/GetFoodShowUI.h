#pragma once
// The pop-up of one collected food picture of the skin screen: its name, the
// day it was first collected and the picture, marked when new.

#include <string>

#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class GetFoodShowUI : public GameFramework::BaseUI {
 public:
  GetFoodShowUI();
  static void Register();
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;

  // "PickItemName" and the index in at least two digits.
  static std::string NameText(int index);
  static std::string PicturePath(int index);
  // The first-collected line: year.MM.DD in the localised format, then a space.
  static std::string DateText(int year, int month, int day);

  int foodIndex = 0;
  bool isNew = false;
};

}  // namespace Tolvane::UI::MainMenu
