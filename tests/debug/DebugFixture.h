#pragma once
// A clean process with the SDK's fixture (recording Java bridge, quiet core
// seams), an overlay object made on demand and a recorder for its GUI passes.

#include <gtest/gtest.h>

#include "debug/core/DebuggerSystem.h"
#include "debug/gui/GuiRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/render/Screen.h"
#include "tests/sdk/core/SdkFixture.h"

namespace debugtest {

class DebugFixture : public sdktest::SdkFixture {
 protected:
  void SetUp() override {
    sdktest::SdkFixture::SetUp();
    engine::Screen::SetResolution(720, 1280);
  }
  void TearDown() override {
    GameFramework::SetGui(nullptr);
    sdktest::SdkFixture::TearDown();
  }
  // The overlay object, started (its first frame run).
  GameFramework::DebuggerSystem& Overlay() {
    if (!overlay) {
      auto* go = engine::GameObject::Create("DebuggerSystem");
      overlay = go->AddComponent<GameFramework::DebuggerSystem>();
      engine::Engine::Step();
    }
    return *overlay;
  }
  // One GUI pass of the overlay into the recorder.
  GameFramework::GuiRecorder& Pass() {
    gui.BeginPass();
    GameFramework::SetGui(&gui);
    Overlay().OnGUI();
    GameFramework::SetGui(nullptr);
    return gui;
  }
  GameFramework::DebuggerSystem* overlay = nullptr;
  GameFramework::GuiRecorder gui;
};

}  // namespace debugtest
