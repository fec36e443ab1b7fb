// deps: tolvane::debug
// The tester's overlay: the log viewer holding 100,000 messages filters and
// collapses them (goal: within 50 ms, inside its 20 MB cap), and one frame of
// the overlay's own GUI with the full window on its log tab (goal: under
// 2 ms), through Dear ImGui into a draw list where the window build has it,
// else through the headless recorder.

#include <benchmark/benchmark.h>

#include <string>

#include "debug/core/DebuggerSystem.h"
#include "debug/gui/GuiRecorder.h"
#include "debug/reporter/ReporterWindow.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#ifdef TOLVANE_DEBUG_IMGUI
#include "debug/gui/ImGuiOverlay.h"
#endif

namespace {

using GameFramework::ReporterWindow;

// 100,000 messages: a few hundred distinct ones repeated, as a long run logs.
void Fill(ReporterWindow& viewer) {
  for (int i = 0; i < 100000; ++i) {
    const int kind = i % 7;
    viewer.AddLogEntry("Level " + std::to_string(i % 300) + " tube poured colour " + std::to_string(kind),
                       "at CupCtrl.Pour()\nat LevelControl.Updata()", kind == 3 ? engine::LogType::Warning
                                                                           : engine::LogType::Log);
  }
}

void BM_LogViewerFiltersAndCollapses100k(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  ReporterWindow viewer;
  Fill(viewer);
  if (viewer.TotalMemUsage() > viewer.maxSize) state.SkipWithError("the viewer passed its memory cap");
  for (auto _ : state) {
    viewer.filterText = "colour 3";
    viewer.collapse = false;
    viewer.RebuildVisibleLogs();
    viewer.collapse = true;
    viewer.RebuildVisibleLogs();
    viewer.filterText.clear();
    viewer.RebuildVisibleLogs();
    benchmark::DoNotOptimize(viewer.CurrentLog().size());
  }
  state.counters["entries"] = static_cast<double>(viewer.Logs().size());
  state.counters["MB"] = viewer.TotalMemUsage();
}
BENCHMARK(BM_LogViewerFiltersAndCollapses100k)->Unit(benchmark::kMillisecond);

void BM_OverlayFrameWithTheLogTabOpen(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::Screen::SetResolution(720, 1280);
  auto* go = engine::GameObject::Create("DebuggerSystem");
  auto* overlay = go->AddComponent<GameFramework::DebuggerSystem>();
  engine::Engine::Step();
  overlay->SetOverlayActive(true);
  overlay->SetShowFullWindow(true);
  for (int i = 0; i < 100; ++i) overlay->LogViewer().AddLogEntry("line " + std::to_string(i), "", engine::LogType::Log);
  engine::DrawList list;
  GameFramework::GuiRecorder recorder;
  for (auto _ : state) {
    list.Clear();
#ifdef TOLVANE_DEBUG_IMGUI
    GameFramework::ImGuiOverlay::Instance().Frame(list);
#else
    recorder.BeginPass();
    GameFramework::SetGui(&recorder);
    overlay->OnGUI();
    GameFramework::SetGui(nullptr);
#endif
    benchmark::DoNotOptimize(list.Commands().size());
  }
}
BENCHMARK(BM_OverlayFrameWithTheLogTabOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
