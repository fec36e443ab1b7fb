#pragma once
// The real level hub under the real play screen and board: level control
// answers the board and the screens, its records are saved in a scratch
// folder, screens open through the UI module, and the hub's frame runs the
// booster buttons' machines.

#include "framework/files/GamePath.h"
#include "framework/settings/AppSetting.h"
#include "framework/services/TestResets.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/EncryptedFileHelper.h"
#include "game/foundation/data/LegacyDataManagers.h"
#include "game/level/CupCtrlBoard.h"
#include "game/level/LevelBoardServices.h"
#include "game/level/LevelControl.h"
#include "game/level/NormalLevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/screens/level/MainFunPropItem.h"
#include "game/screens/level/PlayScreenLevelServices.h"
#include "tests/game/screens/level/LevelScreenStage.h"
#include "tests/support/SaveFolders.h"

namespace screentest {

// Every switch a booster needs, the rearrange booster offered.
struct BoosterSwitches final : DefaultFlowSwitches {
  bool isAddRearrItem() override { return true; }
  // Quick pass stays off unless a test asks: its first-unlock announcement would cover the board.
  bool openQuickPassLv() override { return quickPass; }
  bool quickPass = false;
};

// Level control's screen requests go to the UI module; the names are kept.
struct ModuleLevelUi final : ILevelUiServices {
  std::vector<std::string> opened;
  void Open(const std::string& ns, const std::string& cls, const std::vector<std::any>& args) override {
    opened.push_back(cls);
    if (auto* m = UtilityHelper::UIModule()) m->Open(ns, cls, GameFramework::ArgList(args.begin(), args.end()));
  }
  bool IsOpen(const std::string& cls) override {
    auto* m = UtilityHelper::UIModule();
    return m && m->GetUI(cls);
  }
  void CloseAllNow() override {
    if (auto* m = UtilityHelper::UIModule()) m->CloseAllNow();
  }
  void Close(const std::string& cls) override {
    if (auto* m = UtilityHelper::UIModule()) m->CloseForName(cls);
  }
  void ShowTips(const std::string& text) override { opened.push_back("tip:" + text); }
};

class HubStage : public LevelScreenStage {
 protected:
  void SetUp() override {
    LevelScreenStage::SetUp();
    namespace fs = std::filesystem;
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    saveRoot = fs::path(tmp ? tmp : "/tmp/tolvane-hub-stage") / (std::string(info->test_suite_name()) + "." + info->name());
    testsupport::RemoveSaveFolder(saveRoot);
    GameFramework::AppSetting::SetEngineDataPath((saveRoot / "app").string());
    GameFramework::TestResets::Run("GamePath");
    GameFramework::AppSetting::SetMineGameName("Tolvane");

    auto sw = std::make_unique<BoosterSwitches>();
    switches = sw.get();
    LevelProcessSwitches().Install(std::move(sw));
    auto u = std::make_unique<ModuleLevelUi>();
    levelUi = u.get();
    LevelUiServices().Install(std::move(u));
    auto sc = std::make_unique<PlayScreenLevelServices>();
    playScreen = sc.get();
    LevelScreenServices().Install(std::move(sc));
    reports = ads;  // the recording ad layer keeps the reports too
    BoardLevelServices().Install(std::make_unique<LevelBoardServices>());
    LevelPlayServices().Install(std::make_unique<HubLevelPlayServices>());
    LevelPopServices().Install(std::make_unique<HubLevelPopServices>());

    GameFramework::DataManagerPool::ClearTypes();
    RegisterLegacyDataManagers();
    RegisterLevelDataManagers();
    StartProcess();
    hubHandle = GameFramework::UpdateManager::AddHandle(
        [] { LevelControl::I()->Updata(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); });
  }
  void TearDown() override {
    GameFramework::UpdateManager::RemoveHandleById(hubHandle);
    LevelScreenStage::TearDown();
    GameFramework::DataManagerPool::ClearTypes();
  }
  // The start of a process: the records read from disk, the controls initialised.
  void StartProcess() {
    GameFramework::TestResets::Run("DataManagerPool");
    GameFramework::TestResets::Run("EncryptedFileHelper");
    GameFramework::DataManagerPool::Instance().OnInit();
    auto* hub = LevelControl::I();
    hub->OnInit();
    hub->levelTableSource = [](const std::string& path, auto done) {
      const std::string file = std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/" + path;
      done(std::filesystem::exists(file) ? std::optional<std::string>(ReadText(file)) : std::nullopt);
    };
    hub->poolSpawn = [this](const std::string& path, std::function<void(engine::GameObject*)> done) {
      if (done) done(pool.Spawn(path));
    };
    hub->poolUnSpawn = [this](engine::GameObject* go) { pool.UnSpawn(go); };
    hub->uiRootRect = [this] { return static_cast<engine::RectTransform*>(&canvas->transform()); };
    NormalLevelControl::I()->OnInit();
    MainFunProps::Instance().CreateAll();
  }
  static std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }

  // The home's level button: the normal line's current level on the play screen.
  std::shared_ptr<MainFunUI> EnterLevel(int maxFrames = 400) {
    NormalLevelControl::I()->EnterModel();
    auto& hub = *LevelControl::I();
    for (int i = 0; i < maxFrames && !(hub.levelLoadCom && AllLoaded() && MainFunUICtrl::Instance().isStartGame); ++i)
      Frames(1);
    EXPECT_TRUE(MainFunUICtrl::Instance().isStartGame) << "the level did not start: " << Journal();
    return MainFunUICtrl::Instance().mainFunUI();
  }
  // The booster row's button of a booster, or none.
  static MainFunPropItem* ButtonOf(ItemType type) {
    for (auto& item : MainFunUICtrl::Instance().propRow.items())
      if (item->propControl && item->propControl->propType == type) return item.get();
    return nullptr;
  }
  std::string Journal() const {
    std::string out;
    for (const auto& o : levelUi->opened) out += "[open " + o + "] ";
    for (size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) out += "\n" + lines[i];
    return out;
  }
  static int Count(ItemType type) { return MainFunProps::Instance().Get(type)->curHaveNum(); }
  int Costs(int itemId) const {
    int n = 0;
    for (const auto& r : reports->items) n += r.eventName == "item_cost" && r.itemId == itemId;
    return n;
  }
  std::string Saved(const std::string& key) const { return GameFramework::EncryptedFileHelper::ReadDataFile(key, true); }

  std::filesystem::path saveRoot;
  BoosterSwitches* switches = nullptr;
  ModuleLevelUi* levelUi = nullptr;
  PlayScreenLevelServices* playScreen = nullptr;
  NoAds* reports = nullptr;
  int hubHandle = 0;
};

}  // namespace screentest
