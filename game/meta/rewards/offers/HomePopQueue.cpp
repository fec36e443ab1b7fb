#include "game/meta/rewards/offers/HomePopQueue.h"

#include <algorithm>

#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/HomeMenu_StickModelUI.h"
#include "game/screens/home/NHomeMenuUICtrl.h"

namespace Tolvane {

void QueueHomePopUI(int type) {
  HomeMenuUICtrl::Instance().AddInPopUI(type);
  auto& ball = NHomeMenuUICtrl::Instance().popUITypes;
  if (std::find(ball.begin(), ball.end(), type) == ball.end()) ball.push_back(type);
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->CheckShowPopUI(false);
  if (auto stick = NHomeMenuUICtrl::Instance().homeMenuUI()) stick->CheckShowPopUI(false);
}

}  // namespace Tolvane
