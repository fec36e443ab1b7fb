/*
 * Turns the two ad pacing parameters into data objects. Each constructor sets its parameter id and
 * stores the text found under its key; ReadConfig then works from the separate values in
 * onlineValues. The pointer it returns is to the object held by configData, so the caller does not
 * own it.
 */
#include "game/ads/online/ADOnlineConfig.h"

#include "engine/core/Color.h"
#include "framework/CLog.h"

namespace Tolvane {

using GameFramework::CLog;
using OnlineText::Bool;
using OnlineText::ParseInt;

namespace {
const engine::Color kGreen(0, 1, 0, 1);
void Log(const std::string& s) { CLog::LogByColor(kGreen, s); }
std::string S(int v) { return std::to_string(v); }
}  // namespace

void ADOnlineConfigData::UpdateShowInsertADGap() {
  if (!showInsertGaps) return;
  // The qualified name is needed, since the method without arguments hides the base one. Until
  // ReadConfig has built a schedule, the gap keeps its value.
  OnLineConfigDataBase::UpdateShowInsertADGap(showInsertGaps, showInsertGap);
  Log("当前弹出结算插屏的关卡间隔:" + S(showInsertGap));
}

ADOnlineConfig::ADOnlineConfig() : configData(std::make_unique<Data>()) {
  onlineConfigID = 1002;
  StoreValue(InitReadConfig(configData->key), true);
}

OnLineConfigDataBase* ADOnlineConfig::ReadConfig() {
  // Defaults, one for each position. In a list of seven, an unreadable third value leaves
  // evaluateShowLevel at 4 while the others are still taken. With any other count the method
  // returns before setting a field, so these defaults are not applied.
  int v[7] = {1, 1, 4, 5, 18, 26, 5};
  if (!onlineValues || onlineValues->size() != 7) {
    Log("ADOnlineConfig——未读取在线参数配置");
    return configData.get();
  }
  for (int i = 0; i < 7; ++i) {
    if (auto n = ParseInt((*onlineValues)[static_cast<std::size_t>(i)]))
      v[i] = *n;
    else
      Log("ADOnlineConfig——通用插屏配置参数格式错误:第" + S(i + 1) + "个参数信息格式错误");
  }
  auto& d = *configData;
  d.isOpen = v[0] == 1;
  d.isOpenRestartInsertAD = v[1] == 1;
  d.evaluateShowLevel = v[2];
  d.insertADShowLevel = v[3];
  d.startShowInsertGap3 = v[4];
  d.startShowInsertGap2 = v[5];
  d.bannerShowLevel = v[6];
  Log(std::string("ADOnlineConfig——是否打开结算插屏：") + Bool(d.isOpen));
  Log(std::string("ADOnlineConfig——是否打开重玩插屏：") + Bool(d.isOpenRestartInsertAD));
  Log("ADOnlineConfig——第几关结算弹出评价：" + S(d.evaluateShowLevel));
  Log("ADOnlineConfig——第几关结算开始弹出插屏：" + S(d.insertADShowLevel));
  // Each pair joins a starting level to its gap; with the defaults these are {18, 3} and {26, 2}.
  const GapPhases phases({d.startShowInsertGap3, 3}, {d.startShowInsertGap2, 2});
  d.showInsertGaps = phases.Stack();
  for (const auto& line : OnlineText::LevelGapLines("ADOnlineConfig——第", "结算插屏", d.insertADShowLevel, phases))
    Log(line);
  Log("ADOnlineConfig——第几关开始显示banner：" + S(d.bannerShowLevel));
  return configData.get();
}

InsertADOnlineConfig::InsertADOnlineConfig() : configData(std::make_unique<Data>()) {
  onlineConfigID = 1001;
  StoreValue(InitReadConfig(configData->key), true);
}

OnLineConfigDataBase* InsertADOnlineConfig::ReadConfig() {
  auto& d = *configData;
  // Closed first, so that a missing value or a wrong count leaves the timed interstitial off.
  d.isOpen = false;
  if (!onlineValues || onlineValues->size() != 1) {
    Log("InsertADOnlineConfig——未读取在线参数配置");
    return configData.get();
  }
  auto n = ParseInt((*onlineValues)[0]);
  // Zero is accepted and gives an interval of 0; 45000 gives 45. A negative or unreadable value
  // leaves showInsertT as it was.
  if (n && *n >= 0) {
    d.isOpen = true;
    d.showInsertT = static_cast<float>(*n) / 1000.0f;
    Log("InsertADOnlineConfig——显示定时插屏：" + S(*n) + ":" + OnlineText::Float(d.showInsertT));
  } else {
    d.isOpen = false;
    Log("InsertADOnlineConfig——配置错误，不显示定时插屏");
  }
  return configData.get();
}

}  // namespace Tolvane
