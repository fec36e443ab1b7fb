/*
 * Copies the state of the loaded bundles into a plain report, turns reports into JSON bytes and
 * back, and remembers per path whether a streaming asset exists. Entries pass through to_json and
 * from_json, while Serialize and Deserialize handle the report's own fields. The existence cache
 * is separate, process-wide state.
 */
#include "resources/BundleDebugReport.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/LogText.h"
#include "resources/AssetBundleManager.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

// The serialisable fields only: dependency entries are not part of the JSON form.
void to_json(nlohmann::json& j, const DebugProviderInfo& p) {
  j = {{"BundleName", p.BundleName}, {"DependCount", p.DependCount}, {"SpawnTime", p.SpawnTime},
       {"RefCount", p.RefCount},     {"Status", p.Status}};
}
// A missing key gives the default, but a value of the wrong type throws, which Deserialize turns
// into an empty report.
void from_json(const nlohmann::json& j, DebugProviderInfo& p) {
  p.BundleName = j.value("BundleName", "");
  p.DependCount = j.value("DependCount", 0);
  p.SpawnTime = j.value("SpawnTime", "");
  p.RefCount = j.value("RefCount", 0);
  p.Status = j.value("Status", 0);
}

namespace {
struct Helper2 {
  std::map<std::string, bool> cache;
  std::function<bool(const std::string&)> check;
};
// The static flag makes the registration with TestResets happen once, on first use.
Helper2& H() {
  static Helper2 h;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("StreamingAssetsHelper2", [] { StreamingAssetsHelper2::Reset(); });
  return h;
}
}  // namespace

// Gives one entry per loaded bundle, so BundleCount equals the number of entries; AssetCount is
// not filled and stays 0.
DebugReport AssetBundleManager::GetDebugReport() {
  DebugReport r;
  r.ProviderInfos.reserve(1000);
  r.FrameCount = engine::Time::FrameCount();
  r.BundleCount = static_cast<int>(LoadedBundles().size());
  for (const auto& [name, record] : LoadedBundles()) {
    DebugProviderInfo p;
    p.BundleName = name;
    p.SpawnTime = ToLogText(record->m_SpawnTime);
    p.RefCount = record->m_ReferencedCount;
    // Without a cached dependency list the count stays 0. With dependencies a and b of which only
    // a is loaded, DependCount is 2, a carries its reference count, and b has RefCount 0 and
    // Status 5.
    if (const auto* deps = CachedDependencies(name)) {
      p.DependCount = static_cast<int>(deps->size());
      for (const auto& d : *deps) {
        DependBundle db;
        db.BundleName = d;
        if (auto rec = GetLoadedAssetBundle(d))
          db.RefCount = rec->m_ReferencedCount;
        else
          db.Status = 5;
        p.DependBundleInfos.push_back(db);
      }
    }
    r.ProviderInfos.push_back(std::move(p));
  }
  return r;
}

std::vector<std::uint8_t> DebugReport::Serialize(const DebugReport& report) {
  nlohmann::json j = {{"ProviderInfos", report.ProviderInfos},
                      {"FrameCount", report.FrameCount},
                      {"BundleCount", report.BundleCount},
                      {"AssetCount", report.AssetCount}};
  std::string s = j.dump();
  return std::vector<std::uint8_t>(s.begin(), s.end());
}

DebugReport DebugReport::Deserialize(const std::vector<std::uint8_t>& data) {
  DebugReport r;
  try {
    auto j = nlohmann::json::parse(std::string(data.begin(), data.end()));
    if (j.contains("ProviderInfos")) r.ProviderInfos = j.at("ProviderInfos").get<std::vector<DebugProviderInfo>>();
    r.FrameCount = j.value("FrameCount", 0);
    r.BundleCount = j.value("BundleCount", 0);
    r.AssetCount = j.value("AssetCount", 0);
  } catch (const std::exception& e) {
    CLog::Warning(std::string("DebugReport: ") + e.what());
    // The exception can come after some fields were filled, so the partial report is thrown away.
    r = DebugReport{};
  }
  return r;
}

bool StreamingAssetsHelper2::FileExists(const std::string& path) {
  auto& h = H();
  if (auto it = h.cache.find(path); it != h.cache.end()) return it->second;
  // With no check installed the answer is false and is cached as well, so the check must be set
  // before the first question.
  bool answer = h.check ? h.check(path) : false;
  h.cache[path] = answer;
  return answer;
}
void StreamingAssetsHelper2::SetCheckAssetExist(std::function<bool(const std::string&)> check) { H().check = std::move(check); }
// Drops the installed check together with the cache.
void StreamingAssetsHelper2::Reset() { H() = Helper2{}; }

}  // namespace GameFramework
