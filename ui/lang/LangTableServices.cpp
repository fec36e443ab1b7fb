#include "ui/lang/LangTableServices.h"

#include <memory>

namespace GameFramework {

namespace {
// Before the road installs the reader: no table can be read.
struct Unset final : ILangTableServices {
  bool TablesReady() override { return false; }
  std::optional<std::string> ReadTable(const std::string&) override { return std::nullopt; }
};
}  // namespace

Seam<ILangTableServices>& LangTableServices() {
  static Seam<ILangTableServices> s("LangTableServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (LangTableServices(), true);
}  // namespace

}  // namespace GameFramework
