/*
 * Tests the patch flows of PatchManager, first on files laid out by hand and then against a
 * loopback patch host. Two flows work together: the download fetches a list and its bundles into
 * the patch folder and records them as temporary, and the cover adopts a temporary list once its
 * files are verified, then raises the end event. V1 covers at the start and downloads behind the
 * game, so a patch takes effect on a later start, while V2 downloads first and covers in the same
 * run. The fixtures write the app's and the patch folder's files, run frames until the flows stop,
 * and compare bundle answers, digests and the lists left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <chrono>
#include <thread>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/host/Engine.h"
#include "framework/ciphers/MD5Utils.h"
#include "framework/files/FileManager.h"
#include "framework/files/GamePath.h"
#include "framework/settings/AppSetting.h"
#include "net/patch/PatchDefine.h"
#include "net/patch/PatchHelper.h"
#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "net/patch/PatchManager.h"
#include "net/patch/PatchStates.h"
#include "tests/net/NetFixture.h"
#include "tests/support/QuietCoreServices.h"
#include "framework/services/TestResets.h"
#include "tests/support/SaveFolders.h"

namespace {

using namespace CommonGameModule::Patch;
using GameFramework::AppSetting;
using GameFramework::MD5Utils;
using GameFramework::Tools::FileManager;
namespace fs = std::filesystem;

// A missing file reads as an empty string, so comparing contents does not tell a missing file from
// an empty one.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
// A digest in place of the bytes, so a failure stays readable.
std::string Digest(const std::string& bytes) { return MD5Utils::MD5Bytes(bytes.data(), bytes.size()); }
std::string DigestOf(const std::string& path) { return Digest(Read(path)); }
// Creates the parent folders and replaces an existing file. The stream is a temporary, so the
// bytes are written out when the statement ends.
void Write(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// One bundle of a list: its name, stored name, bytes and version.
struct Bundle {
  // The digest is computed from bytes, so a list built from bundles agrees with their content. A
  // test that wants a mismatch has to write or serve other bytes afterwards.
  std::string name, stored, bytes;
  int version = 1;
  std::string Md5() const { return MD5Utils::MD5Bytes(bytes.data(), bytes.size()); }
};

// Builds the text of a patch list: a first line with the version, then one line per bundle with
// name, stored name, digest, size and version. For version 2 and the bundle "data/config.pak3d"
// stored as "cfg2" with "tables v2", the lines are "2|v2" and "data/config.pak3d|cfg2|digest|9|2".
std::string List(int version, const std::vector<Bundle>& bundles) {
  std::string t = std::to_string(version) + "|v" + std::to_string(version);
  for (const auto& b : bundles)
    t += "\n" + b.name + "|" + b.stored + "|" + b.Md5() + "|" + std::to_string(b.bytes.size()) + "|" +
         std::to_string(b.version);
  return t;
}

// The same values List writes for the bundle, in the form the caches hold.
PatchElement Element(const Bundle& b) {
  return PatchElement{b.name, b.stored, b.Md5(), b.bytes.size(), b.version, false};
}

class PatchTest : public nettest::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    // Each test has its own folder, emptied first, so lists, caches and bundles of another test or
    // an earlier run cannot be adopted here.
    dir = nettest::Scratch() / "patch" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    testsupport::RemoveSaveFolder(dir);
    engine::EngineSettings s;
    s.headless = true;
    s.application.persistentDataPath = (dir / "persist").string();
    s.application.streamingAssetsPath = (dir / "streaming").string();
    engine::Engine::Init(s);
    // These modules keep static state between tests. They are reset after Engine::Init, when the
    // application paths already point to this test's folders.
    GameFramework::TestResets::Run("GamePath");
    GameFramework::TestResets::Run("PatchDefine");
    GameFramework::TestResets::Run("PatchHelper");
    AppSetting::SetMineGameName("Tolvane");
    testsupport::InstallFake<testsupport::QuietFoundation>(GameFramework::FoundationServices());
    auto& app = testsupport::InstallFake<testsupport::QuietSdkApp>(GameFramework::SdkAppServices());
    // Package and version name form the path under which PatchHostTest serves the version file, so
    // the two must agree.
    app.packageName = "com.tolvane";
    app.versionName = "1.0";
    // The observer holds a pointer to this fixture. TearDown resets PatchHelper while the fixture
    // still exists.
    PatchHelper::Observer = [this](const PatchReport& r) { reports.push_back(r); };
  }
  void TearDown() override {
    GameFramework::TestResets::Run("PatchHelper");
    NetFixture::TearDown();
  }

  // The app's own list has version 1 and is stored as plain text, unlike the lists and caches in
  // the persistent folder.
  void ShipApp(const std::vector<Bundle>& bundles) {
    Write(AppSetting::StreamingAssetsURL() + "ABFiles.txt", List(1, bundles));
    for (const auto& b : bundles) Write(AppSetting::StreamingAssetsURL() + b.stored, b.bytes);
  }
  static void SaveEnciphered(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    FileManager::Instance().SaveFileByEncrypt(path, text, false);
  }
  // The path of a bundle in the patch folder, where files lie under their stored name and not
  // under the bundle's name.
  static std::string Sandbox(const std::string& stored) { return PatchDefine::PrePatchAseetsPath() + stored; }
  bool Reported(const std::string& param) const {
    for (const auto& r : reports)
      if (r.param == param) return true;
    return false;
  }
  // Runs a manager's flows to their end event and answers its code.
  int RunToEnd(const std::shared_ptr<PatchManager>& m, bool download) {
    // Stays -1 when no end event is raised. In these tests 1 means that a core list is in force at
    // the end and 0 that there is none.
    int code = -1;
    m->PatchUpdateOverEventHandler = [&code](int c) { code = c; };
    // A V1 cover ends within this call, so its code is there even when no frame runs afterwards.
    // For V2 the cover is not started here: it follows the download, which is why the wait below
    // watches both flows.
    if (m->Process() == PatchProcess::V1) m->CoverPatch();
    if (download) {
      m->StartBackDownPatch();
      EXPECT_TRUE(RunUntil([&] { return !m->DownRunning() && !m->CoverRunning(); }, 3000));
    }
    // The handler refers to the local variable above, so it must be removed before this function
    // returns; the manager may live on and run again.
    m->PatchUpdateOverEventHandler = nullptr;
    return code;
  }

  fs::path dir;
  std::vector<PatchReport> reports;
};

// ---- names and caches ---------------------------------------------------------

TEST_F(PatchTest, OnlyPlainNamesMayBecomePaths) {
  // Only the exact names "." and ".." are refused for their dots, so "...x" passes. The refused
  // names hold a separator, a blank or a letter outside ASCII, or are empty.
  for (const char* ok : {"a1b2c3", "ui.root-1_x.pak3d", "...x"}) EXPECT_TRUE(PatchDefine::IsPlainName(ok)) << ok;
  for (const char* bad : {"", ".", "..", "../UserData.txt", "a/b", "/etc/passwd", "a\\b", "a b", "é"})
    EXPECT_FALSE(PatchDefine::IsPlainName(bad)) << bad;
  Bundle good{"ui/a.pak3d", "aaa111", "x"};
  EXPECT_NO_THROW(ReadPatchList(List(3, {good})));
  // One bad stored name rejects the whole list, even though its other entry is good.
  for (const char* stored : {"../UserData.txt", "sub/file", ".."})
    EXPECT_THROW(ReadPatchList(List(3, {good, Bundle{"ui/b.pak3d", stored, "y"}})), std::runtime_error) << stored;
}

TEST_F(PatchTest, TheCacheKeepsTheLaterOfTwoEntriesDropsUnsafeNamesAndKeepsADamagedFile) {
  const std::string path = PatchDefine::Path_PatchCashe();
  Bundle a{"a", "s1", "one"}, b{"b", "../UserData.txt", "two"};
  PatchElement a2 = Element(a);
  a2.Version = 7;
  // Both entries for a share one digest, which is the cache's key, so the later one with version 7
  // replaces the first. The entry for b is dropped because its stored name leaves the folder,
  // which leaves a size of 1.
  SaveEnciphered(path, PatchCache::ToJson({Element(a), a2, Element(b)}));
  auto cache = PatchCache::LoadCache(path);
  ASSERT_EQ(cache->DicPatchInfo().size(), 1u);
  EXPECT_EQ(cache->Find(a.Md5())->Version, 7);

  // JSON cut off in the middle: the cache starts empty instead of failing, and the damaged text is
  // kept beside it with the ending ".bad".
  SaveEnciphered(path, "[{\"EName\": ");
  EXPECT_TRUE(PatchCache::LoadCache(path)->DicPatchInfo().empty());
  EXPECT_TRUE(fs::exists(path + ".bad"));

  // Adding what is already there does not rewrite the file.
  auto fresh = std::make_shared<PatchCache>(path);
  fresh->CacheDownloadPatchFile(Element(a));
  FileManager::Instance().Flush();
  fs::remove(path);
  fresh->CacheDownloadPatchFiles({Element(a)});
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(PatchTest, FilesCachedInOneFrameAreSavedOnceAtItsEndAndReadBackWithinIt) {
  const std::string path = PatchDefine::Path_PatchCashe();
  Bundle a{"a", "s1", "one"}, b{"b", "s2", "two"}, c{"c", "s3", "three"};
  auto cache = std::make_shared<PatchCache>(path);
  for (const auto& x : {a, b}) cache->CacheDownloadPatchFile(Element(x));
  // A load within the frame reads both.
  EXPECT_EQ(PatchCache::LoadCache(path)->DicPatchInfo().size(), 2u);
  // Still the same frame as the first two, so the one save at its end has to hold all three.
  cache->CacheDownloadPatchFile(Element(c));
  // The frame's end makes the save due, and the flush waits until it is on disk; without both, the
  // read could miss it.
  Frame();
  FileManager::Instance().Flush();
  const auto saved = PatchCache::LoadCache(path);
  ASSERT_EQ(saved->DicPatchInfo().size(), 3u);
  // The text is the whole array, in the cache's order.
  std::vector<PatchElement> all;
  for (const auto& [md5, e] : saved->DicPatchInfo()) all.push_back(e);
  // Compares the whole text, so an entry written twice or left over from an earlier save would
  // fail even if the parsed cache looked right.
  EXPECT_EQ(FileManager::Instance().ReadFilByEncrypt(path), PatchCache::ToJson(all));

  // A cleared cache's due save is dropped: the file does not come back.
  Bundle d{"d", "s4", "four"};
  cache->CacheDownloadPatchFile(Element(d));
  cache->ClearCashFile();
  Frame();
  FileManager::Instance().Flush();
  EXPECT_FALSE(fs::exists(path));
}

// ---- bundle answers -----------------------------------------------------------

TEST_F(PatchTest, BundleAnswersFollowTheAppTheCacheAndTheLists) {
  // The lists and the cache are set by hand, so the lookup is tested without running a flow or
  // reaching either address.
  auto m = PatchManager::Create("http://cdn", "http://oss", PatchProcess::V1);
  m->RemoteVersion.CommonResURL = "common/";
  Bundle core3{"core.pak3d", "c3", "core v3", 3}, app4{"core.pak3d", "a4", "core v4", 4},
      app3{"core.pak3d", "a3", "core v3", 3};
  Bundle pic{"pic.pak3d", "p1", "picture", 2}, picApp{"pic.pak3d", "pa", "picture", 1};
  Bundle far{"far.pak3d", "f1", "far away", 2};
  auto cache = std::make_shared<PatchCache>(PatchDefine::Path_PatchCashe());
  cache->CacheDownloadPatchFiles({Element(core3)});
  m->PatchCacheInForce = cache;
  m->CorePatchManifest = ReadPatchList(List(5, {core3}));
  m->CommonMainfest = ReadPatchList(List(2, {pic, far}));

  struct Case {
    std::vector<Bundle> app;
    std::string ask, local, remote;
    bool inApp;
  };
  const std::vector<Case> cases = {
      {{app4}, "CORE.pak3d", AppSetting::ABStreamingAssetsPath() + "a4", "", true},
      {{app3}, "core.pak3d", Sandbox("c3"), "", false},
      {{picApp}, "pic.pak3d", AppSetting::ABStreamingAssetsPath() + "pa", "", true},
      {{}, "far.pak3d", Sandbox("f1"), "http://oss/common/f1", false},
      {{}, "nowhere.pak3d", "", "", true},
  };
  for (const auto& c : cases) {
    m->AppPatchManifest = ReadPatchList(List(1, c.app));
    const auto info = m->GetAssetBundleInfo(c.ask);
    EXPECT_EQ(info.LocalPath(), c.local) << c.ask;
    EXPECT_EQ(info.RemoteURL(), c.remote) << c.ask;
    EXPECT_EQ(info.IsInAPP(), c.inApp) << c.ask;
    EXPECT_FALSE(info.IsEncrypAB()) << c.ask;
  }
  // This entry replaces the app's list, so the core bundle asked for below is no longer in the app
  // and can come only from the patch folder.
  m->AppPatchManifest = ReadPatchList(List(1, {Bundle{"Tolvane", "tv", "m"}}));
  EXPECT_EQ(m->GetAssetBundleInfo("Tolvane").LocalPath(), AppSetting::ABStreamingAssetsPath() + "tv");
  EXPECT_EQ(m->GetRawAssetInfo("core.pak3d").LocalPath(), Sandbox("c3"));
}

// ---- cover --------------------------------------------------------------------

TEST_F(PatchTest, ACoverAdoptsANewerFullyVerifiedTempListOnly) {
  Bundle shipped{"level.pak3d", "l1", "old levels", 1};
  Bundle next{"level.pak3d", "l2", "new levels", 2};
  struct Case {
    int inForce, temp;
    bool verified;
    int code;
    int versionAfter;
  };
  // With 5 in force, a temporary list of version 5 is not newer and stays out. Version 6 is
  // adopted if the temporary cache vouches for its file, and refused without that entry. The code
  // is 1 in all three cases because some core list is in force either way.
  for (const Case c : {Case{5, 5, true, 1, 5}, Case{5, 6, true, 1, 6}, Case{5, 6, false, 1, 5}}) {
    FileManager::Instance().Flush();  // the last case's saves land before its folder goes
    testsupport::RemoveSaveFolder(dir / "persist");
    GameFramework::TestResets::Run("PatchDefine");
    ShipApp({shipped});
    SaveEnciphered(PatchDefine::Path_CoreMainfestFile(), List(c.inForce, {shipped}));
    SaveEnciphered(PatchDefine::Path_TempCoreMainfestFile(), List(c.temp, {next}));
    // The new file is there in every case, so its presence alone must not be enough; only the
    // cache entry written next makes the difference.
    Write(Sandbox("l2"), next.bytes);
    if (c.verified) SaveEnciphered(PatchDefine::Path_TempPatchCashe(), PatchCache::ToJson({Element(next)}));
    auto m = PatchManager::Create("http://cdn", "", PatchProcess::V1);
    EXPECT_EQ(RunToEnd(m, false), c.code);
    EXPECT_EQ(m->CorePatchManifest->ResourceVersion, c.versionAfter) << c.temp << c.verified;
    // The list in memory and the one on disk have to agree, or the next start would work from
    // another version than this one.
    const auto onDisk = ReadPatchList(FileManager::Instance().ReadFilByEncrypt(PatchDefine::Path_CoreMainfestFile()));
    EXPECT_EQ(onDisk->ResourceVersion, c.versionAfter);
    // The new file's entry moves into the cache in force together with the list, and not without
    // it.
    EXPECT_EQ(m->PatchCacheInForce->ContainsByMD5(Element(next)), c.versionAfter == 6);
    // The temp cache goes at the end of every cover.
    EXPECT_FALSE(fs::exists(PatchDefine::Path_TempPatchCashe()));
  }
}

TEST_F(PatchTest, NoListsInForceHandsOverWithNothingAdopted) {
  ShipApp({Bundle{"a.pak3d", "a", "a"}});
  auto m = PatchManager::Create("http://cdn", "", PatchProcess::V1);
  bool installed = false;
  m->InstallBundleServices = [&](auto) { installed = true; };
  EXPECT_EQ(RunToEnd(m, false), 0);
  // Nothing is in force, so the hook for the bundle services must stay unused.
  EXPECT_FALSE(installed);
  // A missing app list ends the same way.
  testsupport::RemoveSaveFolder(dir / "streaming");
  auto n = PatchManager::Create("http://cdn", "", PatchProcess::V1);
  EXPECT_EQ(RunToEnd(n, false), 0);
  EXPECT_EQ(n->CoverPatchResult, ErrorCode::HttpError);
}

// Each flow is a machine of the framework's state-machine manager, built with
// the states its process runs and destroyed once its last state has run.
TEST_F(PatchTest, EachFlowIsAFrameworkMachineWithTheStatesOfItsProcess) {
  using GameFramework::FsmManager;
  using GameFramework::GameFrameEntry;
  // Machines are found by their full name, so the wide colon is part of the key.
  const char* cover = "PatchSystem：PatchManagerCoverPatch";
  const char* down = "PatchSystem：PatchManagerPatchFsm";
  struct Case {
    PatchProcess process;
    int coverStates, downStates;
    bool readInCover;
  };
  // Both processes share out eight states. Reading the local patch info belongs to the cover in
  // V1, which runs first there, and to the download in V2, which accounts for 3 and 5 against 2
  // and 6.
  for (const Case c : {Case{PatchProcess::V1, 3, 5, true}, Case{PatchProcess::V2, 2, 6, false}}) {
    auto m = PatchManager::Create("http://cdn", "", c.process);
    auto* machines = GameFrameEntry::GetModule<FsmManager>();
    auto* coverFsm = machines->GetFsm<PatchManager>(cover);
    auto* downFsm = machines->GetFsm<PatchManager>(down);
    ASSERT_TRUE(coverFsm && downFsm);
    EXPECT_EQ(coverFsm->Owner(), m.get());
    EXPECT_EQ(coverFsm->FsmStateCount(), c.coverStates);
    EXPECT_EQ(downFsm->FsmStateCount(), c.downStates);
    EXPECT_EQ(coverFsm->HasState<F_ReadLocalPatchInfo>(), c.readInCover);
    EXPECT_EQ(downFsm->HasState<F_ReadLocalPatchInfo>(), !c.readInCover);
    EXPECT_TRUE(downFsm->HasState<F_DownPatchRes>() && coverFsm->HasState<F_EnterGame>());
    EXPECT_FALSE(downFsm->HasState<F_EnterGame>());
    if (c.process == PatchProcess::V1) {
      ShipApp({Bundle{"a.pak3d", "a", "a"}});
      // This run destroys the V1 cover's machine, so coverFsm must not be used from here on; the
      // checks below ask the manager by name.
      EXPECT_EQ(RunToEnd(m, false), 0);
      EXPECT_FALSE(machines->HasFsm<PatchManager>(cover)) << "the cover's machine goes when it has handed over";
      EXPECT_TRUE(machines->HasFsm<PatchManager>(down));
    }
    // The last reference goes here. The machines hold a plain pointer to their owner, so they must
    // not stay behind in the framework's manager.
    m.reset();
    EXPECT_FALSE(machines->HasFsm<PatchManager>(cover) || machines->HasFsm<PatchManager>(down))
        << "a manager takes its machines along";
  }
}

// ---- against the patch host -----------------------------------------------------

class PatchHostTest : public PatchTest {
 protected:
  // Serves a version file and a core list of `version` with the given bundles.
  void Publish(int version, const std::vector<Bundle>& bundles, int commonVersion = 0, bool withFiles = true) {
    // Lays out the host's folder per test: the version file under package and app version, and the
    // core list and bundles under the core version, such as core/2/ABFiles.txt and core/2/cfg2.
    // The version file gives the addresses of the core and common folders relative to oss. A
    // common version of 0 stands for no common patch.
    const std::string base = "patch/" + std::string(dir.filename()) + "/";
    Serve(base + "com.tolvane/1.0/AppVersionInfo.txt",
          nlohmann_json_text(version, base + "core/", commonVersion, base + "common/"));
    Serve(base + "core/" + std::to_string(version) + "/ABFiles.txt", List(version, bundles));
    if (withFiles)
      for (const auto& b : bundles) Serve(base + "core/" + std::to_string(version) + "/" + b.stored, b.bytes);
    cdn = Url("/patch/" + std::string(dir.filename()));
    oss = Url("");
    // A separator is put between this address and the relative one, so a trailing slash here would
    // double it.
    if (!oss.empty() && oss.back() == '/') oss.pop_back();
  }
  // The strings are inserted without escaping, so they must not hold quotes or backslashes; the
  // folder names used here do not.
  static std::string nlohmann_json_text(int core, const std::string& coreUrl, int common, const std::string& commonUrl) {
    return "{\"CoreResVersion\": " + std::to_string(core) + ", \"CoreResURL\": \"" + coreUrl +
           "\", \"CommonResVersion\": " + std::to_string(common) + ", \"CommonResURL\": \"" + commonUrl + "\"}";
  }
  std::string cdn, oss;
};

TEST_F(PatchHostTest, APatchedVersionDownloadsVerifiesAndIsUsedAfterTheSwitch) {
  Bundle table{"data/config.pak3d", "cfg1", "tables v1"}, pic{"textures/bg.png.pak3d", "bg1", "picture v1"};
  ShipApp({table, pic});
  // One bundle replaces a shipped one, one is unknown to the app, and one is large, so the answers
  // below cover both an override and an addition.
  Bundle table2{"data/config.pak3d", "cfg2", "tables v2", 2}, level{"data/levels.pak3d", "lv2", "a new level", 2},
      pic2{"textures/bg.png.pak3d", "bg2", std::string(300000, 'p'), 2};
  Publish(2, {table2, level, pic2});
  auto m = PatchManager::Create(cdn, oss, PatchProcess::V2);
  EXPECT_EQ(RunToEnd(m, true), 1);
  // The core patch is in; this result speaks of the common patch, which the host does not offer.
  // Code and result have to be read together.
  EXPECT_EQ(m->DownPatchResult, ErrorCode::IgnorePatch);
  for (const auto& b : {table2, level, pic2}) {
    const auto info = m->GetAssetBundleInfo(b.name);
    EXPECT_FALSE(info.IsInAPP()) << b.name;
    EXPECT_EQ(DigestOf(info.LocalPath()), Digest(b.bytes)) << b.name;
  }
  // The next start finds the patch in force and downloads nothing.
  reports.clear();
  auto again = PatchManager::Create(cdn, oss, PatchProcess::V1);
  EXPECT_EQ(RunToEnd(again, true), 1);
  EXPECT_EQ(DigestOf(again->GetAssetBundleInfo("data/levels.pak3d").LocalPath()), Digest(level.bytes));
  // The absent report, which announces a finished download, shows that the files on disk were
  // recognised and not fetched again.
  EXPECT_FALSE(Reported("下载完成"));
}

TEST_F(PatchHostTest, TheStartEventReachesItsListenersAndDestroyedMachinesEndTheFlowsQuietly) {
  Bundle table{"data/config.pak3d", "cfg1", "tables v1"};
  ShipApp({table});
  Publish(2, {Bundle{"data/config.pak3d", "cfg2", "tables v2", 2}});
  auto m = PatchManager::Create(cdn, oss, PatchProcess::V2);
  int started = 0;
  m->PatchUpdateStartEventHandler = [&](PatchManager& sender, const PatchUpdateStartEventArgs&) {
    // Adds 1 only if the event names this manager as its sender, so a call with another sender
    // would leave the count at 0.
    started += &sender == m.get();
  };
  m->ExecuteUpdateStartEvent();
  EXPECT_EQ(started, 1);
  int code = -1;
  m->PatchUpdateOverEventHandler = [&](int c) { code = c; };
  m->StartBackDownPatch();
  ASSERT_TRUE(m->DownRunning());
  m->DestroyAllFsm();
  // Gives the request that was under way time to come back; its answer must find no flow to
  // continue.
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(code, -1) << "a destroyed flow raises no end";
  EXPECT_FALSE(fs::exists(PatchDefine::Path_TempCoreMainfestFile()));
  // With the machines gone, starting either flow has to do nothing instead of reaching for a
  // destroyed machine.
  m->StartBackDownPatch();
  m->CoverPatch();
  EXPECT_FALSE(m->DownRunning() || m->CoverRunning());
}

TEST_F(PatchHostTest, AFileOfTheWrongDigestIsRetriedThenTheListIsNotAdopted) {
  Bundle table{"data/config.pak3d", "cfg1", "tables v1"};
  ShipApp({table});
  Bundle table2{"data/config.pak3d", "cfg2", "tables v2", 2};
  Publish(2, {table2});
  // Replaces the file after Publish, so the list still holds the digest of "tables v2" and no
  // round can succeed.
  Serve("patch/" + std::string(dir.filename()) + "/core/2/cfg2", "not what the list says");
  auto m = PatchManager::Create(cdn, oss, PatchProcess::V2);
  EXPECT_EQ(RunToEnd(m, true), 0);
  EXPECT_EQ(m->DownloadRounds(), 3);
  EXPECT_TRUE(Reported("重试次数超过3次"));
  // The rejected bytes must not stay in the patch folder under the stored name, where a later
  // start could take them for the real file.
  EXPECT_FALSE(fs::exists(Sandbox("cfg2")));
  EXPECT_FALSE(fs::exists(PatchDefine::Path_CoreMainfestFile()));
  EXPECT_TRUE(m->GetAssetBundleInfo("data/config.pak3d").IsInAPP());
}

TEST_F(PatchHostTest, ATruncatedFileIsFetchedAgainInTheNextRound) {
  ShipApp({Bundle{"data/config.pak3d", "cfg1", "tables v1"}});
  Bundle big{"data/config.pak3d", "cfg2", std::string(200000, 't'), 2};
  Publish(2, {big});
  // The fault strikes once: the first round receives half of the 200000 bytes and the second all
  // of them. The first attempt counts as a round, hence 2.
  Server().SetFaults(R"({"faults": [{"path": "*/core/2/cfg2", "kind": "truncate", "fraction": 0.5, "times": 1}]})");
  auto m = PatchManager::Create(cdn, oss, PatchProcess::V2);
  EXPECT_EQ(RunToEnd(m, true), 1);
  EXPECT_EQ(m->DownloadRounds(), 2);
  EXPECT_EQ(DigestOf(Sandbox("cfg2")), Digest(big.bytes));
}

