#pragma once
// The pop-up of one granted reward: coins, a booster or a skin. Granting
// pushes pending pop-ups on the reward stack; closing one opens the next, so
// the last pushed shows first.

#include <string>

#include "ui/core/BaseUI.h"

namespace engine {
class Image;
}

namespace Tolvane::UI::MainMenu {

class GetTaskRewardUI : public GameFramework::BaseUI {
 public:
  GetTaskRewardUI();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;
  void Dispose() override;

  static void Register();
  // Opens the pop-up with its four values; false when no UI module runs.
  static bool Open(int itemType, int param01, int param02, bool isNeedFlyAnim);

  // What a reward shows on "RewardIconImg".
  struct Look {
    bool coin = false, prop = false, skin = false;
    bool icon = false;       // the icon shows
    bool skinBg = true;      // the skin's background picture is enabled
    bool taskIcon = false;   // the tube or background skin's task icon is loaded, the icon shown when it comes
    std::string sprite, atlas;
    float size = 0;
    float x = -6;
  };
  static Look LookOf(int itemType, int param01, int param02);

  int itemType = 0;
  int skinType = 0;
  int skinResIndex = 0;
  int count = 0;
  bool isNeedFlyAnim = false;

 private:
  void LoadSkinTaskIcon(engine::Image* icon);
};

}  // namespace Tolvane::UI::MainMenu
