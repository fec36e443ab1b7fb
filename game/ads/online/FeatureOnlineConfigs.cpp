/*
 * Reads online parameters for the hosted-game entry and its texts, the level list, a dated
 * activity and the pour speed. Each reader sets its id, fetches its text with InitReadConfig and
 * passes it to StoreValue; ReadConfig later checks onlineValues and fills configData. Platform,
 * preference and country checks come before StoreValue, so a reader that fails them stores
 * nothing. CheckCurFixPushSp is a separate step that combines the lists left by ReadConfig with
 * the player's level.
 */
#include "game/ads/online/FeatureOnlineConfigs.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "framework/CLog.h"
#include "framework/text/StringTools.h"
#include "game/ads/services/AdGame.h"

namespace Tolvane {

using GameFramework::CLog;
using OnlineText::Bool;
using OnlineText::ParseInt;
using OnlineText::Split;

namespace {
const engine::Color kGreen(0, 1, 0, 1);
const engine::Color kCyan(0, 1, 1, 1);
void Log(const std::string& s) { CLog::LogByColor(kGreen, s); }
std::string S(int v) { return std::to_string(v); }
std::string Fmt(const std::string& text, const std::vector<std::string>& args) {
  return GameFramework::Tools::StringTools::Format(text, args);
}
}  // namespace

// --- hosted-game guide ---

QyxEnterH5SwiftControl::QyxEnterH5SwiftControl() : configData(std::make_unique<Data>()) {
  onlineConfigID = 1006;
  CLog::LogByColor(kCyan, "开始判断是否读取在线参数配置key:QyxEnterH5SwiftControl");
  auto& game = AdGame();
  // Leaves before InitReadConfig, so on other platforms the parameter is not even looked up.
  if (!game.ReleasePlatformIsAndroid()) return;
  const std::string stored = game.PrefString("MainGamName_qv");
  const std::string app = game.MineAppName();
  Log(stored + "：" + app);
  // Both conditions must hold to go on: the saved name equals the app's own name, and the saved
  // switch is not 0.
  if (stored != app || game.PrefInt("IsOpenH5Ctrl") == 0) {
    Log("不开启h5在线配置！！！");
    return;
  }
  const auto channel = game.AppChannel();
  Log(Fmt("当前渠道id:{0}:{1}", {S(channel.first), S(channel.second)}));
  StoreValue(InitReadConfig(configData->key), true);
}

OnLineConfigDataBase* QyxEnterH5SwiftControl::ReadConfig() {
  auto& d = *configData;
  d.isOpen = false;
  if (!onlineValues || onlineValues->size() != 4) {
    Log("QyxEnterH5SwiftControl——未读取在线参数配置:" + d.key);
    return configData.get();
  }
  // Values are collected here first, so one bad entry changes no level or guide setting. With 1,
  // 5, x, 3 the third fails, unlockLv does not become 5 and isOpen stays false.
  int v[4] = {};
  for (int i = 0; i < 4; ++i) {
    auto n = ParseInt((*onlineValues)[static_cast<std::size_t>(i)]);
    if (!n) {
      Log("QyxEnterH5SwiftControl——配置参数格式错误:第" + S(i + 1) + "个参数信息格式错误");
      return configData.get();
    }
    v[i] = *n;
  }
  // Only exactly 1 switches on; 2 counts as off.
  d.isOpen = v[0] == 1;
  d.unlockLv = v[1];
  d.isOpenTipGuide = v[2] == 1;
  d.perTipGuideLv = v[3];
  Log(Fmt("QyxEnterH5SwiftControl——是否开启h5游戏入口引导：{0}", {Bool(d.isOpen)}));
  Log(Fmt("QyxEnterH5SwiftControl——第{0}关结算开启强引导", {S(d.unlockLv)}));
  Log(Fmt("QyxEnterH5SwiftControl——是否开启h5游戏入口弱引导{0}", {Bool(d.isOpenTipGuide)}));
  Log(Fmt("QyxEnterH5SwiftControl——每完成{0}关开启弱引导", {S(d.perTipGuideLv)}));
  return configData.get();
}

// --- hosted-game texts ---

namespace {
// Left without a body on purpose of the check it gives: a data type with no specialization below
// fails to compile in ReadConfig.
template <class D>
struct TextTraits;
template <>
struct TextTraits<QyxEnterH5GameURLData> {
  static constexpr const char* name = "QyxEnterH5GameURL";
  static constexpr const char* found = "QyxEnterH5GameURL——h5游戏链接:";
  static std::optional<std::string>& Field(QyxEnterH5GameURLData& d) { return d.h5GameUrl; }
};
template <>
struct TextTraits<QyxEnterH5GameNameData> {
  static constexpr const char* name = "QyxEnterH5GameName";
  static constexpr const char* found = "QyxEnterH5GameName——h5玩法名字为:";
  static std::optional<std::string>& Field(QyxEnterH5GameNameData& d) { return d.h5GameName; }
};
template <>
struct TextTraits<QyxEnterH5GameCenterURLData> {
  static constexpr const char* name = "QyxEnterH5GameCenterURL";
  static constexpr const char* found = "QyxEnterH5GameCenterURL——h5游戏中心链接:";
  static std::optional<std::string>& Field(QyxEnterH5GameCenterURLData& d) { return d.gameCenterUrl; }
};
}  // namespace

template <class D, int Id>
OnlineTextReader<D, Id>::OnlineTextReader() : configData(std::make_unique<D>()) {
  onlineConfigID = Id;
  const std::string value = InitReadConfig(configData->key);
  // The text is looked up on every platform but kept only on Android, unlike the guide reader
  // above, which stops before the lookup.
  if (AdGame().ReleasePlatformIsAndroid()) StoreValue(value, false);
}

template <class D, int Id>
OnLineConfigDataBase* OnlineTextReader<D, Id>::ReadConfig() {
  using T = TextTraits<D>;
  // Any count other than one leaves the text field as it was, so it stays nullopt if no value was
  // read before.
  if (onlineValues && onlineValues->size() == 1) {
    T::Field(*configData) = (*onlineValues)[0];
    Log(T::found + (*onlineValues)[0]);
  } else {
    Log(std::string(T::name) + "——未读取在线参数配置:" + configData->key);
  }
  return configData.get();
}

// The template bodies are in this source file, so other files can link only to the versions listed
// here. A new text parameter needs its own TextTraits and a line here with its id.
template class OnlineTextReader<QyxEnterH5GameURLData, 1007>;
template class OnlineTextReader<QyxEnterH5GameNameData, 1008>;
template class OnlineTextReader<QyxEnterH5GameCenterURLData, 1009>;

// --- level list ---

QyxLevelListControl::QyxLevelListControl() : configData(std::make_unique<Data>()) {
  onlineConfigID = 1010;
  CLog::LogByColor(kCyan, "开始判断是否读取在线参数配置key:QyxLevelListControl");
  StoreValue(InitReadConfig(configData->key), false);
}

OnLineConfigDataBase* QyxLevelListControl::ReadConfig() {
  auto& d = *configData;
  if (!onlineValues) {
    Log("QyxLevelListControl——未读取在线参数配置:" + d.key);
    return configData.get();
  }
  // Only the first value counts and any further ones are ignored. An unreadable one sets the index
  // to 0, while a missing list leaves it unchanged.
  if (auto n = ParseInt((*onlineValues)[0])) {
    d.levelTypeIndex = *n;
  } else {
    d.levelTypeIndex = 0;
    Log("QyxLevelListControl——在线参数配置个数不正确:" + d.key);
  }
  Log(Fmt("QyxLevelListControl——:{0}", {S(d.levelTypeIndex)}));
  return configData.get();
}

// --- New-Year period ---

DragonActivityTime::DragonActivityTime() : configData(std::make_unique<Data>()) {
  onlineConfigID = 1011;
  Keep(InitReadConfig(configData->key));
}

DragonActivityTime::DragonActivityTime(const std::string& value) : configData(std::make_unique<Data>()) {
  onlineConfigID = 1011;
  Keep(value);
}

void DragonActivityTime::Keep(const std::string& value) {
  const int code = AdGame().LocaleCountryCode();
  Log(Fmt("玩家所在地区编号为{0}", {S(code)}));
  // For any other country code nothing is stored, whichever constructor the value came through.
  if (code == 100 || code == 101)
    StoreValue(value, true);
  else
    Log("不开启龙年新春活动！！！");
}

OnLineConfigDataBase* DragonActivityTime::ReadConfig() {
  auto& d = *configData;
  if (!onlineValues || onlineValues->size() != 2) {
    Log("DragonActivityTime——未读取在线参数配置");
    return configData.get();
  }
  d.startData = std::array<int, 3>{};
  d.endData = std::array<int, 3>{};
  for (int half = 0; half < 2; ++half) {
    const std::string& field = (*onlineValues)[static_cast<std::size_t>(half)];
    const auto parts = Split(field, '/');
    auto& out = half == 0 ? *d.startData : *d.endData;
    for (std::size_t i = 0; i < 3; ++i) {
      // Too few parts count as unreadable, while parts after the third are ignored. The order is
      // year, month, day.
      std::optional<int> n = i < parts.size() ? ParseInt(parts[i]) : std::nullopt;
      if (!n) {
        Log("DragonActivityTime——参数读取错误:" + field + ":" + parts[0]);
        return configData.get();
      }
      out[i] = *n;
    }
  }
  // Reached only when both dates were read in full. A start such as 2030/1/x returns earlier and
  // leaves {2030, 1, 0} in startData, so filled dates alone do not mean that the activity is on.
  d.isOpen = true;
  Log("DragonActivityTime——开启龙年新春活动！！！");
  Log(Fmt("DragonActivityTime——开启时间:{0}年{1}月{2}日", {S((*d.startData)[0]), S((*d.startData)[1]), S((*d.startData)[2])}));
  Log(Fmt("DragonActivityTime——结束时间:{0}年{1}月{2}日", {S((*d.endData)[0]), S((*d.endData)[1]), S((*d.endData)[2])}));
  return configData.get();
}

// --- pour speed by level ---

QyxFixPushSpeedConfig::QyxFixPushSpeedConfig() : configData(std::make_unique<Data>()) {
  onlineConfigID = 1012;
  StoreValue(InitReadConfig(configData->key), true);
}

OnLineConfigDataBase* QyxFixPushSpeedConfig::ReadConfig() {
  auto& d = *configData;
  if (!onlineValues || onlineValues->size() != 2) {
    Log("QyxFixPushSpeedConfig——未读取在线参数配置");
    return configData.get();
  }
  d.isOpen = true;
  auto parse = [](const std::string& field, std::vector<int>& out) {
    // Cleared first, so a new reading replaces the old list instead of adding to it.
    out.clear();
    // An unreadable part becomes 0 instead of being dropped, so later entries keep their place
    // beside the other list: 10/x/30 gives 10, 0, 30.
    for (auto& part : Split(field, '/')) out.push_back(ParseInt(part).value_or(0));
  };
  Log("QyxFixPushSpeedConfig——关卡：" + (*onlineValues)[0]);
  parse((*onlineValues)[0], d.startUpdateLevels);
  Log("QyxFixPushSpeedConfig——速度：" + (*onlineValues)[1]);
  parse((*onlineValues)[1], d.pushSpValues);
  return configData.get();
}

// Picks the speed of the last starting level the player has reached. The scan stops at the first
// level above the player's, so startUpdateLevels must be in ascending order. With levels 10/20/30
// and speeds 110/120/130, level 5 keeps the base speed, level 10 gives 110, level 25 gives 120 and
// level 30 gives 130.
void QyxFixPushSpeedConfigData::CheckCurFixPushSp() {
  if (!isOpen) return;
  // The base ratio is turned into a whole percentage, so 1.5 becomes 150. It stands when either
  // list is empty or the first starting level is not yet reached.
  curFixPushSp = static_cast<int>(AdGame().CupSpeedRatioBase() * 100.0f);
  if (startUpdateLevels.empty() || pushSpValues.empty()) return;
  const int level = AdGame().CurMaxLevelIndex();
  std::size_t i = 0;
  while (i < startUpdateLevels.size() && !(level < startUpdateLevels[i])) ++i;
  if (i == startUpdateLevels.size()) {
    // Past the last starting level the last speed is used, even when the lists differ in length.
    curFixPushSp = pushSpValues.back();
  } else if (i > 0) {
    // The limit covers a speed list shorter than the level list: with four levels and two speeds,
    // i = 3 would ask for index 2 and gets index 1.
    curFixPushSp = pushSpValues[std::min(i - 1, pushSpValues.size() - 1)];
  }
}

}  // namespace Tolvane
