/*
 * Maps a backend kind to a new, not yet initialised object that the caller owns.
 */
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine {

std::unique_ptr<RenderBackend> CreateRenderBackend(RenderBackendKind kind) {
  switch (kind) {
    case RenderBackendKind::Window: return std::make_unique<SdlRenderBackend>(false);
    case RenderBackendKind::Offscreen: return std::make_unique<SdlRenderBackend>(true);
    // Leaves the switch for the shared return, which also catches values outside the enum.
    case RenderBackendKind::Headless: break;
  }
  return std::make_unique<HeadlessRenderBackend>();
}

}  // namespace engine
