#include "sdk/core/cache/CashData.h"

namespace ZanthSDK {

using nlohmann::json;

namespace {

// Missing or null members keep the record's value; a member of the wrong
// kind fails the whole read.
template <class T>
void Read(const json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  out = it->get<T>();
}

}  // namespace

GuideCashData* CashData::GetGuideCashData(int guideId, std::vector<GuideCashData>* list) {
  if (!list) return nullptr;
  for (auto& g : *list)
    if (g.guideId == guideId) return &g;
  list->push_back(GuideCashData{guideId, 0});
  return &list->back();
}

void to_json(json& j, const GuideCashData& d) { j = json{{"guideId", d.guideId}, {"count", d.count}}; }
void from_json(const json& j, GuideCashData& d) {
  if (!j.is_object()) throw json::type_error::create(302, "a guide entry must be an object", &j);
  Read(j, "guideId", d.guideId);
  Read(j, "count", d.count);
}

void to_json(json& j, const CashData& d) {
  j = json{{"StartguideCount", d.StartguideCount}, {"CompleteguideCount", d.CompleteguideCount},
           {"OnceReportKeys", d.OnceReportKeys},   {"RemoveAdsState", d.RemoveAdsState},
           {"OnceReportEvent", d.OnceReportEvent}, {"EventReportQueue", d.EventReportQueue},
           {"EventReportFailQueue", d.EventReportFailQueue}};
}
void from_json(const json& j, CashData& d) {
  if (!j.is_object()) throw json::type_error::create(302, "the cache must be an object", &j);
  Read(j, "StartguideCount", d.StartguideCount);
  Read(j, "CompleteguideCount", d.CompleteguideCount);
  Read(j, "OnceReportKeys", d.OnceReportKeys);
  Read(j, "RemoveAdsState", d.RemoveAdsState);
  Read(j, "OnceReportEvent", d.OnceReportEvent);
  Read(j, "EventReportQueue", d.EventReportQueue);
  Read(j, "EventReportFailQueue", d.EventReportFailQueue);
}

void to_json(json& j, const GlobalCashData& d) {
  j = json{{"GameIsplayed", d.GameIsplayed},
           {"lastGameName", d.lastGameName},
           {"dev_id", d.dev_id.empty() ? json(nullptr) : json(d.dev_id)}};
}
void from_json(const json& j, GlobalCashData& d) {
  if (!j.is_object()) throw json::type_error::create(302, "the global cache must be an object", &j);
  Read(j, "GameIsplayed", d.GameIsplayed);
  Read(j, "lastGameName", d.lastGameName);
  Read(j, "dev_id", d.dev_id);
}

}  // namespace ZanthSDK
