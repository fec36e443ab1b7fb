#include "game/meta/rewards/ThreeRatioUIData.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Tolvane {

namespace {
template <class T>
bool ReadInt(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_number_integer()) return false;
  const auto v = it->get<std::int64_t>();
  if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
      v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
    return false;
  out = static_cast<T>(v);
  return true;
}
}  // namespace

std::optional<ThreeRatioUIData> ThreeRatioUIData::FromJson(const std::string& text) {
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  ThreeRatioUIData d;
  bool ok = ReadInt(j, "curTimeCount", d.curTimeCount) && ReadInt(j, "lastTimeSpan", d.lastTimeSpan) &&
            ReadInt(j, "curRatio", d.curRatio);
  if (auto it = j.find("isUnlock"); it != j.end() && !it->is_null()) {
    if (it->is_boolean())
      d.isUnlock = it->get<bool>();
    else
      ok = false;
  }
  if (!ok) return std::nullopt;
  if (d.curRatio == 0) d.curRatio = 1;
  return d;
}

std::string ThreeRatioUIData::ToJson() const {
  nlohmann::ordered_json j;
  j["curTimeCount"] = curTimeCount;
  j["lastTimeSpan"] = lastTimeSpan;
  j["isUnlock"] = isUnlock;
  j["curRatio"] = curRatio;
  return j.dump();
}

}  // namespace Tolvane
