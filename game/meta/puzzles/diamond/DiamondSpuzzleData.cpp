/*
 * Turns the saved chapter lines into ChapterData_S objects and back. ReadDataInfos and
 * SaveDataInfos each clear their target and rebuild it from the other side, so both must agree on
 * the order of the fields. A chapter's number is not stored but comes from the position of its
 * line, so the order of the list has to be kept.
 */
#include "game/meta/puzzles/diamond/DiamondSpuzzleData.h"


#include "framework/text/TextHelpers.h"
#include "game/meta/puzzles/collection/SpuzzleCodecs.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::Text::Split;

namespace {

int Num(const std::vector<std::string>& f, size_t i) { return SpuzzleInt(f, i); }
std::string Str(const std::vector<std::string>& f, size_t i) { return SpuzzleText(f, i); }

// Leap years count: 2024.2.29 passes, while 2023.2.29 and 1900.2.29 do not. The month is checked
// before it is used to index the table.
bool IsRealDate(int y, int m, int d) {
  if (y < 1 || m < 1 || m > 12 || d < 1) return false;
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

}  // namespace

void DiamondSpuzzleParser::ReadDataInfos() {
  dataList.clear();
  for (size_t line = 0; line < dataStr.size(); ++line) {
    const auto f = Split(dataStr[line], '+');
    ChapterData_S c;
    c.isUnlock = Num(f, 0) == 1;
    if (c.isUnlock) {
      c.spuzzleIndex = Num(f, 1);
      c.acticityNameKey = Str(f, 2);
      c.tolvaneNameKey = Str(f, 3);
      c.showActivityTexName = Str(f, 4);
      c.showTexName = Str(f, 5);
      c.LevelNum = std::max(0, Num(f, 6));
      c.unlockDiamondNum = Num(f, 7);
      c.comLevelNum = c.LevelNum;
      const std::string progress = Str(f, 8);
      // A dot marks a completion date, since piece indices are joined with '/'. Such a chapter
      // gets no piece records and counts all its pieces as uncovered.
      if (progress.find('.') != std::string::npos) {
        const auto d = Split(progress, '.');
        if (IsRealDate(Num(d, 0), Num(d, 1), Num(d, 2)))
          c.getTimeDateTime = GameFramework::LocalDateTime::FromCivil(Num(d, 0), Num(d, 1), Num(d, 2));
      } else {
        // Pieces start out uncovered and the listed ones are covered again: 6 pieces with "2/5"
        // leave comLevelNum at 4. The isCom check below makes a repeated index count only once.
        c.spuzzleLevelDataRecords.assign(static_cast<size_t>(c.LevelNum), {0, 0, true});
        for (const auto& part : Split(progress, '/')) {
          if (part.empty()) continue;
          const int i = Num({part}, 0);
          if (i < 0 || i >= c.LevelNum || !c.spuzzleLevelDataRecords[static_cast<size_t>(i)].isCom) continue;
          c.spuzzleLevelDataRecords[static_cast<size_t>(i)].isCom = false;
          --c.comLevelNum;
        }
      }
    } else {
      c.showActivityTexName = Str(f, 1);
      c.showTexName = Str(f, 2);
      c.LevelNum = std::max(0, Num(f, 3));
      c.unlockDiamondNum = Num(f, 4);
      c.spuzzleLevelDataRecords.assign(static_cast<size_t>(c.LevelNum), {});
    }
    c.index = static_cast<int>(line) + 1;
    dataList.push_back(std::move(c));
  }
}

void DiamondSpuzzleParser::SaveDataInfos() {
  dataStr.clear();
  for (const auto& c : dataList) {
    const std::string n = std::to_string(c.LevelNum), price = std::to_string(c.unlockDiamondNum);
    if (!c.isUnlock) {
      dataStr.push_back("0+" + c.showActivityTexName + "+" + c.showTexName + "+" + n + "+" + price);
      continue;
    }
    std::string progress;
    if (c.IsCom()) {
      // Only the day is kept, and the dots are what tells ReadDataInfos that the chapter is
      // complete.
      const auto& t = c.getTimeDateTime;
      progress = std::to_string(t.Year()) + "." + std::to_string(t.Month()) + "." + std::to_string(t.Day());
    } else {
      for (size_t i = 0; i < c.spuzzleLevelDataRecords.size(); ++i) {
        if (c.spuzzleLevelDataRecords[i].isCom) continue;
        if (!progress.empty()) progress += "/";
        progress += std::to_string(i);
      }
    }
    dataStr.push_back("1+" + std::to_string(c.spuzzleIndex) + "+" + c.acticityNameKey + "+" + c.tolvaneNameKey + "+" +
                      c.showActivityTexName + "+" + c.showTexName + "+" + n + "+" + price + "+" + progress);
  }
}

// Reads the same switch as DiamondSpuzzleControl::WorldOn.
bool DiamondSpuzzleManager::SaveAllowed() const { return ProcessControl::I()->curProcessData.isOpenWorldTraActivity; }

void RegisterDiamondSpuzzleManager() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<DiamondSpuzzleManager>("DiamondSpuzzleManager", game);
}

}  // namespace Tolvane
