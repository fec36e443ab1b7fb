#pragma once
// What a reward or a booster button hands out; the reward record and the
// boosters read the same numbers from the tables.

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

}  // namespace Tolvane
