#pragma once
// The base of a rewarded review: the game shows its own screen, takes one
// star choice and grants the reward five real seconds after a good rating.

namespace ZanthSDK {

enum class EvaluateVersion { Close = 0, old = 1, new2Point4 = 2, new2Point5 = 3, new2Point51 = 4, new3Point4 = 5, new3Point5 = 6, new2Point1 = 7 };

class IDriveEvaluateProcedure {
 public:
  virtual ~IDriveEvaluateProcedure() = default;
  EvaluateVersion style = EvaluateVersion::new3Point4;
  int starThreshold = 4;
  bool chosen = false;

  virtual void OpenDirveEvaluateUI() = 0;
  virtual void SendReward() = 0;
  virtual void CloseDirveEvaluateUI() = 0;
};

}  // namespace ZanthSDK
