#pragma once
// The overlay's labels carry "<b>" and "<color=#rrggbbaa>" markup; a GUI
// without markup shows the plain text in the first colour given.

#include <optional>
#include <string>

namespace GameFramework {

struct PlainText {
  std::string text;
  bool bold = false;
  std::optional<unsigned> rgba;  // 0xRRGGBBAA
};

PlainText StripRichText(const std::string& text);

}  // namespace GameFramework
