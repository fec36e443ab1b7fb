#pragma once
// What the board needs of the skins: the tube skin in use and its pictures,
// the background skin's tube-inside alpha, the completion-effect skin.

#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace engine {
class Sprite;
}

namespace Tolvane {

class IBoardSkinServices {
 public:
  virtual ~IBoardSkinServices() = default;
  virtual int CurUseSkinId() = 0;
  // Load the glass frame and the inside of the tube skin in use (loose
  // pictures) and hand each over once loaded; a picture that cannot be had is
  // never handed over.
  virtual void SetCurCupFrameSprite(std::function<void(engine::Sprite*)> done) = 0;
  virtual void SetCurCupInsideSprite(std::function<void(engine::Sprite*)> done) = 0;
  // Sprite name of the cap in the atlas "MainFunUI".
  virtual std::string GetCurCapName() = 0;
  virtual int GetCupComEffID() = 0;
  virtual std::string GetReceiveWaveEffABPath() = 0;
  virtual float GetCupInsideAph() = 0;
  virtual int ComEffectSkinResId() = 0;
};

GameFramework::Seam<IBoardSkinServices>& BoardSkinServices();

}  // namespace Tolvane
