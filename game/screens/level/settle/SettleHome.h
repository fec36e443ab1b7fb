#pragma once
// What the settle screens hand to the home: the start of the coin flight,
// the next queued pop-up and the savings-pot picture. The home controller
// reads these; until it shows the queue itself, ShowPopUI asks the hook the
// home sets and logs when none is set.

#include <functional>
#include <string>

#include "engine/core/Vector3.h"
#include "game/level/services/LevelHomeServices.h"

namespace Tolvane {

// Home pop-ups the settle screens queue beside those of the level hub.
namespace SettlePopUI {
inline constexpr PopUIType UnlockDairlyModel = static_cast<PopUIType>(5);
inline constexpr PopUIType DairlyLevelUI = static_cast<PopUIType>(19);
inline constexpr PopUIType OnlineLevelPuzzleUI = static_cast<PopUIType>(35);
}  // namespace SettlePopUI

class SettleHome {
 public:
  static SettleHome& Instance();

  // HomeMenuUICtrl.coinStartPosInGS and NHomeMenuUICtrl.coinStartPosInGS.
  void SetCoinStartPos(engine::Vector3 world);
  engine::Vector3 coinStartPosInGS{};
  bool hasCoinStartPos = false;
  // Where the settle showed the championship cups won, the home's flag flight start.
  engine::Vector3 championshipPosInGs{};

  // HomeMenuUICtrl.ShowPopUI and NHomeMenuUICtrl.ShowPopUI: the next queued pop-up.
  void ShowPopUI();
  std::function<void()> showPopUI;

  // HomeMenuUICtrl.LoadSavePortImg: 2 the full pot, 1 the normal one.
  static std::string SavePortSprite(int kind) { return kind == 2 ? "GameSettleUI/pot_full" : "GameSettleUI/pot"; }

 private:
  SettleHome() = default;
  bool loggedNoQueue_ = false;
};

}  // namespace Tolvane
