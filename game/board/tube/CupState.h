#pragma once

namespace Tolvane {

// The state values of the tube machine.
enum class CupState {
  None = 0,
  CupDown = 1,
  CupUp = 2,
  CupIdel = 3,
  WaitPush = 4,
  ParePushWater = 5,
  PushWater = 6,
  PushOver = 7,
  WaitReceive = 8,
  ReceiveWater = 9,
};

}  // namespace Tolvane
