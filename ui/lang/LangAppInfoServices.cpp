#include "ui/lang/LangAppInfoServices.h"

#include <memory>

namespace GameFramework {

namespace {
// Before the SDK is installed: the codes a phone answers while it is ignored (English, no region).
struct Unset final : ILangAppInfoServices {
  int GetLocaleLanguageCode() override { return 0; }
  int GetSystemLanguage() override { return 0; }
};
}  // namespace

Seam<ILangAppInfoServices>& LangAppInfoServices() {
  static Seam<ILangAppInfoServices> s("LangAppInfoServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (LangAppInfoServices(), true);
}  // namespace

}  // namespace GameFramework
