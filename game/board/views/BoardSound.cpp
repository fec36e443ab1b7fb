#include "game/board/views/BoardSound.h"

#include <string>

#include "framework/CLog.h"

namespace Tolvane {

void BoardSound::Play(int id) { GameFramework::CLog::Log("PlayAudio:" + std::to_string(id)); }
void BoardSound::Vibrate() { GameFramework::CLog::Log("PlayVibrative"); }

}  // namespace Tolvane
