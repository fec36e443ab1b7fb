/*
 * Stores a copy of each presented list and counts the frames, with a size that is never below one
 * pixel a side.
 */
#include "engine/render/HeadlessRenderBackend.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

bool HeadlessRenderBackend::Init(const RenderSettings& settings) {
  Resize(settings.width, settings.height);
  return true;
}

void HeadlessRenderBackend::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void HeadlessRenderBackend::Present(const DrawList& list) {
  // A full copy, so the caller may clear its list afterwards.
  last_ = list;
  ++frames_;
}

bool HeadlessRenderBackend::SaveScreenshot(const std::string& path) {
  Debug::LogWarning("Screenshot not written (headless backend has no pixels): " + path);
  return false;
}

}  // namespace engine
