#pragma once
// The diamond picture puzzle: diamonds won on diamond levels or bought and
// spent one piece at a time, chapters unlocked one after another by level,
// and the home entry shown past a configured level.

#include <climits>
#include <optional>
#include <vector>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "game/foundation/util/RandomData.h"
#include "game/meta/puzzles/diamond/DiamondSpuzzleData.h"

namespace Tolvane {

struct WorldSpuzzleAConfig;

class DiamondSpuzzleControl : public GameFramework::ControlBase<DiamondSpuzzleControl>, public GameFramework::IControl {
 public:
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  void OnDispose() override { ResetInstance(); }

  int CurDiamondNum() const;
  void SetCurDiamondNum(int n);
  bool EntryAlreadyUnlock() const;
  void SetEntryAlreadyUnlock(bool on);
  bool HaveShowGuide() const;
  void SetHaveShowGuide(bool on);

  void AddDiamond(int amount);
  // A watched video: a weighted amount of the pool, 0 for an empty pool.
  int GetDiamond_AD();
  // A coin purchase: the diamonds only when the coins were spent, else 0.
  int GetDiamond_Coin();
  bool UseDiamond(int amount);
  void CheckEntryUnlock();
  void CheckSpuzzleUnlock();

  std::vector<ChapterData_S>& Chapters();
  // Writes the chapters back into the record and stores it.
  void Save();

  std::optional<DiamondSpuzzleParser> diamondSpuzzleParser;
  int entryUnlockLv = 0;
  int maxDiamond_adGet = 0;
  int minDiamond_adGet = INT_MAX;
  int diamond_coinGet = 0;
  int diamondCoinValue = 0;
  std::optional<ChapterData_S> curUnlockChapter;
  std::vector<RandomData> adDiamondPool;

 private:
  friend class GameFramework::ControlBase<DiamondSpuzzleControl>;
  DiamondSpuzzleControl() = default;
  DiamondSpuzzleData* Data() const;
  bool WorldOn() const;
  static bool RowIsSafe(const WorldSpuzzleAConfig& row);

  DiamondSpuzzleManager* diamondSpuzzleManager_ = nullptr;
  DiamondSpuzzleData fallback_;
  bool activeUpdate_ = false;
};

void RegisterDiamondSpuzzleControl();

}  // namespace Tolvane
