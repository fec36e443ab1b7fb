#include "sdk/core/tools/SDKToolManager.h"
#include "ui/lang/LangModule.h"

namespace ZanthSDK {

// Apart from the rest: the language module's language type and the stored
// settings' one must not meet in one file.
void SDKToolManager::StartSettingStatic_M(const std::string& pageTitle) {
  std::string title = pageTitle;
  if (GameFramework::LangModule::IsChinaPhone && title.empty()) title = "更多设置";
  StartSettingStatic(title);
}

}  // namespace ZanthSDK
