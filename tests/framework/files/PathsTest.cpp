/*
 * Checks which paths, project settings, keyword names and resource values come out of a small file
 * tree made for each test. The fixture points the engine's persistent and streaming folders into
 * that tree and collects log messages, since some refusals are told apart only by what they log.
 * Files have to be written before the loader that reads them is started; the project and keyword
 * loaders are routines that get to run as Frames steps the engine. Loaded values sit in static
 * state, so the process is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestDir.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/settings/AppSetting.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/files/GamePath.h"
#include "framework/ciphers/KeywordEncryption.h"
#include "framework/settings/ResourceCollection.h"
#include "framework/ciphers/XXTEAHelper.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/QuietCoreServices.h"

using namespace GameFramework;
namespace fs = std::filesystem;

namespace {

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProcess();
    // Attached before Init, so messages logged while the engine starts are collected as well.
    engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
    dir = FreshTestDir("paths");
    engine::EngineSettings s;
    s.application.persistentDataPath = dir + "/persist";
    s.application.streamingAssetsPath = dir + "/streaming";
    engine::Engine::Init(s);
  }
  void TearDown() override {
    testsupport::ResetProcess();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(1.0 / 60.0);
  }
  void Write(const std::string& rel, const std::string& bytes) {
    // Opening a stream does not create folders, so the parent folder has to be made first.
    fs::create_directories(fs::path(dir + "/" + rel).parent_path());
    std::ofstream(dir + "/" + rel, std::ios::binary) << bytes;
  }
  bool Logged(const std::string& needle) const {
    for (auto& l : lines)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }
  std::string dir;
  std::vector<std::string> lines;
};

}  // namespace

TEST_F(PathsTest, EveryPathForAGameAndUser) {
  ASSERT_TRUE(AppSetting::SetMineGameName("WaterSort"));
  auto& foundation = testsupport::InstallFake<testsupport::QuietFoundation>(FoundationServices());
  // A reference into the fake, so assigning to user changes the login id that the fake holds.
  std::string& user = foundation.loginUserId;
  const std::string p = dir + "/persist";
  EXPECT_EQ(AppSetting::StreamingAssetsPath(), dir + "/streaming/Android/WaterSort/");
  EXPECT_EQ(AppSetting::StreamingAssetsURL(), AppSetting::StreamingAssetsPath());
  EXPECT_EQ(AppSetting::PersistentDataPath(), p + "/Android/");
  EXPECT_EQ(AppSetting::PersistentDataURL(), "file:///" + p + "/Android/");
  EXPECT_EQ(AppSetting::DataPath(), p + "/Data/");
  auto& gp = GamePath::Instance();
  EXPECT_EQ(gp.RootPath(), p + "/LocalFile/");
  EXPECT_EQ(gp.LogPath(), p + "/LocalFile/Log/");
  EXPECT_EQ(gp.UserDataPath(), p + "/LocalFile/UserData/");
  EXPECT_EQ(gp.AssetsDataPath(), p + "/LocalFile/AssetsData/");
  EXPECT_EQ(gp.StreamingAssetsPath(), dir + "/streaming");
  // The folders must already exist at this point, though no test code created them.
  for (auto* f : {&gp.RootPath(), &gp.LogPath(), &gp.UserDataPath(), &gp.AssetsDataPath()})
    EXPECT_TRUE(fs::is_directory(*f)) << *f;
  gp.FindMineGamePath();
  EXPECT_EQ(gp.MineGameDataBasePath(), p + "/LocalFile/WaterSort/");
  EXPECT_EQ(gp.MineGameDataPath(), gp.MineGameDataBasePath());
  EXPECT_EQ(gp.PatchMainfestPath(), p + "/LocalFile/AssetsData/WaterSort/");
  EXPECT_EQ(gp.PatchAseetsPath(), p + "/LocalFile/AssetsData/WaterSort/Data/");
  EXPECT_TRUE(fs::is_directory(gp.PatchAseetsPath()));
  user = "u_42";
  // The user's folder enters the path on this refresh, after the id was set.
  gp.ReshMineGameDataPath();
  EXPECT_EQ(gp.MineGameDataPath(), p + "/LocalFile/WaterSort/u_42/");
  // An id that would climb out of the game's folder is not used, and the path falls back to the
  // game's base folder.
  user = "../../etc";
  gp.ReshMineGameDataPath();
  EXPECT_EQ(gp.MineGameDataPath(), gp.MineGameDataBasePath());
  // Joined to LocalFile/WaterSort/, this name would end up at LocalFile/evil, so that is the place
  // to look.
  gp.CreateUserFolder("../evil");
  EXPECT_FALSE(fs::exists(p + "/LocalFile/evil"));
  gp.CreateUserFolder("");
  EXPECT_TRUE(Logged("创建用户文件夹失败，用户ID为空"));
  gp.CreateUserFolder("u7");
  EXPECT_TRUE(fs::is_directory(p + "/LocalFile/WaterSort/u7/"));
}

TEST_F(PathsTest, GameNameFromDataPathAndRefusedNames) {
  // The game name is the folder above the last one: "/a/b/c" gives "b".
  AppSetting::SetEngineDataPath("/a/b/c");
  EXPECT_EQ(AppSetting::MineGameName(), "b");
  // A refused name returns false and leaves the earlier one in place. Empty, "." and "..", a
  // slash, two dots in a row, letters outside ASCII and a space are refused; the accepted name
  // below shows that single dots, hyphens, underscores and digits pass.
  for (std::string bad : {"", ".", "..", "a/b", "x..y", "名字", "a b"}) {
    EXPECT_FALSE(AppSetting::SetMineGameName(bad)) << bad;
    EXPECT_EQ(AppSetting::MineGameName(), "b");
  }
  EXPECT_TRUE(AppSetting::SetMineGameName("Game-1.2_x"));
}

TEST_F(PathsTest, ProjectSettingLoadsOnceAndValidates) {
  Write("streaming/ProjectSetting.json", "{\"langLibrary\": 3, \"defaultLang\": 2}");
  engine::RoutineScheduler::Start(AppSetting::LoadProjectSetting());
  Frames(5);
  ASSERT_TRUE(AppSetting::ProjectSettingLoaded());
  ASSERT_TRUE(AppSetting::PSetting);
  EXPECT_TRUE(AppSetting::PSetting->VerifyLangValue());
  EXPECT_EQ(AppSetting::PSetting->LangLibrary, 3);
  EXPECT_EQ(AppSetting::PSetting->DefaultLang, 2);
  // A second start after a completed load ends at once.
  AppSetting::PSetting.reset();
  engine::RoutineScheduler::Start(AppSetting::LoadProjectSetting());
  Frames(5);
  // Reading the file again would have filled PSetting, so its staying empty shows that the second
  // start did no work.
  EXPECT_FALSE(AppSetting::PSetting);

  // The language passes at both ends, 0 and 14, and fails at -1 and 15. The library passes at
  // 32766 and -1 but fails at 32767 and 0, so a plain test for positive values would not do.
  struct Case { int lib, lang; bool ok; const char* log; } cases[] = {
      {3, 15, false, "DefaultLang格式错误"}, {3, -1, false, "DefaultLang格式错误"},
      {32767, 1, false, "LangLibrary格式错误32767"}, {0, 1, false, "LangLibrary格式错误0"},
      {32766, 14, true, nullptr}, {-1, 0, true, nullptr}};
  for (auto& c : cases) {
    ProjectSetting s;
    s.langLibrary = c.lib;
    s.defaultLang = c.lang;
    // Cleared each round, so a message from an earlier case cannot satisfy this one.
    lines.clear();
    EXPECT_EQ(s.VerifyLangValue(), c.ok) << c.lib << "/" << c.lang;
    if (c.log) { EXPECT_TRUE(Logged(c.log)) << c.log; }
  }
}

TEST_F(PathsTest, MissingProjectSettingOnlyWarns) {
  engine::RoutineScheduler::Start(AppSetting::LoadProjectSetting());
  Frames(5);
  // Loading counts as finished even without a file, so the flag alone does not promise that
  // PSetting holds anything.
  EXPECT_TRUE(AppSetting::ProjectSettingLoaded());
  EXPECT_FALSE(AppSetting::PSetting);
  EXPECT_TRUE(Logged("工程设置："));
}

TEST_F(PathsTest, KeywordFileMapsTheGameFolder) {
  // Covers the parsing rules: the first a line wins over the later one, so a gives "x"; b has
  // three parts and is ignored; the value of c loses its leading space and carriage return and
  // becomes "v".
  std::string text = "a|x\nb|y|z\na|w\nc| v\r\nWaterSort|ws_data";
  // The file has to be enciphered with the key from the settings, or the loader could not read it.
  auto bytes = Tools::XXTEAHelper::Encrypt(std::vector<uint8_t>(text.begin(), text.end()),
                                           FrameworkSettings::Instance().cipherKey8);
  Write("streaming/Android/buildpackege", std::string(bytes.begin(), bytes.end()));
  // Before loading, as with an unknown word later, the name comes back unchanged.
  EXPECT_EQ(KeywordEncryption::GetValue("a"), "a");
  engine::RoutineScheduler::Start(KeywordEncryption::LoadKeywords());
  Frames(5);
  EXPECT_EQ(KeywordEncryption::GetValue("a"), "x");
  EXPECT_EQ(KeywordEncryption::GetValue("b"), "b");
  EXPECT_EQ(KeywordEncryption::GetValue("c"), "v");
  EXPECT_EQ(KeywordEncryption::GetValue("unknown"), "unknown");
  AppSetting::SetMineGameName("WaterSort");
  // Only the folder name is mapped: the game stays WaterSort while its streaming folder is
  // ws_data.
  EXPECT_EQ(AppSetting::StreamingAssetsPath(), dir + "/streaming/Android/ws_data/");
}

TEST_F(PathsTest, MissingKeywordFileLogsAndKeepsNames) {
  engine::RoutineScheduler::Start(KeywordEncryption::LoadKeywords());
  Frames(5);
  EXPECT_TRUE(Logged("关键字："));
  EXPECT_EQ(KeywordEncryption::GetValue("WaterSort"), "WaterSort");
}

TEST_F(PathsTest, TheBuiltInResourceCollectionIsReadOrRefused) {
  struct Case {
    const char* text;  // nullptr: the build has no such asset
    bool read;
    DomainGroup group;
    const char* loginoutV;
  };
  const Case cases[] = {
      {nullptr, false, DomainGroup::A, ""},
      {R"({"domainGroup":3,"Evaluate":"","LoginoutUIV":"UI/LogoutV","LoginoutUIH":""})", true, DomainGroup::C,
       "UI/LogoutV"},
      {R"({"Evaluate":null})", true, DomainGroup::A, ""},  // unset fields keep their defaults
      {R"({"domainGroup":9})", false, DomainGroup::A, ""},
      {R"({"domainGroup":1,"LoginoutUIV":7})", false, DomainGroup::A, ""},
      {"not json", false, DomainGroup::A, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(none)");
    // The index of the case names its folder, res0 to res5, so no case can pick up the file of an
    // earlier one.
    const std::string root = dir + "/res" + std::to_string(&c - cases);
    fs::create_directories(root);
    if (c.text) std::ofstream(root + "/ResourceCollection.json") << c.text;
    engine::Resources::SetRoot(root);
    lines.clear();
    const auto rc = ResourceCollection::Load();
    ASSERT_EQ(rc.has_value(), c.read);
    if (rc) {
      EXPECT_EQ(rc->domainGroup, c.group);
      EXPECT_EQ(rc->LoginoutUIV, c.loginoutV);
    }
    EXPECT_EQ(Logged("ResourceCollection资源解析出错"), c.text && !c.read) << "a damaged asset is named, a missing one is not";
  }
}

TEST_F(PathsTest, DomainGroupCheck) {
  // Refers to the fake's own list, so toasts raised later in the test are seen through it.
  const auto& toasts = testsupport::InstallFake<testsupport::QuietSdk>(SdkServices()).toasts;
  auto& sdkApp = testsupport::InstallFake<testsupport::QuietSdkApp>(SdkAppServices());
  ResourceCollection rc;
  rc.CheckDomainGroup();  // no SDK tool manager yet: stops after the first line
  EXPECT_TRUE(Logged("检测域名是否合规"));
  sdkApp.netGroup = "O";
  // With None there is nothing to compare, so even a net group of "O" raises no toast.
  rc.domainGroup = DomainGroup::None;
  rc.CheckDomainGroup();
  EXPECT_TRUE(toasts.empty());
  // B against "O" is a mismatch, which is both logged with the two groups and shown as a single
  // toast.
  rc.domainGroup = DomainGroup::B;
  rc.CheckDomainGroup();
  EXPECT_TRUE(Logged("域名不合法：资管桶选择的是[B]域名，实际发布任务为[O]"));
  EXPECT_EQ(toasts, (std::vector<std::string>{"错误!，域名隔离发生异常!!!"}));
}
