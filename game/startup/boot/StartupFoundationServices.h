#pragma once
// The foundation's answers to the framework core, with audio added: the entry
// starts the audio manager right after the logic controls are registered and
// releases it on "ExitGame".

#include "game/foundation/data/FoundationServices.h"

namespace Tolvane {

class StartupFoundationServices : public FoundationServices {
 public:
  void AudioManagerInit() override;
  void AudioManagerDestroy() override;
};

}  // namespace Tolvane
