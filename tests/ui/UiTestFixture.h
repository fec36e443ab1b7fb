#pragma once
// A clean engine, framework and UI for each test: a 720x1280 screen, the
// canvas tagged "GFUICanvas" with its UI camera, an event system, and the
// log lines written during the test.

#include <fstream>
#include <iterator>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/MsgDispatcher.h"
#include "framework/settings/AppSetting.h"
#include "ui/core/UIAssetLoader.h"
#include "ui/install/UIFrameworkTypes.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/lang/GameFrameWorkLang.h"
#include "ui/lang/LangModule.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/LangFakes.h"
#include "tests/support/QuietCoreServices.h"
#include "tests/support/SaveFolders.h"

namespace uitest {

using namespace GameFramework;

class UifwTest : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProcess();
    // The language module keeps the start settings in the game's global data;
    // its lookups report to the SDK.
    testsupport::InstallQuietCore();
    // An English phone without a region; no language tables until a test gives them.
    langInfo = &testsupport::InstallFake<testsupport::FakeLangAppInfo>(LangAppInfoServices());
    langTables = &testsupport::InstallFake<testsupport::FakeLangTables>(LangTableServices());
    engine::Debug::AddListener(
        [this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    std::filesystem::path dir = std::filesystem::path(tmp ? tmp : "/tmp/ui-test") /
                                testing::UnitTest::GetInstance()->current_test_info()->name();
    testsupport::RemoveSaveFolder(dir);
    std::filesystem::create_directories(dir);
    engine::EngineSettings s;
    s.application.persistentDataPath = (dir / "persist").string();
    engine::Engine::Init(s);
    engine::Screen::SetResolution(720, 1280);
    engine::Resources::SetRoot(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane");
    RegisterUIFrameworkTypes();
  }

  void TearDown() override {
    testsupport::ResetProcess();
    engine::Screen::Reset();
  }

  // The scene's UI canvas: reference 720x1280 matched by width.
  engine::GameObject* MakeCanvas(float match = 0, bool camera = true) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("GFUICanvas");
    go->SetTag("GFUICanvas");
    go->AddComponent<engine::Canvas>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {720, 1280};
    scaler->matchWidthOrHeight = match;
    go->AddComponent<engine::GraphicRaycaster>();
    if (camera) engine::GameObject::Create("UICamera", &go->transform())->AddComponent<engine::Camera>();
    eventSystem = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    return go;
  }

  // The UI module through the start-up road: initialised once the root has loaded.
  UIModule* StartUi(int maxFrames = 10) {
    auto* m = GameFrameEntry::GetModule<UIModule>();
    bool done = false;
    GameFrameEntry::Initialize(m, [&done] { done = true; });
    for (int i = 0; i < maxFrames && !done; ++i) Frames(1);
    EXPECT_TRUE(done) << "UI root did not load";
    return m;
  }

  LangModule* StartLang() {
    auto* m = GameFrameEntry::GetModule<LangModule>();
    GameFrameEntry::Initialize(m, [] {});
    return m;
  }

  // The shipped language tables, with the demonstration screen's image rows
  // (content/Tolvane/Lang/UIDemoImageConfig.json) after the shipped ones.
  void UseContentTables() {
    langTables->read = [](const std::string& name) -> std::optional<std::string> {
      auto* shipped = engine::Resources::Load<engine::TextAsset>("data/config/" + name);
      if (!shipped) return std::nullopt;
      if (name != "MLanguageImageConfig") return shipped->text();
      auto rows = nlohmann::json::parse(shipped->text(), nullptr, false);
      auto* demo = engine::Resources::Load<engine::TextAsset>("Lang/UIDemoImageConfig");
      if (demo && rows.is_object() && rows["Datas"].is_array()) {
        auto extra = nlohmann::json::parse(demo->text(), nullptr, false);
        if (extra.is_object() && extra["Datas"].is_array())
          for (auto& r : extra["Datas"]) rows["Datas"].push_back(r);
      }
      return rows.dump();
    };
    GameFrameWorkLang::tableSource = []() -> std::optional<std::string> {
      // The framework's texts ship as a built-in resource beside the content.
      std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/content/Resources/Config/GFLanguageConfig.json");
      if (!in) return std::nullopt;
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(1.0 / 60.0);
  }

  bool Logged(const std::string& part) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  testsupport::FakeLangAppInfo* langInfo = nullptr;

  testsupport::FakeLangTables* langTables = nullptr;

  std::vector<std::string> lines;
  engine::EventSystem* eventSystem = nullptr;
};

}  // namespace uitest
