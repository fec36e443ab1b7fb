#pragma once
// The game's one reward record: type, id and count parsed from the tables'
// short texts, granted as coins, boosters or a skin, announced through the
// reward pop-up. RewardSystem<T> is the base of the reward sources and owns
// the stack of pending pop-ups, shown one at a time, newest first.

#include <any>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "framework/random/RandomObject.h"
#include "game/foundation/rewards/ItemType.h"

namespace Tolvane {

using RewardArgs = std::vector<std::any>;

class IRewardDataBase {
 public:
  virtual ~IRewardDataBase() = default;
  virtual void GetReward(const RewardArgs& args) = 0;
};

class ComRewardData : public GameFramework::RandomObject, public IRewardDataBase {
 public:
  int RewardId = 0;
  int RewardType = 0;
  int RewardNum = 0;
  bool isTaskFly = false;

  // parts[0] type, [1] id, [2] count; an unparsable part gives 0, a missing one leaves the field.
  void ParseRewardInfo(const std::vector<std::string>& parts);
  // parts[0] type, [1] count.
  void ParseRewardInfoTN(const std::vector<std::string>& parts);
  // Records "type_id_count" separated by "/".
  static std::vector<ComRewardData> ParseList(const std::string& text);

  // args by position: [0] refresh the coin display, [1] show the pop-up now, [2] queue it.
  void GetReward(const RewardArgs& args) override;
};

struct RewardGetPop {
  ItemType itemType;
  int param01;
  int param02;
  bool isNeedFlyAnim;
};

template <class T>
class RewardSystem {
 public:
  virtual ~RewardSystem() = default;
  virtual std::vector<T> RefreshRewardDatas(const RewardArgs& args) { return {GetDefaultRewardData()}; }
  virtual T RefreshRewardData(const RewardArgs& args) { return GetDefaultRewardData(); }
  virtual T GetDefaultRewardData() = 0;

  void GetRewards(T* reward, const RewardArgs& args) {
    if (reward) {
      reward->GetReward(args);
    } else {
      T d = GetDefaultRewardData();
      d.GetReward(args);
    }
  }
  static void GetRewards(std::vector<T>& rewards, const RewardArgs& args);
  static void ShowRewardPopStatic();

  static std::stack<RewardGetPop>& rewardGetPops() {
    static std::stack<RewardGetPop> pops;
    return pops;
  }
};

// The show-and-queue sequence over a list and the pop-up stack, shared by every record type.
void GrantRewardList(std::vector<IRewardDataBase*> rewards, const RewardArgs& args);
void ShowNextRewardPop(std::stack<RewardGetPop>& pops);

template <class T>
void RewardSystem<T>::GetRewards(std::vector<T>& rewards, const RewardArgs& args) {
  std::vector<IRewardDataBase*> list;
  for (auto& r : rewards) list.push_back(&r);
  GrantRewardList(std::move(list), args);
}

template <class T>
void RewardSystem<T>::ShowRewardPopStatic() {
  ShowNextRewardPop(rewardGetPops());
}

}  // namespace Tolvane
