/*
 * Expands a tube's text into colour and mask slots and mirrors the colours into the level record.
 * The tube's list in the record is emptied first and then filled slot by slot, so it ends up only
 * as long as the parts that were read, while waterInfo is padded with zeros to its full size.
 */
#include "game/board/core/CupItemData.h"

#include <algorithm>

#include "game/board/core/BoardLog.h"
#include "game/board/core/BoardText.h"
#include "game/board/core/LevelDataRecoder.h"

namespace Tolvane {

void CupItemData::InitWaterInfo(LevelDataRecoder& recoder, const TubeReadOptions& options) {
  const auto parts = BoardText::SplitText(waterDates, '/');
  const int partCount = static_cast<int>(parts.size());
  if (options.endless) {
    // A single part leaves waterNum alone, since an empty tube's text also splits into one piece.
    if (partCount > 1) waterNum = partCount;
    waterInfo.assign(static_cast<std::size_t>(std::max(waterNum, 0)), 0);
  } else {
    waterInfo.assign(static_cast<std::size_t>(std::max(std::max(waterNum, partCount), 0)), 0);
  }
  maskInfo.clear();
  hasMaskInfo = false;
  recoder.AddCupData(index);
  if (waterDates.empty() || parts.front().starts_with("#")) return;

  for (int j = 0; j < partCount && j < static_cast<int>(waterInfo.size()); ++j) {
    const std::string_view part = parts[static_cast<std::size_t>(j)];
    // The first part starting with 0 ends the tube: "3/5/0/0" records two layers, and later parts
    // are not looked at.
    if (part.starts_with("0")) break;
    if (!options.extended) {
      int value = 0;
      if (BoardText::TryParseInt(part, value)) {
        if (value > 0 && options.colorMix) value = options.colorMix(value);
        // An unreadable part skips this line, so its slot stays 0 and is still recorded below.
        waterInfo[static_cast<std::size_t>(j)] = value;
      } else {
        BoardLog::Error("Error:水量数值" + std::string(part) + "解析错误!!");
      }
    } else {
      const auto fields = BoardText::SplitText(part, '_');
      int colour = 0;
      if (!BoardText::TryParseInt(fields[0], colour)) {
        BoardLog::Error("Error:水量数值" + std::string(fields[0]) + "->" + std::string(part) + "解析错误!!");
        colour = 0;
      }
      waterInfo[static_cast<std::size_t>(j)] = colour;
      if (fields.size() > 1) {
        if (!hasMaskInfo) {
          // Masks are allocated at the first part that carries one; parts before it keep mask 0.
          maskInfo.assign(waterInfo.size(), 0);
          hasMaskInfo = true;
        }
        int mask = 0;
        if (!BoardText::TryParseInt(fields[1], mask)) {
          BoardLog::Error("Error:水量数值" + std::string(fields[1]) + "->" + std::string(part) + "解析错误!!");
          mask = 0;
        }
        maskInfo[static_cast<std::size_t>(j)] = mask;
      }
    }
    recoder.AddCupData(index, j, waterInfo[static_cast<std::size_t>(j)]);
  }
}

}  // namespace Tolvane
