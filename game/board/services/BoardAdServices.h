#pragma once
// What the board needs of the ad pacing: the interstitials after a completed
// tube and before the settle screen.

#include "framework/services/Seam.h"

namespace Tolvane {

class IBoardAdServices {
 public:
  virtual ~IBoardAdServices() = default;
  virtual void ShowCupComInsertADByTime() = 0;
  virtual void ShowInsertAD() = 0;
  virtual void ShowQyxGamingInsertControlInsertAD() = 0;
  // A refreshed tube is full of one colour (the tube-count trigger may arm).
  virtual void CheckShowQyxGamingInsertControlInsertAD() = 0;
};

GameFramework::Seam<IBoardAdServices>& BoardAdServices();

}  // namespace Tolvane
