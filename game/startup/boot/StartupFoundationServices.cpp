/*
 * Hands the framework core's two audio calls to the one AudioManager instance, which does the
 * work.
 */
#include "game/startup/boot/StartupFoundationServices.h"

#include "game/foundation/audio/AudioManager.h"

namespace Tolvane {

void StartupFoundationServices::AudioManagerInit() { AudioManager::Instance().InitAudioManager(); }
void StartupFoundationServices::AudioManagerDestroy() { AudioManager::Instance().Destroy(); }

}  // namespace Tolvane
