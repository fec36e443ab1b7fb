#include "game/screens/home/FreshPlayerPuzzles.h"

#include "game/screens/home/ComingSoonTip.h"

namespace Tolvane {

void FreshPlayerPuzzles::H5Enter() { ComingSoonTip::Show("H5GaneEntryControl.EnterH5GameEntry"); }

std::unique_ptr<IPuzzleServices> MakeFreshPlayerPuzzles() { return std::make_unique<FreshPlayerPuzzles>(); }

}  // namespace Tolvane