// A patched copy damaged on disk is checked at start like a shipped bundle:
// named, dropped, the shipped bundle used meanwhile, and fetched again.
TEST_F(PatchHostTest, ADamagedPatchedCopyIsDroppedAtStartAndFetchedAgain) {
  // "tables v9" is as long as "tables v2", so only the digest gives it away, while "tab" already
  // differs in size.
  for (const std::string damage : {"tables v9", "tab"}) {
    SCOPED_TRACE(damage);
    FileManager::Instance().Flush();  // the last round's saves land before its folder goes
    testsupport::RemoveSaveFolder(dir / "persist");
    Bundle table{"data/config.pak3d", "cfg1", "tables v1"}, pic{"textures/bg.png.pak3d", "bg1", "picture v1"};
    ShipApp({table, pic});
    Bundle table2{"data/config.pak3d", "cfg2", "tables v2", 2}, pic2{"textures/bg.png.pak3d", "bg2", "picture v2", 2};
    Publish(2, {table2, pic2});
    EXPECT_EQ(RunToEnd(PatchManager::Create(cdn, oss, PatchProcess::V2), true), 1);
    Write(Sandbox("cfg2"), damage);
    auto start = PatchManager::Create(cdn, oss, PatchProcess::V1);
    RunToEnd(start, true);
    EXPECT_GE(CountLines("the patched copy " + Sandbox("cfg2") + " is dropped"), 1);
    // The undamaged picture falls back to the shipped copy too: with one file missing the patch is
    // not used in part, so bundles of different versions are not mixed.
    for (const auto& b : {table, pic}) {
      const auto info = start->GetAssetBundleInfo(b.name);
      EXPECT_TRUE(info.IsInAPP()) << b.name;
      EXPECT_EQ(DigestOf(info.LocalPath()), Digest(b.bytes)) << b.name;
    }
    // The run before has fetched the file again, but in V1 a list is adopted only by a cover, so
    // it takes this further start to bring the patch back.
    auto next = PatchManager::Create(cdn, oss, PatchProcess::V1);
    RunToEnd(next, false);
    for (const auto& b : {table2, pic2})
      EXPECT_EQ(DigestOf(next->GetAssetBundleInfo(b.name).LocalPath()), Digest(b.bytes)) << b.name;
  }
}

