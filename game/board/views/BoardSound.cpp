#include "game/board/views/BoardSound.h"

#include "game/board/control/CupCtrl.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/foundation/audio/AudioCtrl.h"

namespace Tolvane {

void BoardSound::Play(int id) { AudioCtrl::Instance().PlayAudio(id); }

void BoardSound::Vibrate() {
  auto& board = CupCtrl::Instance();
  auto& screens = BoardScreenServices().Get();
  AudioCtrl::Instance().PlayVibrative(board.settings().vibrativeT, board.settings().vibrativeType,
                                      screens.GuideIsAniming() || screens.GuideLoadLving());
}

}  // namespace Tolvane
