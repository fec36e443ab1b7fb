#include "game/screens/widgets/BgSkinView.h"

#include <utility>

#include "engine/ui/Image.h"
#include "game/foundation/services/SkinServices.h"

namespace Tolvane {

void BgSkinView::Refresh(const std::shared_ptr<GameFramework::BaseUI>& screen,
                         std::function<void(GameFramework::BaseUI&)> after) {
  if (!screen) return;
  std::weak_ptr<GameFramework::BaseUI> weak = screen;
  // The picture may come frames later, after the screen has closed.
  SkinServices()->SetCurBgSprite([weak, after = std::move(after)](engine::Texture2D* tex) {
    auto self = weak.lock();
    if (!self || !tex) return;
    auto* bg = self->Get<engine::RawImage>("imgBg");
    if (!bg) return;
    Show(*bg, tex);
    if (after) after(*self);
  });
}

void BgSkinView::Show(engine::RawImage& bg, engine::Texture2D* tex) {
  bg.SetTexture(tex);
  bg.SetColor(engine::Color{1, 1, 1, 1});
}

}  // namespace Tolvane
