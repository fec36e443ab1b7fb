/*
 * Turns PNG and JPEG bytes into RGBA8 pixels through a private copy of stb_image, and reads and
 * edits those pixels. ReadHeader yields a size or a reason for refusal; DecodePixels then fills a
 * vector and insists on that same size. LoadImage runs both steps at once and commits only on
 * success, while Decode runs the first, keeps the file in encoded_ and leaves the second to
 * DecodeNow. A non-empty encoded_ therefore means that pixels_ is not filled yet, which is why the
 * pixel accessors call EnsurePixels before they touch it.
 */
#include "engine/assets/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/core/Debug.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// Goes together with kMaxSide: the decoder applies this bound by itself, so raising kMaxSide alone
// would not let larger pictures in.
#define STBI_MAX_DIMENSIONS 8192
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

namespace {
// Larger images are refused rather than allocated (a damaged header could ask for gigabytes).
constexpr int kMaxSide = 8192;

// The JPEG decoder trusts the code counts of a Huffman table; a table listing
// more than 256 codes would write past its arrays. Every table-definition
// marker in the file is checked the way the decoder reads it (counts past the
// end read as 0), and files with a bad one are refused before decoding.
bool JpegTablesSane(std::span<const std::uint8_t> b) {
  // The decoder takes 0xFF, any number of fill 0xFF bytes, then 0xD8 as the start.
  std::size_t start = 0;
  if (b.empty() || b[0] != 0xFF) return true;  // not a JPEG
  while (start < b.size() && b[start] == 0xFF) ++start;
  if (start >= b.size() || b[start] != 0xD8) return true;
  auto at = [&](std::size_t k) -> std::size_t { return k < b.size() ? b[k] : 0; };
  // Looks at every byte pair instead of walking from segment to segment, so a table inside data
  // the decoder skips is held to the same limit.
  for (std::size_t i = start; i + 1 < b.size(); ++i) {
    if (b[i] != 0xFF || b[i + 1] != 0xC4) continue;
    // The stored length counts its own two bytes. A length of 31 leaves 29: one table of 1 id
    // byte, 16 counts and 12 symbols, after which left is 0.
    long left = long((at(i + 2) << 8) | at(i + 3)) - 2;
    std::size_t p = i + 4;
    while (left > 0 && p < b.size()) {
      std::size_t n = 0;
      for (std::size_t k = 1; k <= 16; ++k) n += at(p + k);
      if (n > 256) return false;
      // One marker may define several tables back to back, so the loop steps over this one and
      // checks the next.
      left -= long(17 + n);
      p += 17 + n;
    }
  }
  return true;
}
}  // namespace

Texture2D::Texture2D(int width, int height, std::string name) : Object(std::move(name)) {
  Reinitialize(width, height);
}

void Texture2D::Reinitialize(int width, int height) {
  // Negative sides become 0, so (-5, 10) gives a 0x10 texture without pixels.
  width_ = std::clamp(width, 0, kMaxSide);
  height_ = std::clamp(height, 0, kMaxSide);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32(255, 255, 255, 255));
  // If an undecoded file stayed here, the next EnsurePixels would run DecodeNow and overwrite the
  // white fill. Swapping with a temporary also gives the memory back, which clear() would not.
  std::vector<std::uint8_t>().swap(encoded_);
  ++version_;
}

namespace {

static_assert(sizeof(Color32) == 4, "pixels are copied as RGBA8 bytes");

std::atomic<std::int64_t> decodedImages{0};

// The caller must make sure that at + 3 lies inside b. The bytes 00 00 04 00 give 1024.
std::uint32_t BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// The image's size from its header alone; why the bytes are no image this
// texture takes, or an empty text.
std::string ReadHeader(std::span<const std::uint8_t> bytes, int& w, int& h) {
  if (bytes.empty()) return "it holds no bytes";
  // stb_image takes the length as an int; the casts here and in DecodePixels rely on this check.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return "it is too large to read";
  if (!JpegTablesSane(bytes)) return "its JPEG tables are damaged";
  // A PNG's size stands in its first chunk: a picture too large says so before the decoder refuses it.
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes cover the 8-byte signature, the chunk's length and type (4 each), and the width and
  // height at offsets 16 and 20.
  if (bytes.size() >= 24 && std::equal(std::begin(kPng), std::end(kPng), bytes.begin())) {
    const std::uint32_t pw = BigEndian32(bytes, 16), ph = BigEndian32(bytes, 20);
    if (pw > kMaxSide || ph > kMaxSide)
      return "it is " + std::to_string(pw) + "x" + std::to_string(ph) + ", larger than " + std::to_string(kMaxSide) +
             " on a side";
  }
  int n = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n))
    return "it is not a PNG or JPEG picture";
  // Whatever passes has both sides in 1..8192, so later width * height products fit in size_t.
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
    return "it is " + std::to_string(w) + "x" + std::to_string(h) + ", larger than " + std::to_string(kMaxSide) +
           " on a side";
  return {};
}

std::string Called(const std::string& name) { return name.empty() ? "a picture" : "the picture " + name; }

