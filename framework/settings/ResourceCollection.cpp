/*
 * Loads a text asset into a checked record and compares its domain group with the one the SDK
 * reports. Loading is all or nothing: one field of the wrong type refuses the whole asset, while
 * absent fields keep their defaults. A group mismatch is only reported, by a log line and a toast.
 */
#include "framework/settings/ResourceCollection.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "framework/services/SdkServices.h"
#include "framework/logging/UtilLog.h"

namespace GameFramework {

std::string ResourceCollection::GroupName(DomainGroup g) {
  // Indexed by the enum's number, so the order has to follow DomainGroup; a value outside 0 to 8
  // is returned as its digits, 9 as "9".
  static const char* names[] = {"None", "A", "B", "C", "D", "E", "F", "G", "H"};
  int i = static_cast<int>(g);
  return i >= 0 && i <= 8 ? names[i] : std::to_string(i);
}

std::optional<ResourceCollection> ResourceCollection::Load() {
  auto* asset = engine::Resources::Load<engine::TextAsset>("ResourceCollection");
  if (!asset) return std::nullopt;
  // The false turns exceptions off: malformed text gives a discarded value, which is not an object
  // and so reaches the shared error exit below.
  const auto j = nlohmann::json::parse(asset->text(), nullptr, false);
  ResourceCollection rc;
  bool ok = j.is_object();
  if (ok && j.contains("domainGroup")) {
    const auto& g = j["domainGroup"];
    // The type test has to come first, since get<int>() throws on a string or null.
    ok = g.is_number_integer() && g.get<int>() >= 0 && g.get<int>() <= 8;
    if (ok) rc.domainGroup = static_cast<DomainGroup>(g.get<int>());
  }
  for (auto [key, field] : {std::pair{"Evaluate", &rc.Evaluate}, std::pair{"LoginoutUIV", &rc.LoginoutUIV},
                            std::pair{"LoginoutUIH", &rc.LoginoutUIH}}) {
    // Once ok is false the remaining fields are skipped. A null counts as absent here, whereas a
    // null domainGroup is refused above.
    if (!ok || !j.contains(key) || j[key].is_null()) continue;
    ok = j[key].is_string();
    if (ok) *field = j[key].get<std::string>();
  }
  if (!ok) {
    UtilLog::Error("ResourceCollection资源解析出错：" + asset->text());
    return std::nullopt;
  }
  return rc;
}

void ResourceCollection::CheckDomainGroup() const {
  UtilLog::Log("检测域名是否合规");
  std::optional<std::string> group = SdkAppServices()->GetGameNetGroup();
  // With no group from the SDK there is nothing to compare, so the check ends without a report.
  if (!group) return;
  const std::string& sdkGroup = *group;
  // None is compared as "O", although the message below prints it as "None".
  std::string appGroup = domainGroup == DomainGroup::None ? "O" : GroupName(domainGroup);
  if (appGroup == sdkGroup) return;
  UtilLog::EngineError("域名不合法：资管桶选择的是[" + GroupName(domainGroup) + "]域名，实际发布任务为[" + sdkGroup + "]");
  SdkServices()->ShowToast("错误!，域名隔离发生异常!!!");
}

}  // namespace GameFramework
