#include "debug/DebugInstall.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "debug/core/DebuggerSystem.h"
#include "debug/gm/DebugCostomControl.h"
#include "debug/gm/GMWindow.h"
#include "debug/gm/LevelCheats.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/host/RenderLoop.h"
#include "game/foundation/services/DebugServices.h"
#ifdef TOLVANE_DEBUG_IMGUI
#include "debug/gui/ImGuiOverlay.h"
#include "engine/input/Input.h"
#endif

namespace Tolvane {

namespace {
// The game's test functions are listed in the overlay's "GM" window.
constexpr const char* kOpenCheatWindow = "打开全屏GM";

class OverlayDebugServices final : public IDebugServices {
 public:
  void AddDebugFunction(const std::string& name, std::function<void(const std::string&)> fn) override {
    if (name == kOpenCheatWindow) {
      // The game names the function; the cheat window it opens lives here.
      fn = [game = std::move(fn)](const std::string& arg) {
        if (game) game(arg);
        GMWindow::Open();
      };
    }
    DebugCostomControl::AddFunction(name, DebugFunction(std::move(fn)));
  }
  bool OverlayExists() override { return GameFramework::DebuggerSystem::I() != nullptr; }
  bool OverlayShown() override {
    auto* overlay = GameFramework::DebuggerSystem::I();
    return overlay && overlay->gameObject().activeSelf();
  }
  void ShowOverlay(bool show) override {
    if (auto* overlay = GameFramework::DebuggerSystem::I()) overlay->gameObject().SetActive(show);
  }
};

void QuickPass(const std::string&) { LevelCheats::QucickPassGM(); }
}  // namespace

void DebugInstall::CreateOverlay() {
  if (GameFramework::DebuggerSystem::I()) return;
  auto* go = engine::GameObject::Create("DebuggerSystem");
  go->AddComponent<GameFramework::DebuggerSystem>();
  DebugCostomControl::AddFunction(LevelCheats::kQuickPassName, DebugFunction(&QuickPass));
}

bool DebugInstall::TestModeRequested() {
  const char* testMode = std::getenv(kTestModeVariable);
  return testMode && std::string(testMode) == "1";
}

void DebugInstall::Install() {
  // A test build opened by a test-mode answers file still starts with the
  // game alone, so that its pictures show no overlay.
  GameFramework::DebuggerSystem::SetTestBuildOpensAtStart(TestModeRequested());
  DebugServices().Install(std::make_unique<OverlayDebugServices>());
  engine::SceneManager::AddLoadHook(engine::LoadHook::AfterSceneLoad, [] { CreateOverlay(); });
#ifdef TOLVANE_DEBUG_IMGUI
  engine::RenderLoop::AddOverlay([](engine::DrawList& list) { GameFramework::ImGuiOverlay::Instance().Frame(list); });
  // Clicks, drags and the wheel over the overlay's windows are the overlay's.
  engine::Input::SetPointerCapture(
      [](engine::Vector2 p) { return GameFramework::ImGuiOverlay::Instance().Covers(p); });
#endif
}

}  // namespace Tolvane