// The image's pixels, or false when its body does not decode to the header's size.
bool DecodePixels(std::span<const std::uint8_t> bytes, int w, int h, std::vector<Color32>& out) {
  int dw = 0, dh = 0, n = 0;
  // The final 4 asks for four channels whatever the file holds, which makes the copy into Color32
  // fit; n merely reports the file's own count.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &dw, &dh, &n, 4);
  if (!data) return false;
  // Callers store the header's size, so a body of another size would break the rule that pixels_
  // holds width_ * height_ entries.
  const bool sized = dw == w && dh == h;
  if (sized) {
    out.resize(static_cast<std::size_t>(w) * h);
    std::memcpy(out.data(), data, out.size() * sizeof(Color32));
    ++decodedImages;
  }
  stbi_image_free(data);
  return sized;
}

}  // namespace

std::int64_t Texture2D::DecodedImageCount() { return decodedImages.load(); }

// Works on locals until both steps have passed, so a refusal leaves size, pixels, encoded_ and
// version_ as they were.
bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
  int w = 0, h = 0;
  std::vector<Color32> pixels;
  std::string why = ReadHeader(bytes, w, h);
  if (why.empty() && !DecodePixels(bytes, w, h, pixels)) why = "its pixels are damaged";
  if (!why.empty()) {
    Debug::LogWarning("Texture2D: " + Called(Name()) + " of " + std::to_string(bytes.size()) +
                      " bytes is dropped: " + why);
    return false;
  }
  width_ = w;
  height_ = h;
  pixels_ = std::move(pixels);
  // Drops a file still waiting from Decode; otherwise it would be decoded over the new pixels on
  // next use.
  std::vector<std::uint8_t>().swap(encoded_);
  ++version_;
  return true;
}

std::unique_ptr<Texture2D> Texture2D::Decode(std::string name, std::span<const std::uint8_t> bytes) {
  // Decoding happens later, so the bytes are copied and the caller's span need not outlive the
  // call.
  return Decode(std::move(name), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::unique_ptr<Texture2D> Texture2D::Decode(std::string name, std::vector<std::uint8_t>&& bytes) {
  int w = 0, h = 0;
  if (const std::string why = ReadHeader(bytes, w, h); !why.empty()) {
    Debug::LogError("Texture2D: cannot decode image " + name + ": " + why);
    return nullptr;
  }
  // Built as 0x0 so that the constructor allocates no white pixels; the real size is set
  // afterwards while pixels_ stays empty.
  auto tex = std::make_unique<Texture2D>(0, 0, std::move(name));
  tex->width_ = w;
  tex->height_ = h;
  tex->encoded_ = std::move(bytes);
  ++tex->version_;
  return tex;
}

void Texture2D::DecodeNow() const {
  if (!DecodePixels(encoded_, width_, height_, pixels_)) {
    Debug::LogError("Texture2D: cannot decode image " + Name() + "; it stays transparent");
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32(0, 0, 0, 0));
  }
  // Emptied after a failure too, so a damaged file is tried and logged once rather than at every
  // access. It has to come after DecodePixels, which reads these bytes.
  std::vector<std::uint8_t>().swap(encoded_);
}

Color Texture2D::GetPixel(int x, int y) const {
  EnsurePixels();
  // An empty texture must leave here, since clamping to width_ - 1 needs an upper bound of at
  // least 0.
  if (pixels_.empty()) return Color::clear();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

// Coordinates outside are ignored, whereas GetPixel clamps them. Like the other setters it leaves
// version_ alone, so call Apply after a batch of edits.
void Texture2D::SetPixel(int x, int y, Color c) {
  EnsurePixels();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = Color32(c);
}

// Subtracts w from the width instead of adding it to x, which could overflow. In an 8-wide texture
// a block of width 3 may start at x = 5 at most. Empty blocks pass.
bool Texture2D::InBlock(int x, int y, int w, int h) const {
  return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x <= width_ - w && y <= height_ - h;
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
  EnsurePixels();
  std::vector<Color> out;
  if (!InBlock(x, y, w, h)) {
    Debug::LogError("Texture2D.GetPixels: block outside the texture " + Name());
    return out;
  }
  out.reserve(static_cast<std::size_t>(w) * h);
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) out.push_back(pixels_[static_cast<std::size_t>(y + row) * width_ + x + col]);
  }
  return out;
}

void Texture2D::SetPixels(int x, int y, int w, int h, std::span<const Color> colors) {
  EnsurePixels();
  // The block test comes first, so w * h is computed only for non-negative sides. Surplus colours
  // are ignored.
  if (!InBlock(x, y, w, h) || colors.size() < static_cast<std::size_t>(w) * h) {
    Debug::LogError("Texture2D.SetPixels: block outside the texture or too few colours " + Name());
    return;
  }
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      pixels_[static_cast<std::size_t>(y + row) * width_ + x + col] = Color32(colors[row * w + col]);
    }
  }
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
  // Must precede the size check: before decoding, pixels_ is empty and a full set of colours would
  // be refused.
  EnsurePixels();
  if (colors.size() != pixels_.size()) {
    Debug::LogError("Texture2D.SetPixels32: colour count does not match the size of " + Name());
    return;
  }
  std::copy(colors.begin(), colors.end(), pixels_.begin());
}

}  // namespace engine
