#pragma once
// The saved records of the five boosters.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tolvane {

struct MainFunPropData {
  bool isUnlock = false;
  int curHaveNum = 0;
};
struct RevoItemData : MainFunPropData {};
struct RearrItemData : MainFunPropData {};
struct AddCupItemData : MainFunPropData {
  std::vector<int> useAddCupLevels;
};
struct TapItemData : MainFunPropData {
  int showGuideTime = 0;
};
struct TipItemData : MainFunPropData {
  int64_t lastStartShowTipTimespan = 0;
};

// Keys in field order; a missing key keeps the field's zero, a key of the
// wrong type refuses the text.
void to_json(nlohmann::ordered_json& j, const MainFunPropData& d);
void from_json(const nlohmann::json& j, MainFunPropData& d);
void to_json(nlohmann::ordered_json& j, const RevoItemData& d);
void from_json(const nlohmann::json& j, RevoItemData& d);
void to_json(nlohmann::ordered_json& j, const RearrItemData& d);
void from_json(const nlohmann::json& j, RearrItemData& d);
void to_json(nlohmann::ordered_json& j, const AddCupItemData& d);
void from_json(const nlohmann::json& j, AddCupItemData& d);
void to_json(nlohmann::ordered_json& j, const TapItemData& d);
void from_json(const nlohmann::json& j, TapItemData& d);
void to_json(nlohmann::ordered_json& j, const TipItemData& d);
void from_json(const nlohmann::json& j, TipItemData& d);

}  // namespace Tolvane
