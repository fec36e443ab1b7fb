#pragma once
// What the game needs of skins, titles and ranking.

#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace engine {
class Texture2D;
}

namespace Tolvane {

class ISkinServices {
 public:
  virtual ~ISkinServices() = default;
  // NewSkinUIControl.bgSkinControl.SetCurBgSprite: loads the background in use, then calls back.
  virtual void SetCurBgSprite(std::function<void(engine::Texture2D*)> done) = 0;
  virtual void UnlockSkinBySkinID(int kind, int id, std::function<void(int, int)> done) = 0;
  virtual void RandomUnlockOneCoinSkin(int kind, std::function<void(int, int)> done) = 0;
  virtual void CheckOpenEvDayRankRefreshUI() = 0;  // RankControl
  // HeadSkinControl.GetSkinName / HeadFrameSkinControl.GetSkinName: picture names by resource index.
  virtual std::string GetHeadSkinName(int resIndex) = 0;
  virtual std::string GetHeadFrameSkinName(int resIndex) = 0;
  // RankControl.GetPlayerImgName and RankControl.PlayerName (the name the player chose).
  virtual std::string RankPlayerImgName() = 0;
  virtual std::string RankPlayerName() = 0;
  // NewSkinUIControl.isUnlockAllCoinSkin: every coin-bought skin is owned.
  virtual bool IsUnlockAllCoinSkin() = 0;
};

GameFramework::Seam<ISkinServices>& SkinServices();

}  // namespace Tolvane
