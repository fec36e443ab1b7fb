/*
 * Formats numbers and durations, parses stored lists, reaches the bottom of stacks, scales floats
 * to integers and sets up transforms. The duration functions build on each other: GetMinSecStr_H
 * hands short times to GetMinSecStr, GetTimeCountInfo parses its text back into numbers, and
 * GetTimeCountLangStr puts those numbers into a localized pattern. The parsed numbers live in one
 * shared record, so a caller that needs them after another call must copy them.
 */
#include "game/foundation/util/ExtesionMethod.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/core/RectTransform.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/LangSource.h"

namespace Tolvane {
namespace {
// Indexed by the numeric value of SignT, so the order here must match the enum.
constexpr char kSigns[] = {'+', '_', ';', '/', ':', '-', '#', 'X', '.', '%'};
// Both tables run day, hour, minute, second. The trailing space separates a unit from the next
// number; Trimmed removes it where the unit ends the text.
const char* const kEnUnits[] = {"d ", "h ", "m ", "s"};
const char* const kZhUnits[] = {"天 ", "时 ", "分 ", "秒"};
DataChangeInfo& SharedInfo() {
  static DataChangeInfo info;
  return info;
}
std::string Trimmed(const char* unit) {
  std::string s(unit);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}
}  // namespace

char ExtesionMethod::signEnumToChar(SignT sign) {
  int i = static_cast<int>(sign);
  return i >= 0 && i < 10 ? kSigns[i] : ' ';
}
std::string ExtesionMethod::signEnumToStr(SignT sign) { return std::string(1, signEnumToChar(sign)); }

bool ExtesionMethod::UseChineseUnits() { return LangSource::CurrentLang() == GameFramework::ELangType::ZH_CN; }

std::string ExtesionMethod::IntToString(int value, bool twoDigits) {
  // Widened before negating, because the magnitude of the smallest int doesn't fit an int.
  int64_t v = value;
  bool negative = v < 0;
  if (negative) v = -v;
  std::string digits = std::to_string(v);
  // Padding is applied to the magnitude, before the sign: -5 becomes "-05".
  if (twoDigits && v < 10) digits = "0" + digits;
  return negative ? "-" + digits : digits;
}

// Minutes are not wrapped into hours: 125 gives "02:05" or "02m 05s", and 3725 gives "62:05".
// GetMinSecStr_H takes over from an hour up.
std::string ExtesionMethod::GetMinSecStr(int seconds, bool withUnits) {
  std::string m = IntToString(seconds / 60, true);
  std::string s = IntToString(seconds % 60, true);
  if (!withUnits) return m + ":" + s;
  const char* const* u = UseChineseUnits() ? kZhUnits : kEnUnits;
  return m + u[2] + s + u[3];
}

std::string ExtesionMethod::GetMinSecStr_H(int seconds, bool withUnits) {
  if (seconds < 3600) return GetMinSecStr(seconds, withUnits);
  const char* const* u = UseChineseUnits() ? kZhUnits : kEnUnits;
  int hours = seconds / 3600;
  // Exactly 24 hours still counts as hours, so 86400 gives "24:00" and 89999 gives "24:59"; 90000
  // is the first value shown in days, as "01:01" for one day and one hour.
  if (hours <= 24) {
    std::string h = IntToString(hours, true);
    std::string m = IntToString(seconds % 3600 / 60, true);
    return withUnits ? h + u[1] + m + Trimmed(u[2]) : h + ":" + m;
  }
  std::string d = IntToString(seconds / 86400, true);
  std::string h = IntToString(seconds % 86400 / 3600, true);
  return withUnits ? d + u[0] + h + Trimmed(u[1]) : d + ":" + h;
}

DataChangeInfo& ExtesionMethod::GetTimeCountInfo(int seconds) {
  DataChangeInfo& info = SharedInfo();
  // The text is built without units so that the colon is the only separator. 3725 gives "01:02",
  // which parses to 1 and 2 with type Hour.
  std::string text = GetMinSecStr_H(seconds, false);
  size_t colon = text.find(':');
  auto parse = [](const std::string& s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
  };
  info.param01 = parse(text.substr(0, colon));
  info.param02 = colon == std::string::npos ? 0 : parse(text.substr(colon + 1));
  // These limits repeat the branches of GetMinSecStr_H; changing only one side would label the two
  // numbers with the wrong unit.
  info.maxDataType = seconds < 3600 ? TimeUnitType::Minute
                     : seconds / 3600 <= 24 ? TimeUnitType::Hour
                                            : TimeUnitType::Day;
  return info;
}

std::string ExtesionMethod::GetTimeCountLangStr(int seconds) {
  const DataChangeInfo& info = GetTimeCountInfo(seconds);
  const char* key = nullptr;
  switch (info.maxDataType) {
    case TimeUnitType::Minute: key = "OnlineLevel_timeM"; break;
    case TimeUnitType::Hour: key = "OnlineLevel_timeH"; break;
    case TimeUnitType::Day: key = "OnlineLevel_timeD"; break;
    default: return "";
  }
  return GameFramework::FormatMessage(LangSource::Get(key), std::to_string(info.param01), std::to_string(info.param02));
}

std::string ExtesionMethod::GetAddSignStr(int value) { return "+" + std::to_string(value); }
std::string ExtesionMethod::GetAddSignStr(const std::string& text) { return "+" + text; }
std::string ExtesionMethod::GetMulSignCoinStr(int value) { return "X" + std::to_string(value); }

std::any ExtesionMethod::ToObject(bool flag) { return std::any(flag); }

bool ExtesionMethod::ObjectToBool(const std::any& value) {
  // The pointer form of any_cast gives null for an empty value or another type instead of
  // throwing.
  const bool* b = std::any_cast<bool>(&value);
  return b && *b;
}

int ExtesionMethod::Pop(std::stack<int>& stack, bool fromBottom) {
  if (stack.empty()) return 0;
  if (!fromBottom) {
    int v = stack.top();
    stack.pop();
    return v;
  }
  // The elements above the bottom are parked in reverse and pushed back afterwards. With 1, 2, 3
  // pushed in that order, temp takes 3 then 2, 1 is removed, and 2 and 3 return with 3 on top
  // again.
  std::stack<int> temp;
  while (stack.size() > 1) {
    temp.push(stack.top());
    stack.pop();
  }
  int bottom = stack.top();
  stack.pop();
  while (!temp.empty()) {
    stack.push(temp.top());
    temp.pop();
  }
  return bottom;
}

int ExtesionMethod::Peek(std::stack<int>& stack, bool fromBottom) {
  if (stack.empty()) return 0;
  if (!fromBottom) return stack.top();
  // Works on a copy, so the caller's stack keeps its elements, at the cost of copying all of them.
  std::stack<int> copy = stack;
  while (copy.size() > 1) copy.pop();
  return copy.top();
}

void ExtesionMethod::Push(std::stack<int>& stack, int value, bool atBottom) {
  if (!atBottom) {
    stack.push(value);
    return;
  }
  // The whole stack is emptied first, so value lands at the bottom before the others return in
  // their old order.
  std::stack<int> temp;
  while (!stack.empty()) {
    temp.push(stack.top());
    stack.pop();
  }
  stack.push(value);
  while (!temp.empty()) {
    stack.push(temp.top());
    temp.pop();
  }
}

// Collects distinct integers in order of first appearance. "3, 5,3,x" split at a comma gives 3, 5,
// 0: the repeated 3 is dropped and the unreadable part counts as 0.
std::vector<int> ExtesionMethod::Str_ToList(const std::string& text, char separator) {
  std::vector<int> out;
  if (text.empty()) return out;
  size_t begin = 0;
  while (true) {
    size_t end = text.find(separator, begin);
    std::string part = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    size_t a = part.find_first_not_of(" \t");
    size_t b = part.find_last_not_of(" \t");
    part = a == std::string::npos ? std::string() : part.substr(a, b - a + 1);
    int v = 0;
    auto r = std::from_chars(part.data(), part.data() + part.size(), v);
    // The part must be a number to its last character, so "12a", an empty part and a value beyond
    // int all become 0. That 0 is also subject to the duplicate check.
    if (r.ec != std::errc() || r.ptr != part.data() + part.size()) v = 0;
    if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return out;
}

void ExtesionMethod::AdjuestStrSort(std::vector<std::string>& items, int shift, int keepTail) {
  // A keep-tail outside the list leaves it as it is.
  if (shift == 0 || keepTail < 0 || keepTail > static_cast<int>(items.size())) return;
  int count = static_cast<int>(items.size()) - keepTail;
  if (count <= 0) return;
  // Read from a copy, since the loop overwrites entries that later positions still need.
  std::vector<std::string> old(items.begin(), items.begin() + count);
  for (int i = 0; i < count; ++i) {
    // The sum is taken in 64 bits so a large shift can't overflow. A negative shift leaves a
    // negative remainder, which is moved back into range: with three entries and shift -1,
    // position 0 reads entry 2.
    int from = static_cast<int>((static_cast<int64_t>(i) + shift) % count);
    if (from < 0) from += count;
    items[static_cast<size_t>(i)] = old[static_cast<size_t>(from)];
  }
}

namespace {

// Enough steps for any float to become whole; stops values that never do (not finite).
constexpr int kMaxWholeSteps = 40;

// The whole part as an int, held inside int's range.
int ToInt(float v) {
  // This float constant is really 2^31, one past the largest int, so equality must be caught too;
  // converting such a value with a cast is undefined.
  if (v >= 2147483647.0f) return 2147483647;
  if (v <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace

// 0.25 goes through 2.5 to 25 with power 2. A value that isn't finite gives 0 with power 0.
int ExtesionMethod::FloatToInt(float value, int& power) {
  power = 0;
  if (!std::isfinite(value)) return 0;
  while (value != std::floor(value) && power < kMaxWholeSteps) {
    value *= 10;
    ++power;
  }
  return ToInt(value);
}

// Stops as soon as the value reaches 1, so remaining decimals are cut: 0.25 becomes 2.5 and
// returns 2 with power 1. Values already at 1 or above keep power 0.
int ExtesionMethod::FloatToInt_Ratio(float value, int& power) {
  power = 0;
  // Zero and negative values never reach 1.
  if (!std::isfinite(value)) return 0;
  if (value <= 0) return ToInt(value);
  while (value < 1 && power < kMaxWholeSteps) {
    value *= 10;
    ++power;
  }
  return ToInt(value);
}

// The names come from the settings record; without one, or for a type not listed, the result is
// empty. Both treasure box types share a name.
std::string ExtesionMethod::ActivityTypeToStr(ActivityLevelType type) {
  const SettingConfig* s = ConfigMgr::Instance().settingConfig.get();
  if (!s) return "";
  switch (type) {
    case ActivityLevelType::RaceLevel: return s->RaceLvActivityName;
    case ActivityLevelType::TreasureBoxLevel:
    case ActivityLevelType::NTreasureBoxLevel: return s->TresureActivityName;
    case ActivityLevelType::NewYearActivity: return s->NewYearActivityName;
    case ActivityLevelType::ValentineActivity: return s->ValentineActivityName;
    case ActivityLevelType::ArchiActivity: return s->ArchiActivityName;
    case ActivityLevelType::ChampionshipLevel: return s->ChampionshipName;
    case ActivityLevelType::SpecialGift: return s->SpecialGiftName;
    case ActivityLevelType::DeadReplay: return s->DeadReplayName;
    case ActivityLevelType::H5GameGuidance: return s->H5GameGuidance;
    case ActivityLevelType::EnterH5GameByGuide: return s->EnterH5GameByGuide;
    case ActivityLevelType::EnterH5Game: return s->EnterH5Game;
    case ActivityLevelType::OnlineTimeActivity: return s->TimeLimitedActivityName;
    default: return "";
  }
}

void ExtesionMethod::ObjectInitSetV(engine::Transform* obj, engine::Transform* parent) {
  if (!obj) return;
  // The parent is set first, so the local values below apply relative to the new one.
  obj->SetParent(parent, false);
  obj->SetLocalPosition(engine::Vector3::zero());
  obj->SetLocalRotation(engine::Quaternion::identity());
  obj->SetLocalScale(engine::Vector3::one());
}

void ExtesionMethod::Clone(engine::RectTransform* target, const engine::RectTransform* source, bool reparent) {
  if (!target || !source) return;
  if (reparent) target->SetParent(source->parent(), true);
  // Position is written after parent, anchors and pivot, so the source's world position stands
  // even if those steps move the rectangle.
  target->SetAnchorMin(source->anchorMin());
  target->SetAnchorMax(source->anchorMax());
  target->SetPivot(source->pivot());
  target->SetPosition(source->position());
  target->SetRotation(source->rotation());
  target->SetLocalScale(source->localScale());
}

}  // namespace Tolvane
