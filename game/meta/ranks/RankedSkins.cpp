#include "game/meta/ranks/RankedSkins.h"

#include <limits>
#include <memory>

#include "game/meta/ranks/RankControl.h"
#include "game/meta/ranks/RankManager.h"
#include "game/meta/ranks/TitleControl.h"
#include "game/meta/ranks/TitleManager.h"
#include "game/startup/LogicControlList.h"

namespace Tolvane {

namespace {
RankControl& Ranks() { return *RankControl::I(); }
TitleControl& Titles() { return *TitleControl::I(); }
}  // namespace

void RankedSkins::CheckOpenEvDayRankRefreshUI() { Ranks().CheckOpenEvDayRankRefreshUI(); }
int RankedSkins::CurPlayerRank() { return Ranks().CurPlayerRank(); }
void RankedSkins::SetCurPlayerRank(int rank) { Ranks().SetCurPlayerRank(rank); }

std::int64_t RankedSkins::CurPlayerScore() {
  const GameFramework::BigInteger points = Ranks().CurPlayerScore() / 100;
  const GameFramework::BigInteger top = std::numeric_limits<std::int64_t>::max();
  return points > top ? std::numeric_limits<std::int64_t>::max() : points.convert_to<std::int64_t>();
}

void RankedSkins::AddPlayerScore(int score) { Ranks().AddPlayerScore(score); }
void RankedSkins::OnSave() { Ranks().OnSave(); }
std::string RankedSkins::RankPlayerImgName() { return Ranks().GetPlayerImgName(); }

std::string RankedSkins::RankPlayerName() {
  std::string name = Ranks().PlayerName();
  return name.empty() ? NoSkins::RankPlayerName() : name;
}

void RankedSkins::AddComLevelNoItem(int level) { Titles().AddComLevelNoItem(level); }
void RankedSkins::CheckHaveComTitle(int titleType) { Titles().CheckHaveComTitle(static_cast<TitleType>(titleType)); }
void RankedSkins::AddVideoPlayNum() { Titles().SetVideoPlayNum(Titles().VideoPlayNum() + 1); }

void RanksInstall::Install() {
  RegisterRankDataManager();
  RegisterTitleDataManager();
  LogicControlList::SetControl("RankControl", [] { return static_cast<GameFramework::IControl*>(RankControl::I()); });
  LogicControlList::SetControl("TitleControl", [] { return static_cast<GameFramework::IControl*>(TitleControl::I()); });
  SkinServices().Install(std::make_unique<RankedSkins>());
}

}  // namespace Tolvane
