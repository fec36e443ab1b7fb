/*
 * Holds the one picture-loading seam, built on the first call, and the fallback handed to it,
 * which calls done(nullptr) before returning, so a caller waiting on the callback still gets an
 * answer.
 */
#include "game/foundation/pictures/PictureSource.h"

#include <memory>

namespace Tolvane {

namespace {
struct Unset final : IPictureSource {
  void LoadTexture(const std::string&, std::function<void(engine::Object*)> done) override {
    if (done) done(nullptr);
  }
  void LoadMaterial(const std::string&, std::function<void(engine::Object*)> done) override {
    if (done) done(nullptr);
  }
};
}  // namespace

GameFramework::Seam<IPictureSource>& PictureSource() {
  static GameFramework::Seam<IPictureSource> s("PictureSource", [] { return std::make_unique<Unset>(); });
  return s;
}

}  // namespace Tolvane
