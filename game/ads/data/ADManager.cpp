/*
 * Converts the saved ad counters to and from JSON text and carries the interstitial clock between
 * the record and AdControl. Loading falls back to a default record when the text is empty or
 * cannot be read, then sets lastSpT from the stored milliseconds. Saving runs the other way,
 * copying lastSpT into the record just before it is written.
 */
#include "game/ads/data/ADManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "framework/CLog.h"
#include "game/ads/control/AdControl.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"

namespace Tolvane {

using GameFramework::CLog;

std::optional<ADData> ADData::FromJson(const std::string& text) {
  // With exceptions turned off, broken text gives a discarded value, which fails the object check
  // below.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  ADData d;
  bool ok = true;
  auto read = [&](const char* key, auto& out) {
    using T = std::decay_t<decltype(out)>;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
      // A missing field becomes 0, not the struct's default: without culLevelNumHaveGS the record
      // holds 0, while a fresh ADData holds -1.
      out = 0;
      return;
    }
    if (!it->is_number_integer()) {
      ok = false;
      return;
    }
    const auto v = it->get<std::int64_t>();
    // A number too big for its field, such as 3000000000 in a 32-bit one, rejects the whole record
    // instead of being cut down.
    if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
      ok = false;
      return;
    }
    out = static_cast<T>(v);
  };
  read("showEvLevel", d.showEvLevel);
  read("getDayLimitTimeSpam", d.getDayLimitTimeSpam);
  read("lastShowCupInsertADT", d.lastShowCupInsertADT);
  read("culLevelNumHaveGS", d.culLevelNumHaveGS);
  read("culLevelNumHaveStart", d.culLevelNumHaveStart);
  read("culComCupNum", d.culComCupNum);
  if (!ok) return std::nullopt;
  return d;
}

std::string ADData::ToJson() const {
  nlohmann::ordered_json j;
  j["showEvLevel"] = showEvLevel;
  j["getDayLimitTimeSpam"] = getDayLimitTimeSpam;
  j["lastShowCupInsertADT"] = lastShowCupInsertADT;
  j["culLevelNumHaveGS"] = culLevelNumHaveGS;
  j["culLevelNumHaveStart"] = culLevelNumHaveStart;
  j["culComCupNum"] = culComCupNum;
  return j.dump();
}

void ADManager::OnInit() { UpdataData(true); }

void ADManager::UpdateDataCallBack(const std::string& text) {
  data.reset();
  if (!text.empty()) data = ADData::FromJson(text);
  if (!text.empty() && !data) {
    CLog::Error("ADData数据解析出错：" + text);
    MarkLocalDataDamaged();
  }
  if (!data) data = ADData{};
  // A fresh record holds -1000, which puts the clock at -1 second.
  AdControl::I()->lastSpT = static_cast<float>(data->lastShowCupInsertADT) / 1000.0f;
}

std::int32_t ADManager::ClockToMs(float seconds) {
  // The argument order matters: with NaN first, std::min returns NaN, so the next check can catch
  // it. The limits come before the cast because casting an out-of-range double is undefined. 2.5
  // gives 2500; 3000000 seconds gives 2147483647.
  const double ms = std::min(static_cast<double>(seconds) * 1000.0, 2147483648.0);
  if (std::isnan(ms)) return 0;
  if (ms >= 2147483647.0) return 2147483647;
  if (ms <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(ms);
}

void ADManager::OnSave() {
  // Before the first load there is no record, and nothing is written.
  if (!data || !canSave) return;
  data->lastShowCupInsertADT = ClockToMs(AdControl::I()->lastSpT);
  SaveLocalData(data->ToJson());
}

void ADManager::SaveChanged() {
  // Must come before OnSave, which returns early while this is false.
  canSave = true;
  OnSave();
}

void RegisterAdDataManagers() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<ADManager>("ADManager", game);
}

}  // namespace Tolvane
