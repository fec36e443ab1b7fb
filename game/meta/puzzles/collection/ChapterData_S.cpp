/*
 * Scans the pieces in stored order, so an earlier gap comes before later covered pieces.
 */
#include "game/meta/puzzles/collection/ChapterData_S.h"

namespace Tolvane {

int ChapterData_S::CheckAllLevelIsCom() const {
  for (size_t i = 0; i < spuzzleLevelDataRecords.size(); ++i)
    if (!spuzzleLevelDataRecords[i].isCom) return static_cast<int>(i);
  return -1;
}

}  // namespace Tolvane
