#include "framework/settings/ResourceCollection.h"

#include "framework/services/SdkServices.h"
#include "framework/logging/UtilLog.h"

namespace GameFramework {

std::string ResourceCollection::GroupName(DomainGroup g) {
  static const char* names[] = {"None", "A", "B", "C", "D", "E", "F", "G", "H"};
  int i = static_cast<int>(g);
  return i >= 0 && i <= 8 ? names[i] : std::to_string(i);
}

void ResourceCollection::CheckDomainGroup() const {
  UtilLog::Log("检测域名是否合规");
  std::optional<std::string> group = SdkAppServices()->GetGameNetGroup();
  if (!group) return;
  const std::string& sdkGroup = *group;
  std::string appGroup = domainGroup == DomainGroup::None ? "O" : GroupName(domainGroup);
  if (appGroup == sdkGroup) return;
  UtilLog::EngineError("域名不合法：资管桶选择的是[" + GroupName(domainGroup) + "]域名，实际发布任务为[" + sdkGroup + "]");
  SdkServices()->ShowToast("错误!，域名隔离发生异常!!!");
}

}  // namespace GameFramework
