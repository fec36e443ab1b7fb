/*
 * Converts the saved booster records to and from JSON. Each derived record first hands its shared
 * part to the MainFunPropData overload and then handles its own key, if it has one. On loading,
 * that shared step also checks that the text holds an object.
 */
#include "game/level/boosters/MainFunPropData.h"

namespace Tolvane {

namespace {
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  // A missing or null key leaves the field as it was. A wrong type, such as a string for a number,
  // makes get throw before this field changes, though fields read earlier keep their new values.
  auto it = j.find(key);
  if (it != j.end() && !it->is_null()) out = it->get<T>();
}
// Needed because find on a non-object just reports no match: without it, "[]" would load as an
// untouched record instead of being refused.
void RequireObject(const nlohmann::json& j) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "booster record is not an object", &j);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const MainFunPropData& d) {
  j = nlohmann::ordered_json::object();
  j["isUnlock"] = d.isUnlock;
  j["curHaveNum"] = d.curHaveNum;
}
void from_json(const nlohmann::json& j, MainFunPropData& d) {
  RequireObject(j);
  Read(j, "isUnlock", d.isUnlock);
  Read(j, "curHaveNum", d.curHaveNum);
}
// The cast selects the base overload; without it the function would call itself without end.
void to_json(nlohmann::ordered_json& j, const RevoItemData& d) { to_json(j, static_cast<const MainFunPropData&>(d)); }
void from_json(const nlohmann::json& j, RevoItemData& d) { from_json(j, static_cast<MainFunPropData&>(d)); }
void to_json(nlohmann::ordered_json& j, const RearrItemData& d) { to_json(j, static_cast<const MainFunPropData&>(d)); }
void from_json(const nlohmann::json& j, RearrItemData& d) { from_json(j, static_cast<MainFunPropData&>(d)); }
void to_json(nlohmann::ordered_json& j, const AddCupItemData& d) {
  // Must come first: the base overload starts a new object and would wipe a key written before it.
  to_json(j, static_cast<const MainFunPropData&>(d));
  j["useAddCupLevels"] = d.useAddCupLevels;
}
void from_json(const nlohmann::json& j, AddCupItemData& d) {
  from_json(j, static_cast<MainFunPropData&>(d));
  Read(j, "useAddCupLevels", d.useAddCupLevels);
}
void to_json(nlohmann::ordered_json& j, const TapItemData& d) {
  to_json(j, static_cast<const MainFunPropData&>(d));
  j["showGuideTime"] = d.showGuideTime;
}
void from_json(const nlohmann::json& j, TapItemData& d) {
  from_json(j, static_cast<MainFunPropData&>(d));
  Read(j, "showGuideTime", d.showGuideTime);
}
void to_json(nlohmann::ordered_json& j, const TipItemData& d) {
  to_json(j, static_cast<const MainFunPropData&>(d));
  j["lastStartShowTipTimespan"] = d.lastStartShowTipTimespan;
}
void from_json(const nlohmann::json& j, TipItemData& d) {
  from_json(j, static_cast<MainFunPropData&>(d));
  Read(j, "lastStartShowTipTimespan", d.lastStartShowTipTimespan);
}

}  // namespace Tolvane
