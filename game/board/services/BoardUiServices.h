#pragma once
// What the board needs of the UI framework: screens by name, tips, sprites
// of the UI atlases.

#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace engine {
class Sprite;
}

namespace Tolvane {

class IBoardUiServices {
 public:
  virtual ~IBoardUiServices() = default;
  virtual void OpenScreen(const std::string& ns, const std::string& className) = 0;
  virtual void ShowTips(const std::string& text, bool flag) = 0;
  // A sprite of the atlas "UIAtlas/" + atlas; null when missing.
  virtual void LoadAtlasSprite(const std::string& atlas, const std::string& sprite,
                               std::function<void(engine::Sprite*)> done) = 0;
};

GameFramework::Seam<IBoardUiServices>& BoardUiServices();

}  // namespace Tolvane
