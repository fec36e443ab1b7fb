#pragma once
// The shine of a mystery colour, shared by a water layer and a tube's pour
// line: its flicker material from the settings row, and the switch that shows
// it in a colour with the enclosing mask held off during the change.

#include <memory>

namespace engine {
class GameObject;
class Material;
class RawImage;
}  // namespace engine

namespace Tolvane {

class ShinmingLook {
 public:
  static constexpr const char* kShader = "ZanthArt/Flicker_M";

  // A new flicker material on raw (nullptr without an image); the caller keeps it.
  static std::unique_ptr<engine::Material> CreateMaterial(engine::RawImage* raw);
  // Shows shineObject in the shine colour of colorId, or hides it.
  static void Switch(engine::GameObject* shineObject, engine::RawImage* raw, engine::Material* material, int colorId,
                     bool on);
};

}  // namespace Tolvane
