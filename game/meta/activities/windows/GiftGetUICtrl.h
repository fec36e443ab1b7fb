#pragma once
// The prize of a gift level or a treasure box: three rewards drawn from the
// gift or treasure pools (a gift's second draw, for a video, from the richer
// pool), granted once when the box is opened.

#include <vector>

#include "game/foundation/rewards/ComRewardData.h"
#include "game/foundation/util/SingleClass.h"

namespace Tolvane {

enum class GiftGetType { GiftLevel = 0, TreaseBoxLevel = 1 };

class GiftGetRDsystem : public RewardSystem<ComRewardData> {
 public:
  // args: [0] GiftGetType (int), [1] the video pool (bool), [2] count (int).
  std::vector<ComRewardData> RefreshRewardDatas(const RewardArgs& args) override;
  ComRewardData GetDefaultRewardData() override;
};

class GiftGetUICtrl : public SingleClass<GiftGetUICtrl> {
 public:
  GiftGetUICtrl();

  // A new screen of this kind: the box may be opened once.
  void Begin(GiftGetType type);
  // Draws the three rewards (the video pool for a gift's second draw).
  void DrawRewards(bool isAd);
  void GetGiftItemReward();
  // The first tap opens the box: it ends the button's use before anything is granted, so a
  // second tap during the key flight pays nothing. False when the box was opened already.
  bool OpenBox();
  // The second gift after a watched video: counted, drawn from the video pool and granted.
  void OpenVideoGift();
  // Whether the offer of a second gift applies (never for a treasure box).
  bool OffersVideoGift() const { return giftGetType == GiftGetType::GiftLevel && !againShown; }

  GiftGetType giftGetType = GiftGetType::GiftLevel;
  std::vector<ComRewardData> curRewards;
  float giftCardScaleT = 0, sigGiftScaleT = 0, sigGiftMoveT = 0, keyFlyT = 0;
  float giftInitScaleV = 0;
  bool opened = false;
  bool againShown = false;

 private:
  GiftGetRDsystem rewardSystem_;
};

}  // namespace Tolvane
