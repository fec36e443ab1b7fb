#pragma once
// The rank and title answers of the skins face, from the rank and title
// controls. The skin holder's answers derive from RankedSkins (in place of
// NoSkins), so the one face answers skins, ranks and titles alike.

#include <cstdint>
#include <string>

#include "game/foundation/services/SkinServices.h"

namespace Tolvane {

class RankedSkins : public NoSkins {
 public:
  void CheckOpenEvDayRankRefreshUI() override;
  int CurPlayerRank() override;
  void SetCurPlayerRank(int rank) override;
  // Whole points; the record keeps hundredths.
  std::int64_t CurPlayerScore() override;
  void AddPlayerScore(int score) override;
  void OnSave() override;
  std::string RankPlayerImgName() override;
  std::string RankPlayerName() override;

  void AddComLevelNoItem(int level) override;
  void CheckHaveComTitle(int titleType) override;
  void AddVideoPlayNum() override;
};

struct RanksInstall {
  // The rank and title records and controls, and the face's rank and title answers.
  static void Install();
};

}  // namespace Tolvane
