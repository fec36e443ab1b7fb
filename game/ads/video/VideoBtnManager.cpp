/*
 * Keeps the video-button rows in one static table and hands out pointers into it. The first lookup
 * triggers the load, and ResetLoadState makes the next lookup read again. Rows are parsed by
 * from_json, which rejects enumeration values it does not know. Replacing the table ends the life
 * of pointers handed out earlier, so holders must look their row up again.
 */
#include "game/ads/video/VideoBtnManager.h"

#include "engine/core/Debug.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "framework/text/StringTools.h"
#include "game/foundation/config/ConfigJson.h"
#include "game/foundation/config/ConfigRead.h"

namespace Tolvane {

using GameFramework::CLog;

bool VideoBtnManager::isLoaded = false;
std::map<int, VideoBtnData> VideoBtnManager::videoBtnDatas;

namespace {

// The constant exists so that the registration runs during static initialisation.
const bool kResetListed = GameFramework::TestResets::Add("VideoBtnManager", [] {
  VideoBtnManager::isLoaded = false;
  VideoBtnManager::videoBtnDatas.clear();
});

// Names must stand in the order of the enumeration's values, counted from 0. For showType, both 2
// and "MultipleShow" give MultipleShow, while 3 or an unknown name throws. A missing or null field
// takes the fallback.
template <class E>
E ReadEnum(const nlohmann::json& row, const char* field, std::initializer_list<const char*> names, E fallback) {
  auto it = row.find(field);
  if (it == row.end() || it->is_null()) return fallback;
  if (it->is_number_integer()) {
    const auto v = it->get<long long>();
    if (v >= 0 && v < static_cast<long long>(names.size())) return static_cast<E>(v);
  } else if (it->is_string()) {
    const auto text = it->get<std::string>();
    int i = 0;
    for (const char* n : names) {
      if (text == n) return static_cast<E>(i);
      ++i;
    }
  }
  throw GameFramework::ConfigFormatError(std::string(field) + ": not a value of its kind");
}

}  // namespace

void from_json(const nlohmann::json& j, VideoBtnData& row) {
  using GameFramework::ConfigJson::Read;
  if (!j.is_object()) throw GameFramework::ConfigFormatError("row is not an object");
  Read(j, "id", row.id);
  row.VideFlag = ReadEnum(j, "VideFlag", {"Flag1", "Flag2", "Flag3"}, VideFlag::Flag1);
  row.showType = ReadEnum(j, "showType", {"Condition", "SingleShow", "MultipleShow"}, BtnShowType::SingleShow);
  Read(j, "AudioId", row.AudioId);
  Read(j, "Video_param1", row.Video_param1);
  Read(j, "Video_param2", row.Video_param2);
  Read(j, "ReportLable", row.ReportLable);
}

const VideoBtnData* VideoBtnManager::GetVideoBtnData(int id) {
  if (!isLoaded) LoadVideoBtnConfig();
  auto it = videoBtnDatas.find(id);
  if (it != videoBtnDatas.end()) return &it->second;
  engine::Debug::Log(GameFramework::Tools::StringTools::Format("未找到视频按钮数据===[{0}]", {std::to_string(id)}));
  return nullptr;
}

void VideoBtnManager::LoadVideoBtnConfig() {
  if (isLoaded) return;
  if (!GameFramework::ConfigRead::ConfigRes() && !GameFramework::AppSetting::UseNewRes()) {
    CLog::Error("videoBtn:配置文件AB资源为null");
    // isLoaded stays false, so the next lookup tries again.
    return;
  }
  CLog::Log("videoBtn:读取视频按钮数据");
  // Filled aside and moved in at the end, so an exception on the way leaves the old table whole.
  std::map<int, VideoBtnData> rows;
  if (auto list = GameFramework::ConfigRead::ReadConfigList<VideoBtnData>(VideoBtnData::TableName())) {
    for (auto& r : *list) {
      // The first row with an id wins; later ones are logged and skipped.
      if (rows.count(r.id)) {
        CLog::Error(GameFramework::Tools::StringTools::Format("表[视频表]中有相同键({0})", {std::to_string(r.id)}));
        continue;
      }
      rows.emplace(r.id, std::move(r));
    }
  }
  videoBtnDatas = std::move(rows);
  // Set even when no list came back, so an empty table is not read again on each lookup.
  isLoaded = true;
}

// The old rows stay until a load replaces them, so pointers to them hold until then.
void VideoBtnManager::ResetLoadState() { isLoaded = false; }

void VideoBtnManager::SetVideoBtnData(std::map<int, VideoBtnData> rows) {
  videoBtnDatas = std::move(rows);
  // Keeps the next lookup from loading the configuration over these rows.
  isLoaded = true;
}

}  // namespace Tolvane
