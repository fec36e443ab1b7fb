// The whole game, started as the host starts it: every seam is listed from the
// program's start, every owner has its install line, and none is used unset;
// every sound of the shipped audio table plays with its packed clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "app/GameLaunch.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "framework/services/Seam.h"
#include "game/board/control/AdjustToolMono.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/foundation/services/HomeServices.h"
#include "game/screens/home/HomeEntryButtons.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "sdk/core/host/WXSdkManager.h"
#include "ui/core/UIScreenRegistry.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/SaveFolders.h"

namespace {

namespace fs = std::filesystem;
using GameFramework::SeamRegistry;

// A new owner as a later issue adds it: its face, its absent answer, and the
// one line that installs it.
class IPostcardServices {
 public:
  virtual ~IPostcardServices() = default;
  virtual int UnreadPostcards() = 0;
};
class NoPostcards : public IPostcardServices {
 public:
  int UnreadPostcards() override { return 0; }
};
GameFramework::Seam<IPostcardServices>& PostcardServices() {
  static GameFramework::Seam<IPostcardServices> s("PostcardServices", [] { return std::make_unique<NoPostcards>(); });
  return s;
}
[[maybe_unused]] const bool kListed = (PostcardServices(), true);

std::set<std::string> Listed() {
  std::set<std::string> names;
  for (auto* s : SeamRegistry::All()) names.insert(s->Name());
  return names;
}

std::string Join(const std::vector<std::string>& names) {
  std::string s;
  for (const auto& n : names) s += n + " ";
  return s;
}

class GameLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProcess();
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    const fs::path dir = fs::path(tmp ? tmp : "/tmp/tolvane-app-test") /
                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
    testsupport::RemoveSaveFolder(dir);
    engine::EngineSettings s;
    s.headless = true;
    s.application.persistentDataPath = (dir / "data").string();
    content_ = tolvane_app::DefaultContentFolder();
    s.application.streamingAssetsPath = content_;
    engine::Engine::Init(s);
    listener_ = engine::Debug::AddListener(
        [this](const std::string& m, const std::string&, engine::LogType) { lines_.push_back(m); });
  }
  void TearDown() override {
    engine::Debug::RemoveListener(listener_);
    testsupport::ResetProcess();
  }
  // Starts the game as the host does and plays until the game proper begins.
  void StartGame() {
    tolvane_app::LaunchGame(tolvane_app::PlatformContentRoot(content_, false), false);
    for (int i = 0; i < 300 && !Logged(kInGame); ++i) engine::Engine::Step();
  }
  bool Logged(const std::string& fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
  }
  static constexpr const char* kInGame = "Enter 'Tolvane.ProcedureStarGame' procedure.";

  std::string content_;
  std::vector<std::string> lines_;
  int listener_ = 0;
};

TEST_F(GameLaunch, EveryOwnerIsInstalledAndNoSeamIsUsedUnset) {
  const std::set<std::string> atStart = Listed();
  for (const char* face : {"AdServices", "SkinServices", "RewardServices", "DebugServices", "CloudSaveServices",
                           "SaveLoginServices", "PatchServices", "HomeServices", "LevelHubServices", "SdkCoreServices"})
    EXPECT_TRUE(atStart.count(face)) << face << " is not listed from the program's start";
  PostcardServices().Install(std::make_unique<NoPostcards>());  // the new owner's one line

  StartGame();
  ASSERT_TRUE(Logged(kInGame)) << "the game starts";

  std::vector<std::string> late;
  for (const auto& name : Listed())
    if (!atStart.count(name)) late.push_back(name);
  EXPECT_TRUE(late.empty()) << "listed only once used: " << Join(late);
  EXPECT_TRUE(SeamRegistry::Unset().empty()) << "still unset: " << Join(SeamRegistry::Unset());
  EXPECT_TRUE(SeamRegistry::Missed().empty()) << "used while unset: " << Join(SeamRegistry::Missed());
}

// --player checks its keys against the record types the game names when it is
// installed, before any frame: a manager named only later would be refused there.
TEST_F(GameLaunch, EveryRecordTheGameKeepsIsNamedWhenItIsInstalled) {
  tolvane_app::LaunchGame(tolvane_app::PlatformContentRoot(content_, false), false);
  const auto named = GameFramework::DataManagerPool::TypeNames(Tolvane::GameIdentity::Name);
  EXPECT_NE(std::find(named.begin(), named.end(), "LevelManager"), named.end()) << Join(named);
  for (int i = 0; i < 300 && !Logged(kInGame); ++i) engine::Engine::Step();
  ASSERT_TRUE(Logged(kInGame)) << "the game starts";
  for (const auto* manager : GameFramework::DataManagerPool::Instance().Managers())
    EXPECT_NE(std::find(named.begin(), named.end(), manager->DataKey()), named.end())
        << manager->DataKey() << " is not named when the game is installed";
  EXPECT_EQ(GameFramework::DataManagerPool::TypeNames(Tolvane::GameIdentity::Name), named);
}

// --player checks a record field by field against its fresh record: each
// record the game keeps shows one, whatever feature switch its saves wait for.
TEST_F(GameLaunch, EveryRecordTheGameKeepsHasAFreshRecordWithFields) {
  tolvane_app::LaunchGame(tolvane_app::PlatformContentRoot(content_, false), false);
  std::vector<std::string> bare;
  for (const auto& key : GameFramework::DataManagerPool::TypeNames(Tolvane::GameIdentity::Name)) {
    const auto fresh = nlohmann::json::parse(
        GameFramework::DataManagerPool::FreshRecord(Tolvane::GameIdentity::Name, key), nullptr, false);
    if (!fresh.is_object() || fresh.empty()) bare.push_back(key);
  }
  EXPECT_TRUE(bare.empty()) << "checked by key only: " << Join(bare);
}

