#pragma once
// The optional loading screen between start-up and the first screen: a
// localised text and a bar that fills in six seconds, then the first screen.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Text.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class LoadingUI : public GameFramework::BaseUI {
 public:
  static constexpr float BarSeconds = 6.0f;
  // The wait for the screen's atlas is bounded; the bar then runs without it.
  static constexpr float AtlasWaitSeconds = 3.0f;

  LoadingUI();
  // The loading text of a language value.
  static std::string LoadingText(int langType);

  void InitializeComponent() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  void Dispose() override;
  // Jumps the bar to full and closes the screen.
  void CloseProAnim();

  float BarWidth() const;
  bool barRunning() const { return barRunning_; }

 private:
  static engine::Routine LoadingRoutine(std::weak_ptr<GameFramework::BaseUI> weak);
  static engine::Routine FillRoutine(std::weak_ptr<GameFramework::BaseUI> weak, float to, float seconds, bool enter);
  void SetBarWidth(float w);
  void EnterGame();

  engine::Ref<engine::RectTransform> bar_;
  engine::Ref<engine::Text> text_;
  engine::Ref<engine::GameObject> barBg_;
  float fullWidth_ = 0;
  bool atlasLoaded_ = false;
  bool closing_ = false;
  bool barRunning_ = false;
  engine::RoutineHandle loading_;
  engine::RoutineHandle fill_;
};

}  // namespace Tolvane::UI::MainMenu
