/*
 * Gives the board one shared access point for skin values, built on the first call. Its stand-by
 * answers are fixed: skin id 1, effect id 1002 for both effect queries, full tube-inside alpha,
 * empty sprite names and one effect path.
 */
#include "game/board/services/BoardSkinServices.h"

#include <memory>

namespace Tolvane {
namespace {

// The first tube skin with the skins' documented defaults.
struct Unset final : IBoardSkinServices {
  int CurUseSkinId() override { return 1; }
  std::string CurCupFrameSprite() override { return {}; }
  std::string CurCupInsideSprite() override { return {}; }
  std::string GetCurCapName() override { return {}; }
  int GetCupComEffID() override { return 1002; }
  std::string GetReceiveWaveEffABPath() override { return "effect/ui/qyx_effect_shuihua"; }
  float GetCupInsideAph() override { return 1.0f; }
  int ComEffectSkinResId() override { return 1002; }
};

}  // namespace

GameFramework::Seam<IBoardSkinServices>& BoardSkinServices() {
  static GameFramework::Seam<IBoardSkinServices> s("BoardSkinServices", [] { return std::make_unique<Unset>(); });
  return s;
}

}  // namespace Tolvane
