#pragma once
// What the language module asks of the SDK's app information: the phone's
// language codes. The SDK installs its own; a desktop without it installs
// the platform layer's defaults.

#include "framework/services/Seam.h"

namespace GameFramework {

class ILangAppInfoServices {
 public:
  virtual ~ILangAppInfoServices() = default;
  virtual int GetLocaleLanguageCode() = 0;  // AppInfoManager.GetLocaleLanguageCode
  virtual int GetSystemLanguage() = 0;      // AppInfoManager.GetSystemLanguage; 1 = simplified Chinese
};

Seam<ILangAppInfoServices>& LangAppInfoServices();

}  // namespace GameFramework
