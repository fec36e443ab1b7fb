/*
 * Turns the two skin screen records into JSON text and back, and registers their managers with the
 * data pool. Stored text reaches UpdateDataCallBack, which leaves a record in memory either way:
 * the one parsed, or a default one when the text is empty or unreadable. The flag isLoadSuccess
 * carries the result of that read over to OnSave. After a failed read OnSave writes nothing, so
 * the defaults in memory do not replace the stored text.
 */
#include "game/meta/skins/NewSkinUIData.h"

#include <nlohmann/json.hpp>

#include "framework/CLog.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"

namespace Tolvane {

namespace {
// A missing key or a null leaves the field at its default. A value of the wrong type throws out of
// get, and Parse then gives up the whole record, not just that field.
template <class V>
void Read(const nlohmann::json& j, const char* key, V& out) {
  if (auto it = j.find(key); it != j.end() && !it->is_null()) out = it->get<V>();
}
// A text that is no record of this kind: null, with the manager's error line.
template <class R>
std::optional<R> Parse(const std::string& text, void (*fill)(const nlohmann::json&, R&)) {
  try {
    const auto j = nlohmann::json::parse(text);
    // Valid JSON that is not an object, such as [] or 5, is refused here, while {} passes and
    // gives a record of defaults.
    if (!j.is_object()) return std::nullopt;
    R r;
    fill(j, r);
    return r;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
}  // namespace

std::optional<NewSkinUIData> NewSkinUIData::FromJson(const std::string& text) {
  return Parse<NewSkinUIData>(text, [](const nlohmann::json& j, NewSkinUIData& d) {
    Read(j, "curTimeCount", d.curTimeCount);
    Read(j, "startTimeSpan", d.startTimeSpan);
    Read(j, "unlockFoods", d.unlockFoods);
    Read(j, "alreadyShowFoods", d.alreadyShowFoods);
    Read(j, "recodUnlockFoodDatas", d.recodUnlockFoodDatas);
    // A stored -5 becomes 0; nothing limits the count from above.
    if (d.curTimeCount < 0) d.curTimeCount = 0;
  });
}

std::string NewSkinUIData::ToJson() const {
  return nlohmann::json{{"curTimeCount", curTimeCount},
                        {"startTimeSpan", startTimeSpan},
                        {"unlockFoods", unlockFoods},
                        {"alreadyShowFoods", alreadyShowFoods},
                        {"recodUnlockFoodDatas", recodUnlockFoodDatas}}
      .dump();
}

std::optional<HeadSkinUIData> HeadSkinUIData::FromJson(const std::string& text) {
  return Parse<HeadSkinUIData>(text, [](const nlohmann::json& j, HeadSkinUIData& d) {
    Read(j, "curTimeCount", d.curTimeCount);
    Read(j, "lastExitTimeSpan", d.lastExitTimeSpan);
    if (d.curTimeCount < 0) d.curTimeCount = 0;
  });
}

std::string HeadSkinUIData::ToJson() const {
  return nlohmann::json{{"curTimeCount", curTimeCount}, {"lastExitTimeSpan", lastExitTimeSpan}}.dump();
}

void NewSkinUIManager::UpdateDataCallBack(const std::string& text) {
  std::optional<NewSkinUIData> read;
  if (!text.empty()) read = NewSkinUIData::FromJson(text);
  // Empty text counts as a good read: there is nothing to lose, so the default record may be saved
  // later.
  isLoadSuccess = text.empty() || read.has_value();
  if (!isLoadSuccess) {
    GameFramework::CLog::Error("NewSkinUIData数据解析出错：" + text);
    MarkLocalDataDamaged();
  }
  newSkinUIData = read ? *read : NewSkinUIData{};
}

void NewSkinUIManager::OnSave() {
  if (!newSkinUIData || !isLoadSuccess) return;
  // The hook changes the record itself and must run before ToJson, or its changes would miss this
  // save.
  if (beforeSave) beforeSave(*newSkinUIData);
  SaveLocalData(newSkinUIData->ToJson());
}

void HeadSkinUIManager::UpdateDataCallBack(const std::string& text) {
  std::optional<HeadSkinUIData> read;
  if (!text.empty()) read = HeadSkinUIData::FromJson(text);
  isLoadSuccess = text.empty() || read.has_value();
  if (!isLoadSuccess) {
    GameFramework::CLog::Error("HeadSkinUIData数据解析出错：" + text);
    MarkLocalDataDamaged();
  }
  headSkinUIData = read ? *read : HeadSkinUIData{};
}

void HeadSkinUIManager::OnSave() {
  if (!headSkinUIData || !isLoadSuccess) return;
  SaveLocalData(headSkinUIData->ToJson());
}

void RegisterSkinUIDataManagers() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<NewSkinUIManager>("NewSkinUIManager", game);
  GameFramework::DataManagerPool::RegisterType<HeadSkinUIManager>("HeadSkinUIManager", game);
}

}  // namespace Tolvane
