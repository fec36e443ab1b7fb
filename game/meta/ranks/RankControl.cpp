/*
 * Keeps the player's place in the level rank list up to date and looks after the competitor names
 * shown around it. The saved record belongs to RankManager; Data() reaches it, and the methods
 * fall back to a default or do nothing while it is missing. OnInit has to run first: it fetches
 * the manager, fills in an empty player name and ties the name parsers to the record. After that,
 * RedrawDue limits how often competitor names are redrawn, and CheckOpenEvDayRankRefreshUI applies
 * the daily drops.
 */
#include "game/meta/ranks/RankControl.h"

#include <algorithm>
#include <cmath>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/modes/ModeTime.h"
#include "game/meta/ranks/RankList_insrtUICtrl.h"
#include "game/meta/ranks/RankManager.h"
#include "game/meta/ranks/SkinReads.h"
#include "game/screens/widgets/ranks/RankItem.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::BigInteger;
using GameFramework::CLog;

namespace {
// Text that does not parse as a colour gives opaque white.
engine::Color Html(const char* text) { return engine::Color::FromHtml(text).value_or(engine::Color{1, 1, 1, 1}); }
const SettingConfig* Settings() { return ConfigMgr::Instance().settingConfig.get(); }
}  // namespace

// Null before OnInit or while the manager holds no record. The pointer leads into the manager's
// own record, so writes through it change that record in place.
RankData* RankControl::Data() const { return manager_ && manager_->rankData ? &*manager_->rankData : nullptr; }

std::string RankControl::NewPlayerName(const std::string& prefix, int digitCount) {
  int d = digitCount;
  if (d < 1 || d > 9) {
    CLog::Error("Error[SettingConfig]: playerNameRandNum " + std::to_string(digitCount) + " lies outside 1..9");
    d = std::clamp(d, 1, 9);
  }
  // low becomes the smallest number with d digits and high the largest: 6 gives 100000 to 999999,
  // so there is no leading zero.
  int low = 1;
  for (int i = 1; i < d; ++i) low *= 10;
  const int high = low * 10 - 1;
  std::string name = prefix + std::to_string(GameFramework::RandomHelper::Random(low, high));
  name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
  return name;
}

std::string RankControl::FlagForCountry(const std::string& code) {
  std::string flag = "country_com";
  bool found = false;
  ConfigMgr::Instance().dicCountryConfig.ForEach([&](const CountryConfigConfig& row) {
    // The walk cannot be stopped from here, so found turns later rows away and the first match
    // wins.
    if (found || std::find(row.countryCode.begin(), row.countryCode.end(), code) == row.countryCode.end()) return;
    found = true;
    flag = row.countryFlagName;
  });
  return flag;
}

void RankControl::OnInit() {
  manager_ = GameFramework::DataManagerPool::Instance().GetModel<RankManager>();
  isUseCountryFlg = ProcessControl::I()->CurRankFlg() == 0;
  // Set before the request, so an answer that comes at once is not overwritten.
  playerCountryFlag = "country_com";
  // The device's country names the player's flag when the platform answers.
  if (auto* app = ZanthSDK::AppInfoManager::Instance)
    app->GetOnlineOsCountryCode_Override([](const std::string& code) {
      // The answer may come after this control is gone, so the instance is looked up anew instead
      // of captured.
      if (HasInstance()) I()->playerCountryFlag = FlagForCountry(code);
    });
  playerInfoColor = Html(RankColours::kPlayerInfo);
  aiInfoColor_N = Html(RankColours::kAiName);
  aiInfoColor_R = Html(RankColours::kAiRank);
  const auto* s = Settings();
  if (Data() && PlayerName().empty()) SetPlayerName(NewPlayerName(LangSource::Get("RankUI_PlayerN"), s ? s->playerNameRandNum : 6));
  // refreshRankGap is in minutes: 30 gives 1800 seconds. Without a config the gap is 0, and
  // RedrawDue then answers true on each call.
  staticNameRefreshGapSec = s ? s->refreshRankGap * 60 : 0;
  if (!Data()) return;
  // The parser points straight at the record's vector, so the record must stay in place while the
  // parser lives. Names are parsed and handed to the manager before the check, which redraws at
  // once while the stamp is 0.
  staticRankInfoParser = std::make_unique<StaticRankInfoParser>(&Data()->staticRankAIName);
  staticRankInfoParser->ReadDataInfos();
  manager_->levelNames = staticRankInfoParser.get();
  CheckUpdateStaticRankAIName();
  if (ProcessControl::I()->curProcessData.isOpenArchRank) {
    staticArchiRankInfoParser = std::make_unique<StaticRankInfoParser>(&Data()->staticArchieRankAIName);
    staticArchiRankInfoParser->ReadDataInfos();
    manager_->archiNames = staticArchiRankInfoParser.get();
    CheckUpdateStaticRankAIName_Archi();
  }
}

