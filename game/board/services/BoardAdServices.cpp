/*
 * Gives the board its access point for showing ads, with a default whose calls do nothing, so
 * board code needs no special case when ads are absent.
 */
#include "game/board/services/BoardAdServices.h"

#include <memory>

namespace Tolvane {
namespace {

struct Unset final : IBoardAdServices {
  void ShowCupComInsertADByTime() override {}
  void ShowInsertAD() override {}
  void ShowQyxGamingInsertControlInsertAD() override {}
  void CheckShowQyxGamingInsertControlInsertAD() override {}
};

}  // namespace

GameFramework::Seam<IBoardAdServices>& BoardAdServices() {
  static GameFramework::Seam<IBoardAdServices> s("BoardAdServices", [] { return std::make_unique<Unset>(); });
  return s;
}

}  // namespace Tolvane
