#pragma once
// Late binding of sprite atlases: when something needs the atlas of a tag
// that is not bound, it raises a request with the tag and a callback that
// takes the atlas; listeners (an atlas loader) answer it now or later.

#include <functional>
#include <string>

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Multicast.h"

namespace engine {

class SpriteAtlasManager {
 public:
  using Callback = std::function<void(SpriteAtlas*)>;

  static Multicast<const std::string&, const Callback&>& atlasRequested();
  // Raised after an atlas was handed to a request's callback.
  static Multicast<SpriteAtlas*>& atlasRegistered();

  // Raises a request; true when a listener was there to hear it.
  static bool RequestAtlas(const std::string& tag, Callback onAtlas);

  static void Reset();
};

}  // namespace engine