std::string RankControl::PlayerName() const { return Data() ? Data()->playerName : std::string(); }
void RankControl::SetPlayerName(const std::string& name) {
  auto* d = Data();
  if (!d || d->playerName == name) return;
  d->playerName = name;
  OnSave();
}
bool RankControl::IsHaveChangeName() const { return Data() && Data()->isHaveChangeName; }
void RankControl::SetIsHaveChangeName(bool on) {
  // Changes the record in memory only; unlike SetPlayerName it does not save.
  if (auto* d = Data()) d->isHaveChangeName = on;
}
int RankControl::CurPlayerRank() const { return Data() ? Data()->playerCurRank : 0; }
void RankControl::SetCurPlayerRank(int rank) {
  if (auto* d = Data()) d->playerCurRank = rank;
}
std::int64_t RankControl::GetDayLimitTimeSpam_Min() const { return Data() ? Data()->getDayLimitTimeSpam_Min : 0; }
std::int64_t RankControl::GetDayLimitTimeSpam_Max() const { return Data() ? Data()->getDayLimitTimeSpam_Max : 0; }

const BigInteger& RankControl::CurPlayerScore() const {
  // Static because the method returns a reference, which must outlive the call.
  static const BigInteger zero = 0;
  return manager_ ? manager_->score : zero;
}

void RankControl::AddPlayerScore(int n) {
  if (!manager_) return;
  // Scores are kept in hundredths: n = 5 adds 500. A negative n adds nothing, and the product is
  // taken in BigInteger, so it cannot overflow an int.
  manager_->score += BigInteger(std::max(n, 0)) * 100;
  CLog::Log("当前得分：" + GameFramework::BigNumExtension::BigToString(manager_->score));
}

void RankControl::OnSave() {
  if (manager_) manager_->OnSave();
}

std::string RankControl::GetPlayerImgName() const {
  const int flag = ProcessControl::I()->CurRankFlg();
  if (flag == 1 || flag == 2) {
    std::string head = SkinReads::CurHeadSkinName();
    if (!head.empty()) return head;
  }
  return playerCountryFlag;
}

std::string RankControl::GetCurPlayerRankInfo(int rank, const BigInteger& score) const {
  return PlayerRankRowText(rank, score);
}

bool RankControl::RedrawDue(std::int64_t& stamp) {
  const std::int64_t now = ModeTime::Now();
  // Stamps are in milliseconds and the gap in seconds. With a gap of 1800, a difference of 1799999
  // ms gives 1799 and is not yet due. The absolute value lets a clock set far back trigger a
  // redraw instead of blocking it.
  if (stamp != 0 && std::llabs(now - stamp) / 1000 < staticNameRefreshGapSec) return false;
  if (stamp != now) {
    // stamp refers to the record's own field, so it is renewed before the save. A caller that gets
    // true has used up this gap and must redraw.
    stamp = now;
    OnSave();
  }
  return true;
}

void RankControl::CheckUpdateStaticRankAIName() {
  if (auto* d = Data(); d && RedrawDue(d->refreshRankDataTime)) RankList_insrtUICtrl::Instance().UpdateStaticRankAIName();
}

void RankControl::CheckUpdateStaticRankAIName_Archi() {
  if (!ProcessControl::I()->curProcessData.isOpenArchRank) return;
  if (auto* d = Data(); d && RedrawDue(d->refreshRankDataTime_Archi))
    RankList_insrtUICtrl::Instance().UpdateStaticRankAIName_Archi();
}

void RankControl::ResetCheckUpdateStaticRankAIName_Archi() {
  if (auto* d = Data()) {
    // Skips the gap test; the fresh stamp starts a full gap for the next ordinary check.
    d->refreshRankDataTime_Archi = ModeTime::Now();
    OnSave();
    RankList_insrtUICtrl::Instance().UpdateStaticRankAIName_Archi();
  }
}

bool RankControl::CheckOpenEvDayRankRefreshUI() {
  auto* d = Data();
  if (!d) return false;
  const std::int64_t now = ModeTime::Now();
  if (d->getDayLimitTimeSpam_Min <= now && now <= d->getDayLimitTimeSpam_Max) return false;
  // A clock set back counts as a new day too, without the extra one.
  const double gap = std::fabs(static_cast<double>(now - d->getDayLimitTimeSpam_Max)) / 86400000.0;
  // The fraction is cut and the running day added: 1.5 days past the maximum gives 1 + 1 = 2
  // draws, 1.5 days before it gives 1.
  std::int64_t days = static_cast<std::int64_t>(gap);
  if (now > d->getDayLimitTimeSpam_Max) ++days;
  CLog::Log("跨天更新排名次数：" + std::to_string(days));
  const auto* limits = ConfigMgr::Instance().newRankSettingConfig.get();
  const int limit = limits ? limits->rankDownLimit : 9999;
  for (std::int64_t i = 0; i < std::min<std::int64_t>(days, 1000); ++i) {
    // Each draw depends on the rank the last one left, so the days cannot be summed up in one
    // step. A larger number is a worse rank: with a limit of 9999, rank 9990 and a draw of 20 end
    // at 9999 and stop the loop.
    const int draw = ConfigHelper::GetRandomRankDownNum(d->playerCurRank);
    d->playerCurRank = std::min(d->playerCurRank + draw, limit);
    if (d->playerCurRank >= limit) break;
    CLog::Log("排名下降：" + std::to_string(draw));
  }
  // manager_ needs no test here, since Data() is null without it.
  manager_->UpdateLimTimeSpan();
  OnSave();
  return true;
}

}  // namespace Tolvane
