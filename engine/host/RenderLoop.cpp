/*
 * Keeps the attached backend, the draw list, the overlays and the pending screenshots in one
 * static state, and turns them into a picture once per Draw phase. Attaching, adding an overlay or
 * asking for a screenshot registers the draw system on first use. A frame builds the UI list, lets
 * the overlays add to it, presents it and then saves the screenshots.
 */
#include "engine/host/RenderLoop.h"

#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
struct State {
  RenderBackend* backend = nullptr;
  DrawList list;
  std::vector<std::string> shots;
  bool registered = false;
  std::vector<std::pair<int, std::function<void(DrawList&)>>> overlays;
  int nextOverlay = 1;
};
State& S() {
  static State s;
  return s;
}
void EnsureRegistered() {
  if (S().registered) return;
  S().registered = true;
  FrameLoop::Instance().AddSystem(FramePhase::Draw, [] { RenderLoop::DrawFrame(); });
  // The registered flag and nextOverlay are left as they are: the system stays in the loop, and an
  // id from before a reset is never given to a later overlay.
  FrameLoop::Instance().AddResetHandler([] {
    S().backend = nullptr;
    S().list.Clear();
    S().shots.clear();
    S().overlays.clear();
  });
}
}  // namespace

void RenderLoop::Attach(RenderBackend* backend) {
  EnsureRegistered();
  S().backend = backend;
  if (backend) Screen::SetResolution(backend->Width(), backend->Height());
}

void RenderLoop::Detach() { S().backend = nullptr; }
RenderBackend* RenderLoop::Backend() { return S().backend; }
const DrawList& RenderLoop::LastList() { return S().list; }

void RenderLoop::RequestScreenshot(const std::string& path) {
  EnsureRegistered();
  S().shots.push_back(path);
}

int RenderLoop::AddOverlay(std::function<void(DrawList&)> draw) {
  EnsureRegistered();
  // Ids start at 1, so 0 is free for callers to mean no overlay.
  const int id = S().nextOverlay++;
  S().overlays.emplace_back(id, std::move(draw));
  return id;
}

void RenderLoop::RemoveOverlay(int id) {
  std::erase_if(S().overlays, [id](const auto& o) { return o.first == id; });
}

void RenderLoop::DrawFrame() {
  RenderBackend* b = S().backend;
  // Without a backend nothing is drawn, and screenshot requests stay queued until one is attached.
  if (!b) return;
  UISystem::Instance().BuildDrawList(S().list);
  // Because this is a copy, an overlay removed by an earlier drawer still draws this frame, and
  // one added now starts with the next.
  auto overlays = S().overlays;  // a drawer may remove itself
  for (auto& [id, draw] : overlays) draw(S().list);
  b->Present(S().list);
  // Taken out before saving, so each request is tried once, even when it fails. The clear gives
  // the moved-from vector a known empty state.
  auto shots = std::move(S().shots);
  S().shots.clear();
  for (auto& path : shots) {
    if (b->SaveScreenshot(path))
      Debug::Log("Screenshot written: " + path);
    else
      Debug::LogWarning("Screenshot failed: " + path);
  }
}

}  // namespace engine
