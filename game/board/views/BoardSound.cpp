/*
 * Passes the board's sound and vibration requests to the shared audio control and finds the pour
 * clip through the audio table, handing it to the caller instead of playing it.
 */
#include "game/board/views/BoardSound.h"

#include "game/board/control/CupCtrl.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/audio/AudioHelper.h"
#include "game/foundation/audio/AudioManager.h"

namespace Tolvane {

void BoardSound::Play(int id) { AudioCtrl::Instance().PlayAudio(id); }

void BoardSound::Vibrate() {
  auto& board = CupCtrl::Instance();
  auto& screens = BoardScreenServices().Get();
  AudioCtrl::Instance().PlayVibrative(board.settings().vibrativeT, board.settings().vibrativeType,
                                      screens.GuideIsAniming() || screens.GuideLoadLving());
}

void BoardSound::LoadPushClip(std::function<void(engine::AudioClip*)> done) {
  const AudioData* row = AudioManager::Instance().GetAudioData(AudioDefine::pushWaterMusic);
  // Without a usable row the callback gets nullptr before this method returns, so callers must
  // accept an immediate answer.
  if (!row || row->ResPath.empty()) {
    if (done) done(nullptr);
    return;
  }
  AudioHelper::LoadAudioClip(row->ResPath, std::move(done));
}

}  // namespace Tolvane
