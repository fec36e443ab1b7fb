#pragma once
// The video-button table "VideoBtnConfig": one row per button id, read on the
// first lookup and again after every SDK start.

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/foundation/config/BaseConfig.h"

namespace Tolvane {

enum class VideFlag { Flag1 = 0, Flag2 = 1, Flag3 = 2 };
enum class BtnShowType { Condition = 0, SingleShow = 1, MultipleShow = 2 };
enum class BtnReportState { None = 0, Create = 1, Ready = 2 };

struct VideoBtnData : public GameFramework::BaseConfig {
  int id = 0;
  ::Tolvane::VideFlag VideFlag = ::Tolvane::VideFlag::Flag1;
  BtnShowType showType = BtnShowType::SingleShow;
  int AudioId = -1;
  std::string Video_param1, Video_param2, ReportLable;

  static constexpr const char* TableName() { return "VideoBtnConfig"; }
  GameFramework::ConfigKey UniqueID() const override { return id; }
  ::Tolvane::VideFlag videFlag() const { return VideFlag; }
  // Enumerations are read as their number or their name; anything else
  // drops the row.
  friend void from_json(const nlohmann::json& j, VideoBtnData& row);
};

class VideoBtnManager {
 public:
  static const VideoBtnData* GetVideoBtnData(int id);
  static void LoadVideoBtnConfig();
  static void ResetLoadState();
  static void SetVideoBtnData(std::map<int, VideoBtnData> rows);

  static bool isLoaded;
  static std::map<int, VideoBtnData> videoBtnDatas;
};

}  // namespace Tolvane
