/*
 * Turns the '_'-separated texts of three interstitial parameters into records and answers whether
 * an interstitial may show now. Each reader fetches in its constructor; ReadConfig then checks the
 * field count, parses the fields to integers through ReadFields and fills the record. The tube and
 * pour records also get a two-step schedule, which their UpdateShowInsertADGap methods reduce to
 * the value for the highest level reached. That value stays 0 until the first update, so the
 * update has to run after ReadConfig and before the value is used.
 */
#include "game/ads/online/QyxGamingInsertControl.h"

#include "engine/core/Color.h"
#include "framework/CLog.h"
#include "framework/text/StringTools.h"
#include "game/ads/services/AdGame.h"

namespace Tolvane {

using GameFramework::CLog;
using OnlineText::Bool;
using OnlineText::ParseInt;

namespace {
const engine::Color kGreen(0, 1, 0, 1);
void Log(const std::string& s) { CLog::LogByColor(kGreen, s); }
std::string S(int v) { return std::to_string(v); }
std::string Fmt(const std::string& text, const std::vector<std::string>& args) {
  return GameFramework::Tools::StringTools::Format(text, args);
}

// The row's `count` fields as numbers; false, logged, when the row was not
// read or a field is not a number (`badHead` opens that line).
bool ReadFields(const std::optional<std::vector<std::string>>& values, std::size_t count, const std::string& notRead,
                const std::string& badHead, std::vector<int>& out) {
  // The count must match exactly: a text with too few or too many fields is handled like one that
  // was not fetched.
  if (!values || values->size() != count) {
    Log(notRead);
    return false;
  }
  out.clear();
  for (std::size_t i = 0; i < values->size(); ++i) {
    auto n = ParseInt((*values)[i]);
    if (!n) {
      // Fields are numbered from 1 in the log, so a bad value at index 2 is reported as the third.
      Log(badHead + S(static_cast<int>(i) + 1) + "个参数信息格式错误");
      return false;
    }
    out.push_back(*n);
  }
  return true;
}
}  // namespace

// --- tube count ---

bool QyxGamingInsertControlData::IsCanShowInsert() const {
  // Goes by the level being played, while the schedule below follows the highest level reached.
  return isOpen && AdGame().CurLevelIndex() >= startShowInsert;
}

void QyxGamingInsertControlData::UpdateShowInsertADGap() {
  if (!showInsertGaps) return;
  OnLineConfigDataBase::UpdateShowInsertADGap(showInsertGaps, showInsertGap);
  Log("当前弹出完成试管定时插屏的关卡间隔:" + S(showInsertGap));
}

QyxGamingInsertControl::QyxGamingInsertControl() : configData(std::make_unique<Data>()) {
  onlineConfigID = 1003;
  StoreValue(InitReadConfig(configData->key), true);
}

QyxGamingInsertControl::QyxGamingInsertControl(const std::string& value) : configData(std::make_unique<Data>()) {
  onlineConfigID = 1003;
  configData->key = "QyxGamingInsertControl_T";
  // Cut just like a fetched value, so ReadConfig follows the same path for both constructors.
  StoreValue(value, true);
}

OnLineConfigDataBase* QyxGamingInsertControl::ReadConfig() {
  auto& d = *configData;
  d.isOpen = false;
  std::vector<int> v;
  // All fields are parsed into v before the record is touched, so one bad field leaves the
  // parameter closed and its schedule unset.
  if (!ReadFields(onlineValues, 5, "QyxGamingInsertControl——未读取在线参数配置,不显示按完成试管数定时插屏",
                  "QyxGamingInsertControl——配置参数格式错误:第", v))
    return configData.get();
  // Only 1 opens the parameter. "1_8_5_20_50" opens it with 8 tubes from level 5, a gap of 3 below
  // level 20, 2 below level 50 and 0 from there on.
  d.isOpen = v[0] == 1;
  d.needInlvComCupNum = v[1];
  d.startShowInsert = v[2];
  d.startShowInsertGap3 = v[3];
  d.startShowInsertGap2 = v[4];
  Log(Fmt("QyxGamingInsertControl——是否开启完成试管数定时插屏：{0}", {Bool(d.isOpen)}));
  Log(Fmt("QyxGamingInsertControl——集满第{0}个试管弹出定时插屏", {S(d.needInlvComCupNum)}));
  Log(Fmt("QyxGamingInsertControl——第{0}关开始弹出定时插屏", {S(d.startShowInsert)}));
  const GapPhases phases({d.startShowInsertGap3, 3}, {d.startShowInsertGap2, 2});
  d.showInsertGaps = phases.Stack();
  for (const auto& line : OnlineText::LevelGapLines("QyxGamingInsertControl——第", "定时插屏", d.startShowInsert, phases))
    Log(line);
  return configData.get();
}

// --- pour count ---

bool QyxTimingInsertControlData::IsCanShowInsert() const {
  // The step bound is strict: with curMinStep 5, a CurStep of 5 is refused and 6 passes.
  return isOpen && AdGame().CurMaxLevelIndex() >= startShowInsert && AdGame().CurStep() > curMinStep;
}

void QyxTimingInsertControlData::UpdateShowInsertADGap() {
  if (!showInsertGaps) return;
  // Here the schedule's gap is a number of pours, not of levels, so it goes straight into
  // needInlvStepNum.
  OnLineConfigDataBase::UpdateShowInsertADGap(showInsertGaps, needInlvStepNum);
  // A spent schedule gives 0, which is replaced by the step count for all later levels; a step01
  // or step02 of 0 ends up as step03 too.
  if (needInlvStepNum == 0) needInlvStepNum = step03;
  Log("当前弹出步数试管定时插屏的步数:" + S(needInlvStepNum));
}

QyxTimingInsertControl::QyxTimingInsertControl() : configData(std::make_unique<Data>()) {
  onlineConfigID = 1004;
  StoreValue(InitReadConfig(configData->key), true);
}

OnLineConfigDataBase* QyxTimingInsertControl::ReadConfig() {
  auto& d = *configData;
  d.isOpen = false;
  std::vector<int> v;
  if (!ReadFields(onlineValues, 8, "QyxGamingInsertControl——未读取在线参数配置,不显示按步骤数定时插屏",
                  "QyxGamingInsertControl——配置参数格式错误:第", v))
    return configData.get();
  d.isOpen = v[0] == 1;
  d.curMinStep = v[1];
  d.startShowInsert = v[2];
  d.startShowInsertGap3 = v[3];
  d.startShowInsertGap2 = v[4];
  d.step01 = v[5];
  d.step02 = v[6];
  d.step03 = v[7];
  Log(Fmt("QyxGamingInsertControl——是否开启操作步数定时插屏:{0}", {Bool(d.isOpen)}));
  Log(Fmt("QyxGamingInsertControl——每关还剩{0}步时不弹定时插屏", {S(d.curMinStep)}));
  Log(Fmt("QyxGamingInsertControl——第{0}关时开始弹出定时定时插屏", {S(d.startShowInsert)}));
  // With bounds 30 and 60 and steps 20, 15 and 10, levels below 30 use 20 pours, levels 30 to 59
  // use 15, and step03 gives 10 from level 60.
  const GapPhases phases({d.startShowInsertGap3, d.step01}, {d.startShowInsertGap2, d.step02});
  d.showInsertGaps = phases.Stack();
  const GapData &early = phases.early, &late = phases.late;
  const std::string each = "QyxGamingInsertControl——第{0}关-第{1}关每{2}步显示一次定时插屏";
  Log(Fmt(each, {S(d.startShowInsert), S(early.endlevelIndex), S(early.gap)}));
  Log(Fmt(each, {S(early.endlevelIndex), S(late.endlevelIndex), S(late.gap)}));
  Log(Fmt("QyxGamingInsertControl——第{0}关以后每{1}步显示定时插屏", {S(late.endlevelIndex), S(d.step03)}));
  return configData.get();
}

// --- endless play ---

bool QyxEndlessInsertControlData::isCanShowInsert() const {
  // Tests only the first threshold, in the no-limit kind of endless play; perInsertCon takes no
  // part here.
  return isOpen && AdGame().EndlessType() == 2 && AdGame().EndlessComCupNum() >= firstInsertCon;
}

QyxEndlessInsertControl::QyxEndlessInsertControl() : configData(std::make_unique<Data>()) {
  onlineConfigID = 1005;
  StoreValue(InitReadConfig(configData->key), true);
}

OnLineConfigDataBase* QyxEndlessInsertControl::ReadConfig() {
  auto& d = *configData;
  std::vector<int> v;
  // A failed read returns with isOpen still at its initial false, so the endless interstitial
  // stays off.
  if (!ReadFields(onlineValues, 3, "QyxEndlessInsertControl——未读取在线参数配置",
                  "QyxEndlessInsertControl——插屏配置参数格式错误:第", v))
    return configData.get();
  d.isOpen = v[0] == 1;
  Log(std::string("QyxEndlessInsertControl——是否开启常驻无尽模式定时插屏：") + Bool(d.isOpen));
  d.firstInsertCon = v[1];
  Log(Fmt("QyxEndlessInsertControl——完成第{0}根试管第一次出插屏", {S(d.firstInsertCon)}));
  d.perInsertCon = v[2];
  Log(Fmt("QyxEndlessInsertControl——每完成{0}根试管出一次插屏", {S(d.perInsertCon)}));
  return configData.get();
}

}  // namespace Tolvane
