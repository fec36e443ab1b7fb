#pragma once
// What the board needs of the skins: the tube skin in use and its pictures,
// the background skin's tube-inside alpha, the completion-effect skin.

#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace Tolvane {

class IBoardSkinServices {
 public:
  virtual ~IBoardSkinServices() = default;
  virtual int CurUseSkinId() = 0;
  // Sprite names of the tube skin in use, in the atlas "MainFunUI".
  virtual std::string CurCupFrameSprite() = 0;
  virtual std::string CurCupInsideSprite() = 0;
  virtual std::string GetCurCapName() = 0;
  virtual int GetCupComEffID() = 0;
  virtual std::string GetReceiveWaveEffABPath() = 0;
  virtual float GetCupInsideAph() = 0;
  virtual int ComEffectSkinResId() = 0;
};

GameFramework::Seam<IBoardSkinServices>& BoardSkinServices();

}  // namespace Tolvane
