#pragma once
// The diamond puzzle's saved record, its data manager and the chapter-line
// codec: "1+index+activity key+name key+icon+picture+pieces+price+progress"
// for an unlocked chapter (progress: the completion date "2024.3.7" or the
// covered piece indices "2/5"), "0+icon+picture+pieces+price" for a locked one.

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/util/StrDataParser.h"
#include "game/level/modes/ModeJson.h"
#include "game/level/modes/ModeRecordManager.h"
#include "game/meta/puzzles/collection/ChapterData_S.h"

namespace Tolvane {

struct DiamondSpuzzleData {
  bool entryAlreadyUnlock = false;
  bool haveShowGuide = false;
  int curDiamondNum = 0;
  std::vector<std::string> curUnlockDiamondSpuzzle;
};
TOLVANE_MODE_RECORD_JSON(DiamondSpuzzleData, entryAlreadyUnlock, haveShowGuide, curDiamondNum,
                         curUnlockDiamondSpuzzle)

// A damaged line never stops the read: missing fields read as empty or 0,
// piece indices outside the chapter are ignored, an impossible date stays unset.
class DiamondSpuzzleParser : public StrDataParser<int, ChapterData_S> {
 public:
  explicit DiamondSpuzzleParser(std::vector<std::string> s) : StrDataParser(std::move(s)) {}
  void ReadDataInfos() override;
  void SaveDataInfos() override;
  const std::vector<std::string>& Strings() const { return dataStr; }
  std::vector<ChapterData_S>& Chapters() { return dataList; }
};

class DiamondSpuzzleManager : public ModeRecordManager<DiamondSpuzzleData> {
 public:
  // Every save first writes the chapters in memory back into the record's lines.
  void OnSave() override {
    if (writeLines && data) writeLines(*data);
    ModeRecordManager::OnSave();
  }
  std::function<void(DiamondSpuzzleData&)> writeLines;

 protected:
  std::string RecordName() const override { return "DiamondSpuzzleData"; }
  bool SaveAllowed() const override;
};

void RegisterDiamondSpuzzleManager();

}  // namespace Tolvane
