#include "game/screens/home/HomePuzzleServices.h"

#include <algorithm>

namespace Tolvane {

bool DiamondChapter::IsCom() const {
  return !blocksCom.empty() && std::all_of(blocksCom.begin(), blocksCom.end(), [](bool b) { return b; });
}

namespace {

class FreshPlayerPuzzles final : public IHomePuzzleServices {
 public:
  int CurDiamondNum() override { return 0; }
  bool UseDiamond(int n) override { return n <= 0; }
  void SetUnlockOpen(bool) override {}
  int ChapterCount() override { return 0; }
  bool CurChapter(DiamondChapter&) override { return false; }
  int CurSPBlockItemIndex() override { return 0; }
  void ShowNextChapter() override {}
  void ShowPreChapter() override {}
  void UnlockOneSPBlockItem() override {}
};

const bool kListed = (HomePuzzleServices(), true);

}  // namespace

GameFramework::Seam<IHomePuzzleServices>& HomePuzzleServices() {
  static GameFramework::Seam<IHomePuzzleServices> s("HomePuzzleServices",
                                                    [] { return std::make_unique<FreshPlayerPuzzles>(); });
  return s;
}

std::unique_ptr<IHomePuzzleServices> MakeFreshPlayerPuzzles() { return std::make_unique<FreshPlayerPuzzles>(); }

}  // namespace Tolvane
