// The every-day challenge and endgame picker drawn by the headless renderer
// at 720x1280, compared with tests/screens/reference/<name>.png
// (TOLVANE_UPDATE_REFERENCE=1 rewrites them: look at the pictures first).
#include "tests/game/screens/home/ModeScreenStage.h"

#include "game/screens/home/EveryChallLevelUI.h"

namespace hometest {
namespace {

class ModeScreenPicture : public ModeScreenStage {};

#ifdef TOLVANE_WITH_SDL
TEST_F(ModeScreenPicture, EveryDayChallenge) {
  act->everyPro = 3;
  act->rewardStage = {2, 4, 6};
  ui->Open("Tolvane.UI.MainMenu", "EveryChallLevelUI");
  Frames(40);
  ASSERT_NE(ui->GetUI<UI::MainMenu::EveryChallLevelUI>(), nullptr);
  Shoot("Home_EveryChallLevelUI_zh");
}
#endif

}  // namespace
}  // namespace hometest
