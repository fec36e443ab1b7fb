#pragma once
// The SDK's two cache records: per mini-game (once-only events sent, the
// remove-ads flag, guide counters) and per device (games started, the last
// one, the SDK's own device id).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ZanthSDK {

struct GuideCashData {
  int guideId = 0;
  int count = 0;
};

struct CashData {
  std::vector<GuideCashData> StartguideCount;
  std::vector<GuideCashData> CompleteguideCount;
  std::vector<std::string> OnceReportKeys;
  int RemoveAdsState = 0;
  std::vector<std::string> OnceReportEvent;
  std::vector<std::string> EventReportQueue;
  std::vector<std::string> EventReportFailQueue;

  // The entry of the guide, appended with count 0 when missing; nullptr for
  // a missing list.
  static GuideCashData* GetGuideCashData(int guideId, std::vector<GuideCashData>* list);
};

struct GlobalCashData {
  std::vector<std::string> GameIsplayed;
  std::string lastGameName;
  std::string dev_id;  // empty stands for none
};

void to_json(nlohmann::json& j, const GuideCashData& d);
void from_json(const nlohmann::json& j, GuideCashData& d);
void to_json(nlohmann::json& j, const CashData& d);
void from_json(const nlohmann::json& j, CashData& d);
void to_json(nlohmann::json& j, const GlobalCashData& d);
void from_json(const nlohmann::json& j, GlobalCashData& d);

}  // namespace ZanthSDK
