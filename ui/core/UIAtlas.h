#pragma once
// The shared sprite atlases that screens name when they set a sprite.

namespace GameFramework {

struct UIAtlas {
  static constexpr const char* PublickIcon = "PublickIcon";
  static constexpr const char* PublickBg = "PublickBK";
  static constexpr const char* ItemIcon = "ItemIcon";
};

}  // namespace GameFramework
