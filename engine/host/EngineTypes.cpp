/*
 * Registers the UI types, then AudioSource and Camera, each only when the registry has no entry
 * under that name.
 */
#include "engine/host/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/UITypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterUITypes();
  if (!TypeRegistry::Instance().Find("AudioSource")) AudioSource::RegisterType();
  if (!TypeRegistry::Instance().Find("Camera")) Camera::RegisterType();
}

}  // namespace engine
