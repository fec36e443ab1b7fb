#include "game/screens/level/settle/SettleFeatures.h"

#include <memory>

#include "framework/CLog.h"
#include "game/screens/level/settle/DailyUnlockRecord.h"

namespace Tolvane {

void LoggedSettleReports::ReportLevelSucceed() {
  ++succeeds;
  GameFramework::CLog::Log("level succeed report");
}

bool NoActivitiesRunning::DairlyIsAlreadyUnlock() { return DailyUnlockRecord::IsAlreadyUnlock(); }

// A use before the owner installs its own is logged by the seam; the answers
// are a fresh player's.
GameFramework::Seam<ISettleAdServices>& SettleAdServices() {
  static GameFramework::Seam<ISettleAdServices> s("SettleAdServices", [] { return std::make_unique<LoggedSettleReports>(); });
  return s;
}
GameFramework::Seam<ISettleRankServices>& SettleRankServices() {
  static GameFramework::Seam<ISettleRankServices> s("SettleRankServices", [] { return std::make_unique<FreshPlayerRank>(); });
  return s;
}
GameFramework::Seam<ISettleRewardServices>& SettleRewardServices() {
  static GameFramework::Seam<ISettleRewardServices> s("SettleRewardServices",
                                                      [] { return std::make_unique<FreshPlayerRewards>(); });
  return s;
}
GameFramework::Seam<ISettleActivityServices>& SettleActivityServices() {
  static GameFramework::Seam<ISettleActivityServices> s("SettleActivityServices",
                                                        [] { return std::make_unique<NoActivitiesRunning>(); });
  return s;
}
GameFramework::Seam<ISettlePuzzleServices>& SettlePuzzleServices() {
  static GameFramework::Seam<ISettlePuzzleServices> s("SettlePuzzleServices", [] { return std::make_unique<NoPuzzlesOpen>(); });
  return s;
}

namespace {
const bool kListed = (SettleAdServices(), SettleRankServices(), SettleRewardServices(), SettleActivityServices(), SettlePuzzleServices(), true);
}

}  // namespace Tolvane
