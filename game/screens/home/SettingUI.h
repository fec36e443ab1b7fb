#pragma once
// The older layout of the settings pop-up: the same controls and rules, with
// every switch a sliding switch, the pour speed on a slider row, a tester's
// switch for the debug overlay, and the panel rising from the screen's
// bottom as tall as its buttons.

#include <vector>

#include "game/screens/home/NewSettingUI.h"

namespace Tolvane::UI::MainMenu {

class SettingUI : public NewSettingUI {
 public:
  void InitializeComponent() override;
  // Binds the clicks once the pop-in has ended (the layout's OpenAfter).
  void OnShowAnimOver() override;
  void SetInHomeMenu() override;
  void SetInHomeUI() override;

  // The colour numbers of the "anniuduan" buttons down the panel after
  // recolouring: a button that would repeat the colour above it takes the next
  // of the three; 0 marks a button of another look, which keeps its own and
  // leaves the colour above it as it was.
  static std::vector<int> RecolourButtons(const std::vector<int>& colours);

 protected:
  void DrawSwitches(bool animated) override;
  void RefreshRatio() override;
  void Layout() override;

 private:
  void OnRatioSlider(float value);
  void ClickGMSwift();
  void DrawGMText();
};

}  // namespace Tolvane::UI::MainMenu
