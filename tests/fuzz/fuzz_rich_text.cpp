// deps: engine
// Rich-text tags and text layout: any text (tags, broken UTF-8, huge sizes)
// lays out or stays literal, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool quiet = (engine::Debug::SetConsoleEnabled(false), true);
  (void)quiet;
  if (size > 4096) return 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::ParseRichText(text, engine::DrawColor{}, true);
  engine::TextStyle style;
  style.fontSize = size ? 6 + data[0] % 60 : 14;
  style.bestFit = size > 1 && (data[1] & 1);
  style.wrap = size > 1 && (data[1] & 2);
  engine::LayoutText(text, style, 200.0f, 120.0f);
  engine::MeasureText(text, style);
  return 0;
}
