#pragma once
// Restyles one element of a screen by the background skin in use: a sprite
// kept for that very skin, else the soft or dark sprite and text colour of the
// skin's colour-adjust type. The screens that follow the background run it
// after each background change.

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
class TypeRegistry;
}  // namespace engine

namespace GameFramework {

// A background skin with a sprite of its own (the sprite by asset name).
struct BgAdjustSpData {
  int skinID = 0;
  std::string sprite;
};

class BgSkinChange : public engine::Behaviour {
 public:
  // BgColorAdjustType.
  static constexpr int kSoft = 0;
  static constexpr int kDark = 1;

  bool isChangeSp = false;
  bool isChangeCol = false;
  engine::Ref<engine::Sprite> spInDark, spInSoft;
  engine::Ref<engine::Sprite> spInDragonBg;  // carried by the layouts, not read
  engine::Color colInDark = engine::Color::white(), colInSoft = engine::Color::white();
  std::vector<BgAdjustSpData> bgAdjustSpDatas;

  void Awake() override;
  // By the background skin in use (the skins' face).
  void ChangeSkin();
  // bgSkinId is the background skin in use, adjustType its colour-adjust type.
  void ChangeSkin(int bgSkinId, int adjustType);

  // Every adapter under root, inactive ones included.
  static std::vector<engine::Ref<BgSkinChange>> Gather(engine::GameObject& root);
  static void Register(engine::TypeRegistry& r);

 private:
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Text> text_;
};

}  // namespace GameFramework
