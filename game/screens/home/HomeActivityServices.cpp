#include "game/screens/home/HomeActivityServices.h"

#include "game/screens/home/ComingSoonTip.h"
#include "game/foundation/util/UtilityWays.h"

namespace Tolvane {

namespace {

DataInfo Today() {
  const auto now = UtilityWays::Instance().GetCurDataTime();
  return {now.Year(), now.Month(), now.Day()};
}

class FreshPlayerActivities final : public IHomeActivityServices {
 public:
  int EveryChallCurShowLevelPro() override { return 0; }
  bool EveryChallCurLevelIsCom() override { return false; }
  void EveryChallEnterModel() override { ComingSoonTip::Show("EveryChallLevelCrtl.EnterModel"); }

  DataInfo TrophyCurSelectData() override {
    if (select_.year == 0) select_ = Today();
    return select_;
  }
  void TrophySetCurSelectData(DataInfo d) override { select_ = d; }
  // The challenge starts in the month the player first meets it.
  DataInfo TrophyMinDateTime() override {
    const DataInfo t = Today();
    return {t.year, t.month, 1};
  }
  bool TrophyIsComData(DataInfo) override { return false; }
  bool TrophyCheckeDayUnlock(DataInfo) override { return false; }
  // Nothing is done, so the pick is the first of the month.
  void TrophyUpdateSelectData(int year, int month) override { select_ = {year, month, 1}; }
  void TrophyUpdateCurSelectData() override { select_ = Today(); }
  void TrophyEnterModel() override { ComingSoonTip::Show("TrophyLevelCtrl.EnterModel"); }

  bool ChampIsOpenAcitivityFunc() override { return false; }
  int ChampCurShowTimeCount() override { return 0; }
  std::vector<ChampionJoint> ChampJoints() override { return {{"Player_Me;", 0, 1, "", true}}; }

  int DragonGoldCoinNum() override { return 0; }
  std::vector<int> DragonRewardList() override { return {}; }
  DataInfo DragonStartDate() override { return Today(); }
  DataInfo DragonEndDate() override { return Today(); }
  bool DragonHaveCanUnlockSkinReward() override { return false; }
  int DragonRewardPrice(int) override { return 0; }
  bool DragonRewardOwned(int) override { return false; }
  bool DragonExchange(int) override { return false; }

 private:
  DataInfo select_;
};

const bool kListed = (HomeActivityServices(), true);

}  // namespace

GameFramework::Seam<IHomeActivityServices>& HomeActivityServices() {
  static GameFramework::Seam<IHomeActivityServices> s("HomeActivityServices",
                                                      [] { return std::make_unique<FreshPlayerActivities>(); });
  return s;
}

std::unique_ptr<IHomeActivityServices> MakeFreshPlayerActivities() { return std::make_unique<FreshPlayerActivities>(); }

}  // namespace Tolvane
