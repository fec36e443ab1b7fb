#pragma once
// Item kinds of rewards and boosters, and the looks of a booster button.

#include <string>

#include "game/board/core/PushDir.h"

namespace Tolvane {

enum class ItemType {
  Coin = 0,
  Revoca = 1,
  AddTap = 2,
  TipItem = 3,
  AddCup = 4,
  RearrItem = 5,
  RemoveAD = 6,
  Skin = 7,
  Diamond = 1000,
  GoldCoin = 1001,
};
std::string ItemTypeName(ItemType type);

enum class ItemState { None = 0, NormalBtn = 1, NormalBtnGray = 2, VideoBtn = 3, VideoBtnGray = 4, ForceGuide = 5 };

}  // namespace Tolvane
