#pragma once
// The player's standing in the level rank list: rank, score in hundredths,
// name and picture, the static competitor names of the two lists and the
// daily rank drop (one draw per day gone by).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/text/BigNumExtension.h"
#include "game/meta/ranks/RankData.h"

namespace Tolvane {

class RankManager;

class RankControl : public GameFramework::ControlBase<RankControl>, public GameFramework::IControl {
 public:
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  void OnDispose() override { ResetInstance(); }

  std::string PlayerName() const;
  void SetPlayerName(const std::string& name);  // saves a change
  bool IsHaveChangeName() const;
  void SetIsHaveChangeName(bool on);
  int CurPlayerRank() const;
  void SetCurPlayerRank(int rank);
  std::int64_t GetDayLimitTimeSpam_Min() const;
  std::int64_t GetDayLimitTimeSpam_Max() const;
  const GameFramework::BigInteger& CurPlayerScore() const;
  void AddPlayerScore(int n);
  void OnSave();

  std::string GetPlayerImgName() const;
  std::string GetCurPlayerRankInfo(int rank, const GameFramework::BigInteger& score) const;
  void CheckUpdateStaticRankAIName();
  void CheckUpdateStaticRankAIName_Archi();
  void ResetCheckUpdateStaticRankAIName_Archi();
  bool CheckOpenEvDayRankRefreshUI();

  // A new player's name: the localised prefix and digitCount random digits
  // (held to 1..9, so the draw fits an int).
  static std::string NewPlayerName(const std::string& prefix, int digitCount);
  // The flag of the first country row that lists the code; "country_com" for none.
  static std::string FlagForCountry(const std::string& code);

  engine::Color playerInfoColor;
  engine::Color aiInfoColor_N;
  engine::Color aiInfoColor_R;
  bool isUseCountryFlg = false;
  std::string playerCountryFlag = "country_com";
  int staticNameRefreshGapSec = 0;
  std::unique_ptr<StaticRankInfoParser> staticRankInfoParser;
  std::unique_ptr<StaticRankInfoParser> staticArchiRankInfoParser;

 private:
  RankData* Data() const;
  bool RedrawDue(std::int64_t& stamp);
  RankManager* manager_ = nullptr;
  bool activeUpdate_ = false;
};

}  // namespace Tolvane
