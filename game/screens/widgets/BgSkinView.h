#pragma once
// The background skin in use on a screen's "imgBg": the title, the homes and
// the play screens all ask for it the same way.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/core/BaseUI.h"
#include "ui/widgets/BgSkinChange.h"

namespace engine {
class RawImage;
class Texture2D;
}  // namespace engine

namespace Tolvane {

struct BgSkinView {
  using Adapters = std::vector<engine::Ref<GameFramework::BgSkinChange>>;
  // Restyles every adapter that is still there by the background in use.
  static void ChangeSkins(const Adapters& adapters);
  // A list item's adapters: restyled now and after each background change
  // until Unfollow(key); one registration per key.
  static void FollowAdapters(const std::string& key, Adapters adapters);
  // Gathers every restyling adapter (BgSkinChange) under the screen, inactive
  // ones included; a screen calls it once its outlets are bound.
  static void Gather(GameFramework::BaseUI& screen);
  // Restyles the adapters the screen gathered, with no picture to wait for.
  static void Restyle(GameFramework::BaseUI& screen);
  // Asks the skins for the background picture and sets it on the screen's raw
  // image "imgBg" when both are still there; then the gathered adapters restyle
  // and after(screen) runs. A picture that does not arrive leaves the
  // background as it was and skips both.
  static void Refresh(const std::shared_ptr<GameFramework::BaseUI>& screen,
                      std::function<void(GameFramework::BaseUI&)> after = {});
  // While the screen is open, each change of the background skin runs its
  // repaint at once (a skin screen on top changes the one behind it). The
  // key names the screen's registration; Unfollow on closing drops it.
  static void Follow(const std::shared_ptr<GameFramework::BaseUI>& screen, const std::string& key,
                     std::function<void(GameFramework::BaseUI&)> repaint);
  static void Unfollow(const std::string& key);
  // Puts a background picture on the image untinted: the template's colour
  // only stands in while there is no picture.
  static void Show(engine::RawImage& bg, engine::Texture2D* tex);
};

}  // namespace Tolvane