TEST_F(PatchHostTest, AListNamingAFileOutsideThePatchFolderIsNeverUsed) {
  ShipApp({Bundle{"data/config.pak3d", "cfg1", "tables v1"}});
  // The folder path ends in a separator, so the first parent_path only strips that and the second
  // goes up one level. The result is the very file that "../UserData.txt" would reach from the
  // patch folder.
  const fs::path userData = fs::path(PatchDefine::PrePatchAseetsPath()).parent_path().parent_path() / "UserData.txt";
  Write(userData, "my save");
  Publish(2, {Bundle{"data/config.pak3d", "../UserData.txt", "evil", 2}});
  auto m = PatchManager::Create(cdn, oss, PatchProcess::V2);
  EXPECT_EQ(RunToEnd(m, true), 0);
  EXPECT_EQ(Read(userData), "my save");
  // The list is refused when it is read, so it is held neither in memory nor on disk and a later
  // cover has nothing to adopt.
  EXPECT_EQ(m->TempCorePatchManifest, nullptr);
  EXPECT_FALSE(fs::exists(PatchDefine::Path_TempCoreMainfestFile()));
}

TEST_F(PatchHostTest, AStopHalfWayLeavesTheOldBundlesAndTheNextStartsFinishThePatch) {
  Bundle table{"data/config.pak3d", "cfg1", "tables v1"};
  ShipApp({table});
  Bundle a{"data/config.pak3d", "cfg2", std::string(100000, 'a'), 2}, b{"data/levels.pak3d", "lv2", "levels", 2};
  Publish(2, {a, b});
  // The second bundle cannot be fetched, so the download is certain to be incomplete when the
  // manager is dropped.
  Server().SetFaults(R"({"faults": [{"path": "*/core/2/lv2", "kind": "status", "status": 500}]})");
  {
    // Lives only in this block. Its end destroys the manager together with its machines, which
    // stands in for the process going away.
    auto m = PatchManager::Create(cdn, oss, PatchProcess::V1);
    m->PatchUpdateOverEventHandler = [](int) {};
    m->CoverPatch();
    m->StartBackDownPatch();
    // The run ends (the process dies) once the first file is in.
    ASSERT_TRUE(RunUntil([&] { return fs::exists(Sandbox("cfg2")); }, 3000));
  }
  Server().ClearFaults();
  auto second = PatchManager::Create(cdn, oss, PatchProcess::V1);
  EXPECT_EQ(RunToEnd(second, false), 0);
  // The new file for this bundle is complete on disk, yet the app's copy is used, because the list
  // it belongs to was not adopted.
  EXPECT_TRUE(second->GetAssetBundleInfo("data/config.pak3d").IsInAPP());
  // Finishes the download behind the running game; the third start is then the first whose cover
  // finds a complete list.
  second->StartBackDownPatch();
  ASSERT_TRUE(RunUntil([&] { return !second->DownRunning(); }, 3000));
  auto third = PatchManager::Create(cdn, oss, PatchProcess::V1);
  EXPECT_EQ(RunToEnd(third, false), 1);
  EXPECT_EQ(DigestOf(third->GetAssetBundleInfo("data/config.pak3d").LocalPath()), Digest(a.bytes));
  EXPECT_EQ(DigestOf(third->GetAssetBundleInfo("data/levels.pak3d").LocalPath()), Digest(b.bytes));
}

