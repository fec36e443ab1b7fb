/*
 * Gets a parameter's text, cuts it into fields and gives the readers helpers that turn fields into
 * numbers and log lines. A reader calls InitReadConfig first, hands the text to StoreValue and
 * parses onlineValues later in ReadConfig. An empty text leaves onlineValues unset, which is how a
 * reader learns that nothing came. Gap schedules are used up from the top as the highest level
 * rises.
 */
#include "game/ads/online/OnLineConfigBase.h"

#include <cctype>
#include <charconv>

#include "engine/core/Color.h"
#include "framework/CLog.h"
#include "game/ads/services/AdGame.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
const engine::Color kGreen(0, 1, 0, 1);
const engine::Color kRed(1, 0, 0, 1);
}  // namespace

// Passed steps are popped for good, so the schedule only moves forward. With {20, 3} on top of
// {50, 2}, level 19 gives 3, level 20 pops the first step and gives 2, and level 50 empties the
// stack and gives 0.
void OnLineConfigDataBase::UpdateShowInsertADGap(std::optional<GapStack>& gaps, int& gap) const {
  const int level = AdGame().CurMaxLevelIndex();
  if (!gaps) return;
  while (true) {
    if (gaps->empty()) {
      gap = 0;
      return;
    }
    const GapData top = gaps->back();
    CLog::LogByColor(kGreen, std::to_string(top.endlevelIndex) + ":" + std::to_string(level));
    if (level < top.endlevelIndex) {
      gap = top.gap;
      return;
    }
    gaps->pop_back();
  }
}

std::string OnLineConfigBase::InitReadConfig(std::string& key) {
  std::optional<AdOnlineRow> row;
  const std::string over = AdGame().OnlineOverride(onlineConfigID, row);
  const std::string rowKey = row ? row->OnlineKey : std::string();
  CLog::LogByColor(kRed, "开始读取在线参数配置key：" + rowKey);
  std::string value;
  // A non-empty override wins without asking the SDK. With no row there is no key to ask for, so
  // the override is used even when empty.
  if (row && over.empty()) {
    value = AdGame().SdkOnlineValue(rowKey);
    CLog::LogByColor(kGreen, "读取在线参数配置——key:" + rowKey + "&value:" + value);
    if (value.empty()) {
      value = row->defaultValue;
      CLog::LogByColor(kGreen, "读取默认参数配置——key:" + rowKey + "&value:" + value);
    }
  } else {
    value = over;
  }
  CLog::LogByColor(kGreen, "当前参数配置——key:" + rowKey + "&value:" + value);
  key = rowKey;
  return value;
}

void OnLineConfigBase::StoreValue(const std::string& value, bool cut) {
  if (value.empty()) return;
  onlineValues = cut ? OnlineText::Split(value, '_') : std::vector<std::string>{value};
}

namespace OnlineText {

// "1__3" gives "1", "" and "3", so later fields keep their positions; an empty text gives one
// empty part.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  while (true) {
    const auto at = text.find(sep, start);
    if (at == std::string::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::optional<std::int32_t> ParseInt(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  if (b == e) return std::nullopt;
  const bool plus = text[b] == '+';  // from_chars takes '-' but not '+'
  if (plus) ++b;
  // After a '+' only a digit may follow, so "+-5" is refused; a lone '-' passes here and fails in
  // from_chars.
  if (b == e || (!std::isdigit(static_cast<unsigned char>(text[b])) && (plus || text[b] != '-'))) return std::nullopt;
  std::int32_t v = 0;
  auto [p, ec] = std::from_chars(text.data() + b, text.data() + e, v);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "12a"
  // and "1.5".
  if (ec != std::errc() || p != text.data() + e) return std::nullopt;
  return v;
}

const char* Bool(bool b) { return b ? "True" : "False"; }

std::string Float(float v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), v);
  if (ec != std::errc()) return "0";
  std::string s(buf, end);
  for (auto& c : s)
    if (c == 'e') c = 'E';
  return s;
}

std::vector<std::string> LevelGapLines(const std::string& head, const std::string& ad, int start, const GapPhases& p) {
  auto every = [](const GapData& g) { return g.gap == 3 ? "三" : "两"; };
  const std::string early = std::to_string(p.early.endlevelIndex), late = std::to_string(p.late.endlevelIndex);
  return {head + std::to_string(start) + "关-第" + early + "关每" + every(p.early) + "关显示一次" + ad,
          head + early + "关-第" + late + "关每" + every(p.late) + "关关显示一次" + ad,
          head + late + "关以后每关正常显示" + ad};
}

}  // namespace OnlineText

}  // namespace Tolvane
