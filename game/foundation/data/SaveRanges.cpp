#include "game/foundation/data/SaveRanges.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"

namespace GameFramework {

namespace {
constexpr double kIntMax = std::numeric_limits<int>::max();
constexpr double kInt64Max = 9007199254740992.0;  // whole numbers a double holds exactly

// Brings one number in; true when it changed.
bool BringNumber(nlohmann::json& v, const SaveFieldRange& r) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  if (std::isfinite(d) && d >= r.min && d <= r.max) return false;
  const double in = std::isnan(d) ? std::max(r.min, 0.0) : std::min(std::max(d, r.min), r.max);
  if (v.is_number_float()) v = in;
  else v = static_cast<std::int64_t>(in);
  return true;
}

// A booster record: how many the player holds, the levels it was used on.
const std::vector<SaveFieldRange> kBooster = {
    {"curHaveNum", 0, kIntMax}, {"useAddCupLevels", 0, kIntMax}, {"showGuideTime", 0, kIntMax}};
}  // namespace

const std::map<std::string, std::vector<SaveFieldRange>>& SaveRanges::Table() {
  static const std::map<std::string, std::vector<SaveFieldRange>> table = {
      {"RevoItemManager", kBooster},
      {"TapItemManager", kBooster},
      {"TipItemManager", kBooster},
      {"AddCupManager", kBooster},
      {"RearrItemManager", kBooster},
      {"LevelManager",
       {{"curleveIndex", 0, kIntMax},
        {"curMaxLevelIndex", 0, kIntMax},
        {"coinNum", 0, kIntMax},
        {"savePortCoin", 0, kIntMax},
        {"SavePortShakeStartTimeSpan", 0, kInt64Max},
        {"oncePassLvs", 0, kIntMax},
        {"ReplayAddCupLevels", 0, kIntMax},
        {"curShinmingLevelGap"},
        {"shinmingLevelIndexs", 0, kIntMax},
        {"curDiamondLevelGap"},
        {"alGetDiamongLevelIndexs", 0, kIntMax},
        {"haveDiamondLevelIndexs", 0, kIntMax},
        {"curGoldCoinLevelGap"},
        {"alGetGoldCoinLevelIndexs", 0, kIntMax},
        {"haveGoldCoinLevelIndexs", 0, kIntMax},
        {"curIsBlindlessModel"},
        // The older record's fields, read when it is what the file holds.
        {"CurLevelIndex", 0, kIntMax},
        {"CurMaxLevelIndex", 0, kIntMax},
        {"curSavePortCoinNum", 0, kIntMax}}},
  };
  return table;
}

std::string SaveRanges::Bring(const std::vector<SaveFieldRange>& ranges, const std::string& text,
                              std::vector<std::string>* fixed) {
  if (ranges.empty() || engine::JsonDepth::TooDeep(text)) return text;
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return text;
  bool changed = false;
  for (const auto& r : ranges) {
    auto it = j.find(r.field);
    if (it == j.end()) continue;
    bool field = false;
    if (it->is_array()) {
      for (auto& e : *it) field = BringNumber(e, r) || field;
    } else {
      const std::string was = it->dump();
      field = BringNumber(*it, r);
      if (field && fixed) fixed->push_back(r.field + " " + was + " -> " + it->dump());
      changed = changed || field;
      continue;
    }
    if (field && fixed) fixed->push_back(r.field + " (list)");
    changed = changed || field;
  }
  return changed ? j.dump() : text;
}

}  // namespace GameFramework