// The ad control asks the scene's tuning tool about the event system.
TEST_F(GameLaunch, TheGameSceneCarriesTheTuningToolThatSeesItsEventSystem) {
  StartGame();
  ASSERT_TRUE(Logged(kInGame));
  ASSERT_NE(Tolvane::AdjustToolMono::instance(), nullptr);
  EXPECT_FALSE(Tolvane::AdjustToolMono::EventSystemIsNull());
  Tolvane::AdjustToolMono::DebugEventSystem();
  EXPECT_TRUE(Logged("EventSystem所在物体:EventSystem"));
}

TEST_F(GameLaunch, TheDesktopRunsWithTheAbsentMiniGameHost) {
  StartGame();
  ASSERT_TRUE(Logged(kInGame));
  EXPECT_TRUE(ZanthSDK::MiniGameHost().HasHandler());
  EXPECT_FALSE(ZanthSDK::MiniGameHost().AdsIsReady());
  EXPECT_TRUE(Logged("no mini-game host on a desktop"));
}

TEST_F(GameLaunch, AnOwnerWithoutItsInstallLineFailsTheCheck) {
  StartGame();
  ASSERT_TRUE(Logged(kInGame));
  const auto unset = SeamRegistry::Unset();
  EXPECT_EQ(unset, std::vector<std::string>{"PostcardServices"});
}

TEST_F(GameLaunch, TheBuildsResourceCollectionPassesItsDomainCheck) {
  StartGame();
  ASSERT_TRUE(Logged(kInGame));
  EXPECT_TRUE(Logged("检测域名是否合规")) << "the start reads the build's collection";
  EXPECT_FALSE(Logged("域名不合法"));
  EXPECT_FALSE(Logged("ResourceCollection资源解析出错"));
}

// The screens the homes ask for, by full name, instead of opening them.
struct AskedScreens final : Tolvane::NoHome {
  std::vector<std::string> asked;
  void OpenHomeScreen(const std::string& ns, const std::string& cls, const std::vector<std::any>&) override {
    asked.push_back(ns + "." + cls);
  }
};

TEST_F(GameLaunch, EveryEntryAndPageOfBothHomesOpensAScreenTheGameHas) {
  StartGame();
  ASSERT_TRUE(Logged(kInGame));
  auto asking = std::make_unique<AskedScreens>();
  AskedScreens* home = asking.get();
  Tolvane::HomeServices().Install(std::move(asking));
  Tolvane::ProcessControl::I()->curProcessData.isOpenNTreasure = true;  // the key and box's own screen
  // The entry and what it opens; "" for the endless entries, which start their mode.
  const std::map<std::string, std::string> opens = {
      {"btnDairlyModel", "DairlyChallLevelUI"},      {"btnTreasureBox", "OpenNTreasurePopUI"},
      {"btnEndLessLevelModel", ""},                  {"btnEndLessModel", ""},
      {"btnSpecialGift", "SpecialGiftUI"},           {"btnChampionship", "ChampionshipProShowUI"},
      {"btnNEveryChallModel", "EveryChallLevelUI"},  {"btnNThropyChallModel", "TrophyChallUI"},
      {"btnEndgameLevelModel", "EndgameSelectUI"},   {"btnStickLevelModel", "StickModelLevelUI"},
      {"btnOnlineReward", "OnlineRewardUI"},         {"btnWheelR", "WheelRewardUI"},
      {"btnDiamondSpuzzle", "DiamondPuzzleUI"},      {"btnDragonMarket", "DragonMarketUI"},
      // Shown only while the online chapters run, which a fresh player's do not: its road test taps it.
      {"btnOnlineLevelModel", ""},
  };
  for (const auto& e : Tolvane::HomeEntryButtons::Entries()) {
    SCOPED_TRACE(e.outlet);
    auto it = opens.find(e.outlet);
    ASSERT_NE(it, opens.end()) << "an entry without a row";
    ASSERT_TRUE(e.click) << "an entry that opens nothing";
    home->asked.clear();
    e.click();
    if (it->second.empty()) continue;
    ASSERT_FALSE(home->asked.empty());
    const std::string& screen = home->asked.back();
    // The trophy entry opens its introduction first when the challenge is new.
    if (it->first != "btnNThropyChallModel" || screen.find("TrophyChaIntroUI") == std::string::npos) {
      EXPECT_EQ(screen, "Tolvane.UI.MainMenu." + it->second);
    }
    EXPECT_NE(GameFramework::UIScreenRegistry::Find(screen), nullptr) << screen << " is not a screen of the game";
  }
  for (const auto& page : Tolvane::NHomeMenuUICtrl::PageScreens())
    EXPECT_NE(GameFramework::UIScreenRegistry::Find(page), nullptr) << page << " is not a screen of the game";
  EXPECT_FALSE(Logged("opens nothing"));
}

TEST_F(GameLaunch, EverySoundOfTheTablePlaysWithItsClip) {
  StartGame();
  ASSERT_TRUE(Logged(kInGame));
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/data/config/AudioConfig.json");
  auto table = nlohmann::json::parse(in);
  ASSERT_FALSE(table.at("Datas").empty());
  for (const auto& row : table.at("Datas")) {
    Tolvane::AudioCtrl::Instance().PlayAudio(row.at("id").get<int>());
    const std::string loaded = "Audio:音频已加载 " + row.at("ResPath").get<std::string>();
    for (int i = 0; i < 10 && !Logged(loaded); ++i) engine::Engine::Step();
    EXPECT_TRUE(Logged(loaded)) << row.dump();
  }
  EXPECT_FALSE(Logged("Audio:音频加载失败"));
}

}  // namespace
