#pragma once
// Font faces by key, shared by text layout (metrics, here) and the window
// backend (drawing, from the same bytes). The default chain is a Latin face
// with a CJK face behind it for every glyph the first one lacks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontFace {
 public:
  // Null when the bytes are not a font.
  static std::unique_ptr<FontFace> FromBytes(std::string key, std::vector<std::uint8_t> bytes, int index = 0);
  ~FontFace();

  const std::string& Key() const { return key_; }
  int Index() const { return index_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  bool HasGlyph(std::uint32_t codepoint) const;
  // Advance of one glyph at a pixel size (em size, as the window backend uses).
  float Advance(std::uint32_t codepoint, float size) const;
  float Kerning(std::uint32_t a, std::uint32_t b, float size) const;
  float Ascent(float size) const;
  float Descent(float size) const;  // positive, below the baseline
  float LineGap(float size) const;
  // The glyph's coverage at a pixel size, one byte per pixel, top row first;
  // left and top are the bitmap's offset from the pen on the baseline (top
  // counted downwards). Empty for a glyph that draws nothing.
  struct Bitmap {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<std::uint8_t> alpha;
  };
  Bitmap Rasterize(std::uint32_t codepoint, float size) const;

 private:
  FontFace() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string key_;
  int index_ = 0;
  std::vector<std::uint8_t> bytes_;
};

// It lives as long as the process, with no reset: the glyph atlas keys its
// glyphs by face, so no face may go while the atlas stands.
class FontLibrary {
 public:
  static FontLibrary& Instance();

  // Registers a face under a key (a font asset's name, or a file path).
  // Returns false, with a log line, when the bytes are not a font.
  bool Register(const std::string& key, std::vector<std::uint8_t> bytes, int index = 0);
  bool RegisterFile(const std::string& key, const std::string& path, int index = 0);
  const FontFace* Find(const std::string& key) const;

  // The chain for a font key: the face itself, then the default faces. An
  // empty or unknown key gives the default chain alone.
  std::vector<const FontFace*> Chain(const std::string& key);
  // Latin and CJK defaults, loaded on first use from the system font folders.
  const FontFace* DefaultLatin();
  const FontFace* DefaultCjk();
  // Reads the defaults' files on a worker while the program starts; their
  // first use takes the bytes read (waiting for the worker if need be).
  static void ReadDefaultsAhead();

  static constexpr const char* kLatinKey = "DejaVuSans";
  static constexpr const char* kCjkKey = "WenQuanYiMicroHei";

 private:
  void LoadDefaults();
  std::vector<std::unique_ptr<FontFace>> faces_;
  std::vector<std::string> refused_;  // keys whose bytes were no font: logged once
  bool defaultsTried_ = false;
};

}  // namespace engine
