#include "tests/game/screens/level/LevelArt.h"

// The packed-art reader wants the PNG reader first (a static copy per file).
#include "tests/game/board/picture/PackedArt.h"

namespace screentest {
namespace {
class PackedLevelArt final : public LevelArt {
 public:
  boardtest::PackedArt art;
};
}  // namespace

std::unique_ptr<LevelArt> LoadLevelArt() {
  auto a = std::make_unique<PackedLevelArt>();
  for (const char* atlas : {"PublickBK", "PublickBtn", "PublickIcon", "ItemIcon", "MainFunUI", "Lipstick", "GameSettleUI", "PopUI"}) a->art.AtlasSprite(atlas, "");
  if (!a->art.missing.empty()) a->missing = a->art.missing.front();
  return a;
}

}  // namespace screentest
