#pragma once
// An RGBA8 texture. Pixels are stored top row first (as image files and the
// draw backends hold them); pixel coordinates (x, y) count from the top-left.
// A texture made by Decode keeps the image file and reads only its header: the
// pixels are decoded the first time something reads or writes them (a backend
// drawing it, a pixel query), so pictures that are loaded but never drawn, and
// headless runs, cost no decoding. Textures live on the main thread.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {

class Texture2D : public Object {
 public:
  static constexpr const char* kAssetType = "Texture2D";
  Texture2D(int width, int height, std::string name = {});

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<Color32>& pixels() const {
    EnsurePixels();
    return pixels_;
  }
  std::int64_t RuntimeMemorySize() const override {
    return Object::RuntimeMemorySize() +
           static_cast<std::int64_t>(pixels_.capacity() * sizeof(Color32) + encoded_.capacity());
  }
  // False while the pixels of a decoded image file have not been needed yet.
  bool HasPixels() const { return encoded_.empty(); }
  // Image files decoded into pixels in this process (benchmarks and tests read it).
  static std::int64_t DecodedImageCount();
  // Bumped by Apply and LoadImage so a backend knows when to upload again.
  std::uint32_t version() const { return version_; }

  // Decodes PNG or JPEG bytes into this texture (resizing it). False, with the
  // texture left unchanged, when the bytes are not an image.
  bool LoadImage(std::span<const std::uint8_t> bytes);
  // A texture of the image's size whose pixels decode on first use, or null
  // with a log line when the bytes are not an image. An image whose body turns
  // out damaged then reads as transparent, with a log line.
  static std::unique_ptr<Texture2D> Decode(std::string name, std::span<const std::uint8_t> bytes);
  // The same, keeping the given bytes without a copy.
  static std::unique_ptr<Texture2D> Decode(std::string name, std::vector<std::uint8_t>&& bytes);

  // Out-of-range coordinates are clamped to the edge.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // A block of pixels, top row first; blocks reaching outside the texture are
  // refused (empty result / nothing written) with a log line.
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  std::vector<Color> GetPixels() const { return GetPixels(0, 0, width_, height_); }
  void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
  void SetPixels32(std::span<const Color32> colors);
  void Reinitialize(int width, int height);
  void Apply() { ++version_; }

 private:
  bool InBlock(int x, int y, int w, int h) const;
  void EnsurePixels() const {
    if (!encoded_.empty()) DecodeNow();
  }
  void DecodeNow() const;
  int width_ = 0, height_ = 0;
  // Decoded on first use (EnsurePixels), hence mutable.
  mutable std::vector<Color32> pixels_;
  mutable std::vector<std::uint8_t> encoded_;
  std::uint32_t version_ = 0;
};

}  // namespace engine
