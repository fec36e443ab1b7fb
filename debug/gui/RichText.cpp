/*
 * Scans the text once, dropping the tags it recognises and copying the rest, including unknown
 * tags and a '<' that is never closed.
 */
#include "debug/gui/RichText.h"

#include <cstdlib>

namespace GameFramework {

PlainText StripRichText(const std::string& text) {
  PlainText out;
  out.text.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      if (close != std::string::npos) {
        const std::string tag = text.substr(i + 1, close - i - 1);
        if (tag == "b" || tag == "/b") {
          out.bold = out.bold || tag == "b";
          i = close + 1;
          continue;
        }
        if (tag == "/color") {
          i = close + 1;
          continue;
        }
        if (tag.rfind("color=#", 0) == 0) {
          const std::string hex = tag.substr(7);
          // The first colour with 6 or 8 digits wins; other lengths lose the tag but set nothing.
          // Six digits get full alpha: ff0000 becomes 0xff0000ff.
          if (!out.rgba && (hex.size() == 8 || hex.size() == 6)) {
            unsigned v = static_cast<unsigned>(std::strtoul(hex.c_str(), nullptr, 16));
            out.rgba = hex.size() == 6 ? (v << 8) | 0xffu : v;
          }
          i = close + 1;
          continue;
        }
      }
    }
    out.text += text[i++];
  }
  return out;
}

}  // namespace GameFramework
