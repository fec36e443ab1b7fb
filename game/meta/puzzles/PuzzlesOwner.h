#pragma once
// The puzzles owner: the one answer to IPuzzleServices. The picture-puzzle
// collection, the diamond puzzle, the mini-game entry and the online chapters
// each live in their own room and answer their part of the face here; what
// no room answers yet keeps the absent answer.

#include <memory>

#include "game/foundation/services/PuzzleServices.h"

namespace Tolvane {

class DiamondChapterPage;

class PuzzlesOwner : public NoPuzzles {
 public:
  PuzzlesOwner();
  ~PuzzlesOwner() override;

  // --- Picture-puzzle collection, diamond puzzle, mini-game entry.
  int CurDiamondNum() override;
  bool DiamondEntryAlreadyUnlock() override;
  bool UseDiamond(int n) override;
  CollectOffer DiamondCollect() override;
  int GetDiamond_Coin() override;
  int GetDiamond_AD() override;
  void SetUnlockOpen(bool on) override;
  int ChapterCount() override;
  bool CurChapter(DiamondChapter& out) override;
  int CurSPBlockItemIndex() override;
  void ShowNextChapter() override;
  void ShowPreChapter() override;
  void UnlockOneSPBlockItem() override;
  void ShowChapterPage(engine::RectTransform* area, engine::RectTransform* row,
                       std::function<void()> onPageChanged) override;
  void CloseChapterPage() override;
  void LoadChapterIcon(const std::string& iconName, std::function<void(engine::Texture2D*)> done) override;
  bool H5IsOpenGuide() override;
  bool H5IsUnlockEnter() override;
  std::string H5GameName() override;
  bool H5CheckGuide(bool& isUnlockGuide) override;
  void SetH5Guiding(bool on) override;
  void H5Enter() override;
  void H5EnterCenter() override;
  engine::Sprite* H5IconSprite() override;
  engine::Sprite* H5UnlockSprite() override;
  void SetHavePopH5UnlockPopUI(bool on) override;
  void H5CheckIsNeedPopUI() override;
  void SpuzzleComOneLevel() override;
  int CurGetSpuzzleNum() override;
  void CheckPuzzleUnlocks() override;

  // --- Online chapters and the limited-time daily activity.
  void OnlineComOneLevel() override;
  bool OnlineIsOpenModel() override;
  bool OnlineIsUnlocked() override;
  void OnlineUnlockDairlyModel() override;
  int OnlineEntryPhase() override;
  int OnlineCurTimeDown() override;
  bool OnlineStartPopDue() override;
  void OnlineLoadIcon(std::function<void(engine::Texture2D*)> done) override;
  std::vector<std::pair<int, int>> SpuzzleRecordYears() override;
  std::unique_ptr<IRewardCell> RewardCell(engine::GameObject* cell) override;

 private:
  std::unique_ptr<DiamondChapterPage> diamondPage_;
};

struct PuzzlesInstall {
  // Installs the owner on the puzzles seam.
  static void Install();
};

}  // namespace Tolvane
