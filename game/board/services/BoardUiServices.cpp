#include "game/board/services/BoardUiServices.h"

#include <memory>

namespace Tolvane {
namespace {

struct Unset final : IBoardUiServices {
  void OpenScreen(const std::string&, const std::string&) override {}
  void ShowTips(const std::string&, bool) override {}
  void LoadAtlasSprite(const std::string&, const std::string&, std::function<void(engine::Sprite*)> done) override {
    if (done) done(nullptr);
  }
};

}  // namespace

GameFramework::Seam<IBoardUiServices>& BoardUiServices() {
  static GameFramework::Seam<IBoardUiServices> s("BoardUiServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (BoardUiServices(), true);
}  // namespace

}  // namespace Tolvane
