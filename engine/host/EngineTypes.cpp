#include "engine/host/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UITypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterUITypes();
  if (!TypeRegistry::Instance().Find("AudioSource")) AudioSource::RegisterType();
}

}  // namespace engine
