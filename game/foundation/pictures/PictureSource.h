#pragma once
// Where the picture cache loads textures ("Textures/" + path) and materials
// ("Materials/" + path + ".mat"): the resource helpers own the loading.

#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace engine {
class Object;
}

namespace Tolvane {

class IPictureSource {
 public:
  virtual ~IPictureSource() = default;
  // The loaded main object, or nullptr when the load reports no asset.
  virtual void LoadTexture(const std::string& path, std::function<void(engine::Object*)> done) = 0;
  virtual void LoadMaterial(const std::string& path, std::function<void(engine::Object*)> done) = 0;
};

GameFramework::Seam<IPictureSource>& PictureSource();

}  // namespace Tolvane
