#pragma once
// A sprite of an atlas as a texture of its own, for callers that want one
// texture per sprite rather than the atlas page.

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"

namespace GameFramework {

// The sprite's pixels in a new texture named `name`; null when the sprite has
// no texture. A rectangle the page cannot give leaves the texture blank.
std::unique_ptr<engine::Texture2D> CopySpriteTexture(const engine::Sprite& sprite, const std::string& name);

}  // namespace GameFramework
