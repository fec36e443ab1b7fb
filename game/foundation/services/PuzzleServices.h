#pragma once
// What the game asks of the picture puzzles and online chapters: the diamond
// picture puzzle (diamonds owned and spent, its entry, the chapter pages with
// their blocks, paging and revealing the selected block), the hosted
// mini-game centre's entry, and the settle step's online-chapter and puzzle
// checks.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/services/Seam.h"
#include "game/foundation/services/ActivityRecords.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
class Texture2D;
}

namespace Tolvane {

// One chapter page as the screen shows it (ChapterData_S).
struct DiamondChapter {
  int index = 1;  // 1-based page number
  bool isUnlock = false;
  int unlockDiamondNum = 0;  // diamonds per revealed block
  std::string acticityNameKey;
  std::string puzzleNameKey;
  std::string iconName;         // the chapter's icon (BlockShaps/Spuzzle/Icon), may be empty
  int size = 3;                 // blocks per side
  std::vector<bool> blocksCom;  // one per block, row by row
  DataInfo comDate;             // when every block was revealed
  bool IsCom() const;
};

// One cell of the achievement screen's yearly rewards (RewardSPuzzleShow):
// a collected online picture or a trophy month.
class IRewardCell {
 public:
  virtual ~IRewardCell() = default;
  // Chapter `index` of group `group` of the collected-picture record.
  virtual void ShowChapter(int group, int index) = 0;
  virtual void ShowMonth(int year, int month) = 0;
  // The cell goes back to the pool.
  virtual void Recycle() = 0;
};

class IPuzzleServices {
 public:
  virtual ~IPuzzleServices() = default;
  // DiamondSpuzzleControl
  virtual int CurDiamondNum() = 0;
  virtual bool DiamondEntryAlreadyUnlock() = 0;  // EntryAlreadyUnlock
  virtual bool UseDiamond(int n) = 0;
  // The diamond collect pop-up: its offer, a coin purchase (the diamonds
  // only when the coins were spent, else 0) and a video's random amount.
  virtual CollectOffer DiamondCollect() = 0;
  virtual int GetDiamond_Coin() = 0;
  virtual int GetDiamond_AD() = 0;
  // DiamondPuzzleUIControl
  virtual void SetUnlockOpen(bool on) = 0;
  virtual int ChapterCount() = 0;  // curNeedShowChapterDatas
  // The chapter on show; false when there is none.
  virtual bool CurChapter(DiamondChapter& out) = 0;
  virtual int CurSPBlockItemIndex() = 0;
  virtual void ShowNextChapter() = 0;
  virtual void ShowPreChapter() = 0;
  virtual void UnlockOneSPBlockItem() = 0;
  // Every chapter's pieces (or whole picture) on a strip of pages in the
  // window's picture area, with the chapter flags in row, brought up to date
  // and slid to the current chapter on each call; dropped on closing.
  // onPageChanged runs when a swipe or a flag made another chapter current.
  virtual void ShowChapterPage(engine::RectTransform* area, engine::RectTransform* row,
                               std::function<void()> onPageChanged) = 0;
  virtual void CloseChapterPage() = 0;
  // A chapter's icon by its name; null when there is none.
  virtual void LoadChapterIcon(const std::string& iconName, std::function<void(engine::Texture2D*)> done) = 0;
  // H5GaneEntryControl, the hosted mini-game entry.
  virtual bool H5IsOpenGuide() = 0;    // the online switch of the entry
  virtual bool H5IsUnlockEnter() = 0;  // IsUnlockH5Enter
  virtual std::string H5GameName() = 0;
  // CheckH5GameGuide: a guide is due; isUnlockGuide tells the unlock guide from the reminder.
  virtual bool H5CheckGuide(bool& isUnlockGuide) = 0;
  virtual void SetH5Guiding(bool on) = 0;  // isGuiding
  virtual void H5Enter() = 0;              // EnterH5GameEntry
  virtual void H5EnterCenter() = 0;        // EnterH5GameCenterEntry
  // The entry's icon and the unlock pop-up's picture once downloaded, else null.
  virtual engine::Sprite* H5IconSprite() = 0;
  virtual engine::Sprite* H5UnlockSprite() = 0;
  // Its unlock pop-up was shown (HavePopH5UnlockPopUI = true).
  virtual void SetHavePopH5UnlockPopUI(bool on) = 0;
  virtual void H5CheckIsNeedPopUI() = 0;
  // OnlineALevelCtrl
  virtual void OnlineComOneLevel() = 0;
  virtual bool OnlineIsOpenModel() = 0;
  virtual bool OnlineIsUnlocked() = 0;
  virtual void OnlineUnlockDairlyModel() = 0;
  // The home's entry: 0 hidden, 1 announced, 2 running with time left.
  virtual int OnlineEntryPhase() = 0;
  virtual int OnlineCurTimeDown() = 0;
  // The start pop-up is still due: the guide not shown, or not popped since the start.
  virtual bool OnlineStartPopDue() = 0;
  virtual void OnlineLoadIcon(std::function<void(engine::Texture2D*)> done) = 0;
  // GetSpuzzleRecordList: each group's year and its number of chapters, in record order.
  virtual std::vector<std::pair<int, int>> SpuzzleRecordYears() = 0;
  // The show of a pooled reward cell; null when there is none.
  virtual std::unique_ptr<IRewardCell> RewardCell(engine::GameObject* cell) = 0;
  // SpuzzleLevelControl
  virtual void SpuzzleComOneLevel() = 0;
  virtual int CurGetSpuzzleNum() = 0;  // collected chapters (the task system's picture-puzzle kind)
  virtual void CheckPuzzleUnlocks() = 0;  // SpuzzleLevelControl.CheckTolvaneUnlock, DiamondSpuzzleControl.CheckSpuzzleUnlock
};

// No puzzles yet: no diamonds, no chapter, nothing unlocked, the mini-game
// centre switched off; entering it only writes a log line.
class NoPuzzles : public IPuzzleServices {
 public:
  int CurDiamondNum() override { return 0; }
  bool DiamondEntryAlreadyUnlock() override { return false; }
  bool UseDiamond(int n) override { return n <= 0; }
  CollectOffer DiamondCollect() override { return {}; }
  int GetDiamond_Coin() override { return 0; }
  int GetDiamond_AD() override { return 0; }
  void SetUnlockOpen(bool) override {}
  int ChapterCount() override { return 0; }
  bool CurChapter(DiamondChapter&) override { return false; }
  int CurSPBlockItemIndex() override { return 0; }
  void ShowNextChapter() override {}
  void ShowPreChapter() override {}
  void UnlockOneSPBlockItem() override {}
  void ShowChapterPage(engine::RectTransform*, engine::RectTransform*, std::function<void()>) override {}
  void CloseChapterPage() override {}
  void LoadChapterIcon(const std::string&, std::function<void(engine::Texture2D*)> done) override {
    if (done) done(nullptr);
  }
  bool H5IsOpenGuide() override { return false; }
  bool H5IsUnlockEnter() override { return false; }
  std::string H5GameName() override { return {}; }
  bool H5CheckGuide(bool& isUnlockGuide) override {
    isUnlockGuide = false;
    return false;
  }
  void SetH5Guiding(bool) override {}
  void H5Enter() override;
  void H5EnterCenter() override;
  engine::Sprite* H5IconSprite() override { return nullptr; }
  engine::Sprite* H5UnlockSprite() override { return nullptr; }
  void SetHavePopH5UnlockPopUI(bool on) override;
  void H5CheckIsNeedPopUI() override {}
  void OnlineComOneLevel() override {}
  bool OnlineIsOpenModel() override { return false; }
  bool OnlineIsUnlocked() override { return false; }
  void OnlineUnlockDairlyModel() override {}
  int OnlineEntryPhase() override { return 0; }
  int OnlineCurTimeDown() override { return 0; }
  bool OnlineStartPopDue() override { return false; }
  void OnlineLoadIcon(std::function<void(engine::Texture2D*)>) override {}
  std::vector<std::pair<int, int>> SpuzzleRecordYears() override { return {}; }
  std::unique_ptr<IRewardCell> RewardCell(engine::GameObject*) override { return nullptr; }
  void SpuzzleComOneLevel() override {}
  int CurGetSpuzzleNum() override { return 0; }
  void CheckPuzzleUnlocks() override {}
};

GameFramework::Seam<IPuzzleServices>& PuzzleServices();

}  // namespace Tolvane
