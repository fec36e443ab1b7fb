/*
 * Turns font bytes into faces through stb_truetype and hands them out by key. A face owns its
 * bytes and answers with measures and glyph bitmaps scaled to a pixel size. The default faces load
 * on the first call that needs them, from buffers a worker may have filled earlier; LoadDefaults
 * joins that worker before it looks at them.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <utility>
#include <fstream>
#include <system_error>
#include <thread>

#include "engine/core/Debug.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace engine {

struct FontFace::Impl {
  stbtt_fontinfo info;
};

// Defined here because unique_ptr can delete Impl only where the type is complete.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::FromBytes(std::string key, std::vector<std::uint8_t> bytes, int index) {
  // stb_truetype gets a pointer and no length, so a buffer too short for a header is refused
  // before it is parsed.
  if (bytes.size() < 12) return nullptr;
  std::unique_ptr<FontFace> f(new FontFace());
  f->key_ = std::move(key);
  f->index_ = index;
  // The bytes move in before their address is taken: stbtt_fontinfo keeps pointing into them, so
  // they must stay unchanged for the face's lifetime.
  f->bytes_ = std::move(bytes);
  const unsigned char* data = f->bytes_.data();
  int count = stbtt_GetNumberOfFonts(data);
  if (count <= 0 || index < 0 || index >= count) return nullptr;
  int offset = stbtt_GetFontOffsetForIndex(data, index);
  if (offset < 0 || static_cast<size_t>(offset) >= f->bytes_.size()) return nullptr;
  f->impl_ = std::make_unique<Impl>();
  if (!stbtt_InitFont(&f->impl_->info, data, offset)) return nullptr;
  return f;
}

// Pixels per font unit. With 2048 units to the em and size 16 the scale is 1/128, so an advance of
// 1024 units becomes 8 pixels, unrounded.
static float EmScale(const stbtt_fontinfo& info, float size) { return stbtt_ScaleForMappingEmToPixels(&info, size); }

bool FontFace::HasGlyph(std::uint32_t cp) const { return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(cp)) != 0; }

float FontFace::Advance(std::uint32_t cp, float size) const {
  int adv = 0, lsb = 0;
  stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(cp), &adv, &lsb);
  return adv * EmScale(impl_->info, size);
}

float FontFace::Kerning(std::uint32_t a, std::uint32_t b, float size) const {
  return stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(a), static_cast<int>(b)) *
         EmScale(impl_->info, size);
}

float FontFace::Ascent(float size) const {
  int a, d, g;
  stbtt_GetFontVMetrics(&impl_->info, &a, &d, &g);
  return a * EmScale(impl_->info, size);
}

float FontFace::Descent(float size) const {
  int a, d, g;
  stbtt_GetFontVMetrics(&impl_->info, &a, &d, &g);
  // The font stores the descent as a negative number, so it is negated: -480 units at 1/128 give
  // 3.75.
  return -d * EmScale(impl_->info, size);
}

float FontFace::LineGap(float size) const {
  int a, d, g;
  stbtt_GetFontVMetrics(&impl_->info, &a, &d, &g);
  return g * EmScale(impl_->info, size);
}

FontFace::Bitmap FontFace::Rasterize(std::uint32_t cp, float size) const {
  Bitmap b;
  const float scale = EmScale(impl_->info, size);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The box is relative to the pen with y pointing down, so a 12 pixel glyph standing on the
  // baseline has y0 = -12 and y1 = 0.
  stbtt_GetCodepointBitmapBox(&impl_->info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
  // Nothing to draw, or a size no glyph should have.
  if (x1 <= x0 || y1 <= y0 || x1 - x0 > 2048 || y1 - y0 > 2048) return b;
  b.width = x1 - x0;
  b.height = y1 - y0;
  b.left = x0;
  b.top = y0;
  b.alpha.assign(static_cast<size_t>(b.width) * b.height, 0);
  // The stride equals the width, so rows are packed and pixel (col, row) sits at row * width +
  // col.
  stbtt_MakeCodepointBitmap(&impl_->info, b.alpha.data(), b.width, b.height, b.width, scale, scale,
                            static_cast<int>(cp));
  return b;
}

namespace {
FontLibrary*& LibrarySlot() {
  static FontLibrary* lib = nullptr;
  return lib;
}

// One sized read: the CJK face is megabytes, too many to copy a byte at a time at start-up.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
  // Opened at its end, so tellg gives the size before anything is read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size <= 0) return false;
  out.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(out.data()), size);
  // Trimmed to what really arrived, so a short read leaves no zero bytes at the end.
  out.resize(static_cast<std::size_t>(in.gcount()));
  return !out.empty();
}

constexpr const char* kLatinFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjkFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The default faces' bytes read ahead; joined before the process's own clean-up.
struct DefaultsAhead {
  std::thread worker;
  std::vector<std::uint8_t> latin, cjk;
  // The worker writes these two flags and the buffers without a lock; read them only after Join.
  bool started = false, latinRead = false, cjkRead = false;
  ~DefaultsAhead() { Join(); }
  void Join() {
    // Joinable once at most, so a second Join does nothing. Destroying a thread still joinable
    // would end the program.
    if (worker.joinable()) worker.join();
  }
};
DefaultsAhead& Ahead() {
  static DefaultsAhead a;
  return a;
}
}  // namespace

FontLibrary& FontLibrary::Instance() {
  auto& slot = LibrarySlot();
  // Never deleted, so faces stay usable while other static objects are destroyed.
  if (!slot) slot = new FontLibrary();
  return *slot;
}

bool FontLibrary::Register(const std::string& key, std::vector<std::uint8_t> bytes, int index) {
  // The bytes are moved away even when the face is refused.
  auto face = FontFace::FromBytes(key, std::move(bytes), index);
  if (!face) {
    if (std::find(refused_.begin(), refused_.end(), key) == refused_.end()) {
      refused_.push_back(key);
      Debug::LogError("Font not registered, bytes are not a font: " + key);
    }
    return false;
  }
  // A known key reuses its slot, which keeps keys unique and makes Find's first match the only
  // one.
  for (auto& f : faces_) {
    if (f->Key() == key) {
      f = std::move(face);
      return true;
    }
  }
  faces_.push_back(std::move(face));
  return true;
}

bool FontLibrary::RegisterFile(const std::string& key, const std::string& path, int index) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFile(path, bytes)) {
    Debug::LogWarning("Font file not readable: " + path);
    return false;
  }
  return Register(key, std::move(bytes), index);
}

const FontFace* FontLibrary::Find(const std::string& key) const {
  for (auto& f : faces_)
    if (f->Key() == key) return f.get();
  return nullptr;
}

void FontLibrary::ReadDefaultsAhead() {
  DefaultsAhead& a = Ahead();
  // The flag is set by the same step that tests it, so later calls start no second worker.
  if (std::exchange(a.started, true)) return;
  try {
    a.worker = std::thread([&a] {
      a.latinRead = ReadFile(kLatinFile, a.latin);
      a.cjkRead = ReadFile(kCjkFile, a.cjk);
    });
  } catch (const std::system_error&) {
    // No thread to spare: the first use reads them itself.
  }
}

void FontLibrary::LoadDefaults() {
  if (defaultsTried_) return;
  // Set before loading, so a missing font file is tried and logged once and not on every lookup.
  defaultsTried_ = true;
  DefaultsAhead& a = Ahead();
  a.Join();
  // A file not read ahead is read now, and its problem logged as ever.
  if (!Find(kLatinKey)) {
    if (a.latinRead) Register(kLatinKey, std::move(a.latin));
    else RegisterFile(kLatinKey, kLatinFile);
  }
  if (!Find(kCjkKey)) {
    if (a.cjkRead) Register(kCjkKey, std::move(a.cjk));
    else RegisterFile(kCjkKey, kCjkFile);
  }
  // The buffers may have been moved from, so they no longer count as read.
  a.latinRead = a.cjkRead = false;
}

const FontFace* FontLibrary::DefaultLatin() {
  LoadDefaults();
  return Find(kLatinKey);
}

const FontFace* FontLibrary::DefaultCjk() {
  LoadDefaults();
  return Find(kCjkKey);
}

// A key naming the Latin face gives Latin then CJK, without a repeat; another known key gives
// three faces. Comparing with the front is enough, as the defaults are two separate faces.
// Defaults that failed to load are left out, so the chain can be empty.
std::vector<const FontFace*> FontLibrary::Chain(const std::string& key) {
  std::vector<const FontFace*> chain;
  if (!key.empty())
    if (auto* f = Find(key)) chain.push_back(f);
  for (auto* d : {DefaultLatin(), DefaultCjk()})
    if (d && (chain.empty() || chain.front() != d)) chain.push_back(d);
  return chain;
}

}  // namespace engine
