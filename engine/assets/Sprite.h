#pragma once
// A region of a texture drawn as one picture. The rect is in texture pixels
// from the texture's top-left; pivot is normalised over the sprite with (0,0)
// its bottom-left and (0.5,0.5) its centre; border (left, bottom, right, top)
// in pixels marks the edges a sliced image keeps unscaled.

#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

namespace engine {

class Sprite : public Object {
 public:
  static constexpr const char* kAssetType = "Sprite";
  Sprite(std::string name, Ref<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = 100.0f, Vector4 border = {});

  // A sprite over a region of a texture; the region is clipped to the texture.
  static std::unique_ptr<Sprite> Create(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, Vector4 border = {});

  Texture2D* texture() const { return texture_.Get(); }
  const Ref<Texture2D>& textureRef() const { return texture_; }
  const Rect& rect() const { return rect_; }
  const Rect& textureRect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  // The pivot in pixels from the sprite's bottom-left.
  Vector2 pivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  const Vector4& border() const { return border_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in pixels.
  Vector2 size() const { return rect_.size(); }
  // Texture coordinates of the rect, (0,0) the texture's top-left: xMin, yMin, xMax, yMax.
  Vector4 uv() const;

 private:
  Ref<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Vector4 border_;
};

}  // namespace engine