TEST_F(PatchHostTest, AKilledDownloadIsNeverAdoptedHalfAndTheNextStartsFinishIt) {
  Bundle table{"data/config.pak3d", "cfg1", "tables v1"};
  ShipApp({table});
  Bundle a{"data/config.pak3d", "cfg2", std::string(50000, 'a'), 2}, b{"data/levels.pak3d", "lv2", std::string(400000, 'b'), 2};
  // Published before the fork, so the host in the parent process already has everything the child
  // asks for.
  Publish(2, {a, b});
  Server().SetFaults(R"({"faults": [{"path": "*/core/2/lv2", "kind": "trickle", "rate": 20000}]})");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The game's process: downloads until it is killed.
    auto m = PatchManager::Create(cdn, oss, PatchProcess::V1);
    m->CoverPatch();
    m->StartBackDownPatch();
    for (int i = 0; i < 6000; ++i) Frame();
    // Leaves without running destructors or the rest of the test program, which the child has as a
    // copy; a normal return would carry on with the tests a second time.
    _exit(0);
  }
  // Waits up to 2000 times 5 ms, about ten seconds, for the small file. The parent only looks at
  // the disk and runs no frames, so the progress seen here is the child's.
  for (int i = 0; i < 2000 && !fs::exists(Sandbox("cfg2")); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // A little longer, so that the kill falls while the large, slowed file is on its way.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Proves that the child was still running when the signal came. Had it reached its own exit, the
  // test would say nothing about an interrupted download.
  ASSERT_TRUE(WIFSIGNALED(status));
  Server().ClearFaults();
  // The temporary list must not be there while a file is missing, since a cover takes its presence
  // as an offer to adopt.
  EXPECT_FALSE(fs::exists(PatchDefine::Path_TempCoreMainfestFile()));

  auto second = PatchManager::Create(cdn, oss, PatchProcess::V1);
  EXPECT_EQ(RunToEnd(second, false), 0);
  // The app does not ship this bundle and the patch is not in force, so the answer is an empty
  // path and not the half-written file.
  EXPECT_TRUE(second->GetAssetBundleInfo("data/levels.pak3d").LocalPath().empty());
  second->StartBackDownPatch();
  ASSERT_TRUE(RunUntil([&] { return !second->DownRunning(); }, 3000));
  auto third = PatchManager::Create(cdn, oss, PatchProcess::V1);
  EXPECT_EQ(RunToEnd(third, false), 1);
  EXPECT_EQ(DigestOf(third->GetAssetBundleInfo("data/levels.pak3d").LocalPath()), Digest(b.bytes));
}

TEST_F(PatchHostTest, AVersionFileWithoutACommonPatchIgnoresItAndAMissingOneIsAnHttpError) {
  ShipApp({Bundle{"data/config.pak3d", "cfg1", "tables v1"}});
  // Version 0 and no bundles: the host answers, but there is nothing to patch.
  Publish(0, {});
  auto m = PatchManager::Create(cdn, oss, PatchProcess::V2);
  EXPECT_EQ(RunToEnd(m, true), 0);
  EXPECT_EQ(m->DownPatchResult, ErrorCode::IgnorePatch);
  // Both runs end with code 0, so only DownPatchResult tells a host without a patch from one whose
  // version file cannot be fetched.
  auto n = PatchManager::Create(Url("/nowhere"), oss, PatchProcess::V2);
  EXPECT_EQ(RunToEnd(n, true), 0);
  EXPECT_EQ(n->DownPatchResult, ErrorCode::HttpError);
}

}  // namespace
