#pragma once

#include <string>
#include <vector>

namespace Tolvane {

// The resumable board of the normal and lipstick lines: one text per tube,
// its slots bottom first as colour "_" mask joined by "/"; an empty tube is "".
class SavedBoardString {
 public:
  struct Tube {
    std::vector<int> colours;  // layers bottom first, up to the first empty slot
    std::vector<int> masks;    // mask flag per layer
  };

  // One tube's text: slots views, colours from the record (0 above the top), masks per slot.
  static std::string FormatTube(const std::vector<int>& layers, int slots, const std::vector<bool>& masked);

  // Reads every tube of a saved board. A damaged part (a field that is not an
  // integer, a mask other than 0 or 1, a negative colour, or more layers than
  // maxSlots when it is above 0) refuses the whole board, logs the error line and
  // leaves out untouched.
  static bool TryParse(const std::vector<std::string>& texts, int maxSlots, std::vector<Tube>& out);
};

}  // namespace Tolvane
