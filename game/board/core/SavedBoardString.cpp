/*
 * Turns tubes into saved text and back. FormatTube writes every slot, padding with colour 0 above
 * the water, and TryParse takes the first such slot as the end of the tube, so the padding never
 * comes back as layers.
 */
#include "game/board/core/SavedBoardString.h"

#include "game/board/core/BoardLog.h"
#include "game/board/core/BoardText.h"

namespace Tolvane {

// Layers {3, 5} with 4 slots and only the first masked give "3_1/5_0/0_0/0_0". A mask list shorter
// than the slots counts as unmasked.
std::string SavedBoardString::FormatTube(const std::vector<int>& layers, int slots, const std::vector<bool>& masked) {
  if (layers.empty() && slots <= 0) return {};
  if (layers.empty()) return {};
  std::string text;
  for (int i = 0; i < slots; ++i) {
    if (i) text += '/';
    const std::size_t at = static_cast<std::size_t>(i);
    text += std::to_string(at < layers.size() ? layers[at] : 0);
    text += '_';
    text += (at < masked.size() && masked[at]) ? '1' : '0';
  }
  return text;
}

bool SavedBoardString::TryParse(const std::vector<std::string>& texts, int maxSlots, std::vector<Tube>& out) {
  std::vector<Tube> tubes;
  tubes.reserve(texts.size());
  for (const auto& text : texts) {
    Tube tube;
    if (!text.empty() && !text.starts_with("#")) {
      for (auto part : BoardText::SplitText(text, '/')) {
        // Everything from the first empty slot upwards is dropped unchecked, masks included.
        if (part.starts_with("0")) break;
        const auto fields = BoardText::SplitText(part, '_');
        int colour = 0;
        int mask = 0;
        bool ok = fields.size() <= 2 && BoardText::TryParseInt(fields[0], colour) && colour >= 0;
        std::string_view bad = fields[0];
        // The mask is optional: "3" alone reads as colour 3 with mask 0.
        if (ok && fields.size() == 2) {
          ok = BoardText::TryParseInt(fields[1], mask) && (mask == 0 || mask == 1);
          bad = fields[1];
        } else if (!ok && fields.size() > 2) {
          bad = part;
        }
        if (!ok) {
          BoardLog::Error("Error:水量数值" + std::string(bad) + "->" + std::string(part) + "解析错误!!");
          return false;
        }
        tube.colours.push_back(colour);
        tube.masks.push_back(mask);
      }
      if (maxSlots > 0 && static_cast<int>(tube.colours.size()) > maxSlots) {
        BoardLog::Error("Error:水量数值" + std::to_string(tube.colours.size()) + "->" + text + "解析错误!!");
        return false;
      }
    }
    // An empty text or one starting with "#" still adds an empty tube, so out[i] matches texts[i].
    tubes.push_back(std::move(tube));
  }
  out = std::move(tubes);
  return true;
}

}  // namespace Tolvane
