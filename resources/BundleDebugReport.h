#pragma once
// A snapshot of the bundle manager's loaded bundles (reference counts, spawn
// times, dependencies), convertible to JSON bytes and back; and the cached
// question whether a file is among the package's streaming assets.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace GameFramework {

struct DependBundle {
  std::string BundleName;
  int RefCount = 0;
  int Status = 0;  // 5 (Fail) when the dependency is not available
};

struct DebugProviderInfo {
  std::string BundleName;
  int DependCount = 0;
  std::string SpawnTime;
  int RefCount = 0;
  int Status = 0;
  std::vector<DependBundle> DependBundleInfos;

  static int Compare(const DebugProviderInfo& a, const DebugProviderInfo& b) { return a.BundleName.compare(b.BundleName); }
  int CompareTo(const DebugProviderInfo& other) const { return Compare(*this, other); }
  bool operator<(const DebugProviderInfo& o) const { return CompareTo(o) < 0; }
};

// JSON form of one entry (nlohmann).
void to_json(nlohmann::json& j, const DebugProviderInfo& p);
void from_json(const nlohmann::json& j, DebugProviderInfo& p);

struct DebugReport {
  std::vector<DebugProviderInfo> ProviderInfos;
  int FrameCount = 0;
  int BundleCount = 0;
  int AssetCount = 0;

  static std::vector<std::uint8_t> Serialize(const DebugReport& report);
  // An empty report, with a log line, for bytes that are not a report.
  static DebugReport Deserialize(const std::vector<std::uint8_t>& data);
};

class StreamingAssetsHelper2 {
 public:
  // Asks the platform once per path; the answer is kept.
  static bool FileExists(const std::string& path);
  // The platform's "CheckAssetExist" (the package's streaming assets).
  static void SetCheckAssetExist(std::function<bool(const std::string&)> check);
  static void Reset();
};

}  // namespace GameFramework
