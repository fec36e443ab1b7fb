#include "framework/services/UiServices.h"

#include <memory>

namespace GameFramework {

namespace {
// Before the UI layer is installed: no transition to play, no language to set,
// texts are their keys, every point is over UI.
struct Unset final : IUiServices {
  void TransitionHide(std::function<void()> onOver) override {
    if (onOver) onOver();
  }
  void SetLocalLangLibrary(int, int) override {}
  std::string LangText(const std::string& key) override { return key; }
  // No UI to test against: a press counts as over UI, so nothing below fires.
  bool IsPointerOverUI(engine::Vector2) override { return true; }
};
}  // namespace

Seam<IUiServices>& UiServices() {
  static Seam<IUiServices> s("UiServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (UiServices(), true);
}  // namespace

}  // namespace GameFramework
