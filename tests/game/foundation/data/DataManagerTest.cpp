/*
 * Takes player records through their whole life: the pool creates the managers, each loads its
 * text from an enciphered file, a test changes it, and a simulated restart shows what a new
 * process would read. The test managers hold a bare string, so records compare directly and a
 * refusal or a failing save can be provoked. The fakes in saves_ set the kind of session and are
 * filled in before Restart, because managers load while the pool starts. Further tests cover the
 * old record formats and the cipher helper on its own.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "framework/ciphers/XXTEAHelper.h"
#include "framework/files/GamePath.h"
#include "framework/services/TestResets.h"
#include "game/foundation/data/FoundationServices.h"
#include "engine/core/DamagedCopy.h"
#include "game/foundation/data/UserDataKey.h"
#include "game/foundation/data/LegacyDataManagers.h"
#include "tests/game/foundation/FoundationTestSupport.h"
#include "tests/support/SaveFolders.h"

namespace foundation_test {
namespace {

using GameFramework::DataManagerBase;
using GameFramework::DataManagerPool;
using GameFramework::EncryptedFileHelper;
using GameFramework::GlobalData;
using GameFramework::ModelRegister;
using GameFramework::UserDataPrefs;

// A manager with a text record; it can be told to throw while saving. A text
// starting with '!' is not its record: it starts fresh and saves at once.
class NoteManager : public DataManagerBase {
 public:
  // Starts the load. The text that is found arrives through UpdateDataCallBack, so note is already
  // filled when Restart returns.
  void OnInit() override { UpdataData(true); }
  // Throws before anything is written, so a failing manager leaves its file as it was and saved
  // stays false.
  void OnSave() override {
    if (throwOnSave) throw std::runtime_error("disk on fire");
    saved = SaveLocalData(note);
  }
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override {
    note = text;
    // This branch also runs for text from the cloud. The save in it must then not replace a good
    // local record, which AnUnreadableCloudRecordIsRefusedAndTheLocalOneKept checks.
    if (text.starts_with("!")) {
      MarkLocalDataDamaged();
      note = "fresh";
      SaveLocalData(note);
    }
  }
  std::string note;
  bool throwOnSave = false;
  bool saved = false;
};
// Empty subclasses are enough, because the pool tells managers apart by their type. The same
// behaviour can so be registered with different settings.
class OtherNoteManager : public NoteManager {};
class ForeignManager : public NoteManager {};

class DataManagerTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    DataManagerPool::ClearTypes();
    // The three registrations differ in one respect each: NoteManager belongs to the running game
    // and is stored per user, ForeignManager belongs to another game, and OtherNoteManager is not
    // stored per user.
    DataManagerPool::RegisterType<NoteManager>("NoteManager", ModelRegister("Tolvane", true));
    DataManagerPool::RegisterType<ForeignManager>("ForeignManager", ModelRegister("OtherGame", true));
    DataManagerPool::RegisterType<OtherNoteManager>("OtherNoteManager", ModelRegister("Tolvane", false));
    UserDataPrefs::OnInit();
  }
  void TearDown() override {
    // The registered types are shared by the whole process, so they are removed here to keep them
    // out of other fixtures' pools.
    DataManagerPool::ClearTypes();
    FoundationTest::TearDown();
  }
  // A new process: the pool and the damaged-file memory start over.
  DataManagerPool& Restart() {
    // Both resets are needed: a kept pool would still hold the old managers, and a kept
    // damaged-file memory would hide that a file has to be judged anew. Manager pointers from
    // before this call must not be used afterwards.
    GameFramework::TestResets::Run("DataManagerPool");
    GameFramework::TestResets::Run("EncryptedFileHelper");
    DataManagerPool::Instance().OnInit();
    return DataManagerPool::Instance();
  }
  std::string GameDir() const { return LocalFile() + "Tolvane/"; }
};

TEST_F(DataManagerTest, ManagersOfTheRunningGameAreCreatedAndSavedToTheirOwnFiles) {
  // The login id is set before Restart because it decides from which folder the managers load.
  GlobalData::SetLoginUserID("u42");
  auto& pool = Restart();
  // Three types are registered, but the one for the other game is left out.
  EXPECT_EQ(pool.Count(), 2u);
  EXPECT_EQ(pool.GetModel<ForeignManager>(), nullptr);  // another game's manager
  auto* notes = pool.GetModel<NoteManager>();
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->DataKey(), "NoteManager");
  notes->note = "{\"level\":12}";
  pool.GetModel<OtherNoteManager>()->note = "plain";
  pool.SaveData();
  // autoSyn: the per-user folder; without it the game folder.
  const std::string userFile = GameDir() + "u42/NoteManager.txt";
  ASSERT_TRUE(Exists(userFile));
  EXPECT_TRUE(Exists(GameDir() + "OtherNoteManager.txt"));
  std::string raw = ReadFile(userFile);
  EXPECT_EQ(raw.find("level"), std::string::npos);  // enciphered, no header
  // Deciphers the complete file without skipping anything, so the comparison below also shows that
  // nothing but the record is stored.
  auto plain = GameFramework::Tools::XXTEAHelper::Decrypt(std::vector<uint8_t>(raw.begin(), raw.end()),
                                                          GameFramework::FrameworkSettings::Instance().cipherKey6);
  EXPECT_EQ(std::string(plain.begin(), plain.end()), "{\"level\":12}");
  EXPECT_EQ(Restart().GetModel<NoteManager>()->note, "{\"level\":12}");
}

// A damaged settings file forgets no account: the start plays on the last
// account's records, never the device's older ones, and the file is kept.
TEST_F(DataManagerTest, ADamagedSettingsFileKeepsTheLastAccount) {
  Restart().GetModel<NoteManager>()->SaveLocalData("device level 61");
  // Without a login the first record went to the game folder. From here on the user's own folder
  // is used, so the device and the account each have a NoteManager file, and the test can tell
  // which one gets loaded.
  GlobalData::SetLoginUserID("u66");
  Restart().GetModel<NoteManager>()->SaveLocalData("account level 66");
  EncryptedFileHelper::SaveDataFile("GameDataVer", "[]", true);
  ASSERT_TRUE(UserDataPrefs::OnSave());
  const std::string settings = UserDataPrefs::FilePath();
  WriteFile(settings, "{\"UserDataList\":[{\"Key\":\"GF_Login");  // cut short
  // The settings and the account are both held in memory. Unless both are reset, the login id
  // would come from there and the damaged file would never be consulted.
  GameFramework::TestResets::Run("UserDataPrefs");
  GameFramework::TestResets::Run("GlobalData.account");
  UserDataPrefs::OnInit();
  EXPECT_EQ(GlobalData::LoginUserID(), "u66");
  EXPECT_EQ(Restart().GetModel<NoteManager>()->note, "account level 66");
  // The copy is checked after a save, because the save is what writes over the damaged file.
  ASSERT_TRUE(UserDataPrefs::OnSave());
  EXPECT_EQ(ReadFile(settings + ".damaged"), "{\"UserDataList\":[{\"Key\":\"GF_Login");
}

TEST_F(DataManagerTest, RecordsSaveIntoTheFrameworksGameFolders) {
  GameFramework::FoundationServices().Install(std::make_unique<Tolvane::FoundationServices>());
  // The empty id stands for a player who is not logged in, for whom the per-user folder has to
  // agree with the framework's as well.
  for (const std::string id : {"u42", ""}) {
    SCOPED_TRACE(id);
    GlobalData::SetLoginUserID(id);
    auto& paths = GameFramework::GamePath::Instance();
    // Brings the framework's paths up to date with the login id just set, before they are compared
    // with the folders of the save helper.
    paths.ReshMineGameDataPath();
    EXPECT_EQ(EncryptedFileHelper::DataFolder(true), paths.MineGameDataPath());
    EXPECT_EQ(EncryptedFileHelper::DataFolder(false), paths.MineGameDataBasePath());
  }
}

TEST_F(DataManagerTest, UnsafeLoginIdsAreTreatedAsAbsent) {
  // The id with a zero byte needs its explicit length of 3. Built from the literal alone it would
  // end at the zero and be the harmless "u".
  for (const std::string& id : std::vector<std::string>{"..", ".", "a/b", "..\\x", std::string("u\0x", 3), "../../etc"}) {
    SCOPED_TRACE(id);
    // Writes the id straight into the settings, as a stored value would be found, so the check is
    // made when the id is read and does not depend on SetLoginUserID.
    UserDataPrefs::SetString(GameFramework::UserDataKey::LoginUserID, id);
    EXPECT_EQ(GlobalData::LoginUserID(), "");
    EXPECT_EQ(EncryptedFileHelper::DataFolder(true), GameDir());
  }
}

TEST_F(DataManagerTest, AnAppNameThatIsNotOneFolderIsRefusedAndTheFolderStays) {
  const auto before = EncryptedFileHelper::DataFolder(false);
  // Asserted because the optional is dereferenced further down.
  ASSERT_TRUE(before.has_value());
  EXPECT_FALSE(GameFramework::AppSetting::SetMineGameName("."));
  EXPECT_EQ(EncryptedFileHelper::DataFolder(false), before);
  EXPECT_TRUE(EncryptedFileHelper::SaveDataFile("NoteManager", "x", false));
  EXPECT_TRUE(Exists(*before + "NoteManager.txt") || Exists(fs::path(*before) / "NoteManager.txt"));
}

TEST_F(DataManagerTest, WholeRecordsReachTheLogOnlyWhileLoggingIsOn) {
  std::vector<std::string> lines;
  int id = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  auto count = [&] {
    int n = 0;
    // The comparison yields 0 or 1, so n counts the lines that contain the record, not how often
    // it occurs in them.
    for (const auto& l : lines) n += l.find("secret-record") != std::string::npos;
    return n;
  };
  EncryptedFileHelper::SaveDataFile("NoteManager", "secret-record", true);
  EncryptedFileHelper::ReadDataFile("NoteManager", true);
  // One line comes from the save and one from the read.
  EXPECT_EQ(count(), 2);
  lines.clear();
  GameFramework::CLog::SetIsShowLog(false);
  GameFramework::CLog::ActiveLogTag(0);
  EncryptedFileHelper::SaveDataFile("NoteManager", "secret-record", true);
  EncryptedFileHelper::ReadDataFile("NoteManager", true);
  EXPECT_EQ(count(), 0);
  // The listener writes to the local lines vector by reference, so it has to be removed before the
  // function ends.
  engine::Debug::RemoveListener(id);
}

TEST_F(DataManagerTest, OneFailingManagerDoesNotStopTheOthers) {
  auto& pool = Restart();
  pool.GetModel<NoteManager>()->throwOnSave = true;
  pool.GetModel<OtherNoteManager>()->note = "kept";
  pool.SaveData();
  // The exception is caught for each manager by itself, and the one error names the manager as
  // well as the cause.
  EXPECT_EQ(ErrorsWith("保存数据[NoteManager]时发生异常=disk on fire"), 1);
  EXPECT_TRUE(pool.GetModel<OtherNoteManager>()->saved);
}

TEST_F(DataManagerTest, ASecondManagerOfOneTypeIsRefusedAndTheFirstKept) {
  auto& pool = Restart();
  auto* first = pool.GetModel<NoteManager>();
  first->note = "first";
  auto second = std::make_unique<NoteManager>();
  second->note = "second";
  // A refusal is answered with the manager already held, not with null. The pool's count stays at
  // 2.
  EXPECT_EQ(pool.AddModel(std::move(second), true), first);
  EXPECT_EQ(pool.GetModel<NoteManager>()->note, "first");
  EXPECT_EQ(pool.Count(), 2u);
  EXPECT_EQ(ErrorsWith("已添加过数据管理器:NoteManager"), 1);
}

TEST_F(DataManagerTest, DisabledSavingWritesNothingUntilTheNextInit) {
  auto& pool = Restart();
  pool.GetModel<NoteManager>()->note = "x";
  DataManagerPool::SetSaveDisabled(true);
  pool.SaveData();
  EXPECT_FALSE(Exists(GameDir() + "NoteManager.txt"));
  // The settings file obeys the same switch as the pool.
  EXPECT_FALSE(UserDataPrefs::OnSave());
  // Releasing the pool also clears the switch. It is static, so it would otherwise outlive this
  // pool and silence the next one.
  pool.OnRelease();
  EXPECT_FALSE(DataManagerPool::IsSaveDisabled());
}

// Shutting down saves what changed since the last save, but not after a
// log-out wiped the records and switched saving off.
TEST_F(DataManagerTest, ReleaseSavesUnlessSavingIsDisabled) {
  for (bool disabled : {false, true}) {
    SCOPED_TRACE(disabled);
    // The first round writes this file. Left in place, it would make the second round look as if
    // it had saved despite the switch.
    std::filesystem::remove(GameDir() + "OtherNoteManager.txt");
    auto& pool = Restart();
    pool.GetModel<OtherNoteManager>()->note = "unsaved change";
    DataManagerPool::SetSaveDisabled(disabled);
    pool.OnRelease();
    EXPECT_EQ(Exists(GameDir() + "OtherNoteManager.txt"), !disabled);
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_FALSE(DataManagerPool::IsSaveDisabled());
  }
  // Both counts cover the two rounds together, so each warning appears in the disabled round only.
  EXPECT_EQ(WarningsWith("禁用数据全局存储"), 1);
  EXPECT_EQ(WarningsWith("数据存储功能被禁用了"), 1);
}

TEST_F(DataManagerTest, EmptyTextGivesAnEmptyFileThatReadsBackEmpty) {
  auto& pool = Restart();
  pool.GetModel<NoteManager>()->note = "";
  pool.SaveData();
  ASSERT_TRUE(Exists(GameDir() + "NoteManager.txt"));
  // Empty text is stored as a file of zero bytes, not as enciphered emptiness.
  EXPECT_EQ(SizeOnDisk(GameDir() + "NoteManager.txt"), 0u);
  EXPECT_EQ(EncryptedFileHelper::ReadDataFile("NoteManager", true), "");
}

TEST_F(DataManagerTest, AFileThatCannotBeDecipheredIsKeptBeforeItIsWrittenOver) {
  const std::string path = GameDir() + "NoteManager.txt";
  const std::string garbage = "\x13\x37\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\xFF\xFF\xFF\x7F";
  WriteFile(path, std::string(garbage.data(), 16));
  // The load happens inside Restart, so the list is emptied before it and then holds only what
  // this load reported.
  clientErrors().clear();
  auto& pool = Restart();
  EXPECT_EQ(pool.GetModel<NoteManager>()->note, "");  // the manager's defaults
  ASSERT_EQ(clientErrors().size(), 1u);
  EXPECT_EQ(clientErrors()[0].first, 1006);
  EXPECT_NE(clientErrors()[0].second.find("path=NoteManager"), std::string::npos);
  pool.GetModel<NoteManager>()->note = "fresh";
  pool.SaveData();
  EXPECT_EQ(ReadFile(path + ".damaged"), std::string(garbage.data(), 16));
  // The fresh record loads normally although the damaged copy still lies beside it.
  EXPECT_EQ(Restart().GetModel<NoteManager>()->note, "fresh");
}

// A file that gives no text lost its record: named in one warning, kept,
// and the record saved over it; the old version's managers store empty text
// and are left alone.
TEST_F(DataManagerTest, AnEmptySaveIsDamagedUnlessItsManagerStoresEmptyText) {
  const std::string path = GameDir() + "NoteManager.txt";
  WriteFile(path, "");
  WriteFile(GameDir() + "HomeLevelDataManager.txt", "");
  // Registered before Restart, since the pool creates its managers while it starts.
  DataManagerPool::RegisterType<Tolvane::HomeLevelDataManager>("HomeLevelDataManager", ModelRegister("Tolvane", true));
  warnings_.clear();
  auto& pool = Restart();
  int named = 0, legacy = 0;
  for (const auto& w : warnings_) {
    named += w.find("damaged save " + path) != std::string::npos;
    legacy += w.find("HomeLevelDataManager") != std::string::npos;
  }
  EXPECT_EQ(named, 1);
  EXPECT_EQ(legacy, 0);
  pool.GetModel<NoteManager>()->note = "fresh";
  pool.SaveData();
  // Existence is asserted first, because a kept copy of an empty file is empty itself and its size
  // alone says little.
  ASSERT_TRUE(Exists(path + ".damaged"));
  EXPECT_EQ(SizeOnDisk(path + ".damaged"), 0u);
  EXPECT_FALSE(Exists(GameDir() + "HomeLevelDataManager.txt.damaged"));
  EXPECT_EQ(Restart().GetModel<NoteManager>()->note, "fresh");
}

TEST_F(DataManagerTest, LaterDamagedSavesNeverOverwriteTheFirstKeptCopy) {
  const std::string path = GameDir() + "NoteManager.txt";
  std::vector<std::string> damaged;
  // Runs two rounds more than copies are kept. If the limit were 3, the files ending in a to e
  // would give .damaged, .damaged.1 and .damaged.2 for a, b and c, while d and e would be written
  // over without a copy.
  for (int n = 0; n < engine::DamagedCopy::kMaxCopies + 2; ++n) {
    // The explicit length of 15 keeps the zero byte inside the text. The letter added at the end
    // makes each round's file different, so a copy can be matched to its round.
    damaged.push_back(std::string("\x13\x37\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\xFF\xFF\xFF", 15) +
                      static_cast<char>('a' + n));
    WriteFile(path, damaged.back());
    auto& pool = Restart();
    pool.GetModel<NoteManager>()->note = "fresh " + std::to_string(n);
    pool.SaveData();
  }
  EXPECT_EQ(ReadFile(path + ".damaged"), damaged[0]);
  for (int n = 1; n < engine::DamagedCopy::kMaxCopies; ++n)
    EXPECT_EQ(ReadFile(path + ".damaged." + std::to_string(n)), damaged[n]);
  EXPECT_FALSE(Exists(path + ".damaged." + std::to_string(engine::DamagedCopy::kMaxCopies)));
  EXPECT_EQ(Restart().GetModel<NoteManager>()->note, "fresh " + std::to_string(damaged.size() - 1));
}

TEST_F(DataManagerTest, WithALoginFlowAFailedWriteIsNotTakenAsSaved) {
  saves_.login->hasLoginFlow = true;
  auto& pool = Restart();
  auto* notes = pool.GetModel<NoteManager>();
  const std::string path = GameDir() + "NoteManager.txt";
  // A folder that is not empty takes the place of the file, so the write has to fail. The same
  // text is saved again once the folder is gone and must really be written: a failed write may not
  // count as the last stored text.
  fs::create_directories(path + "/blocker");
  EXPECT_FALSE(notes->SaveLocalData("v1"));
  SavesOnDisk();
  testsupport::RemoveSaveFolder(path);
  EXPECT_TRUE(notes->SaveLocalData("v1"));
  EXPECT_TRUE(Exists(path));
  SavesOnDisk();
  fs::remove(path);
  EXPECT_TRUE(notes->SaveLocalData("v1"));  // now unchanged since the last stored text
  EXPECT_FALSE(Exists(path));
}

TEST_F(DataManagerTest, TrialSessionsKeepNoLocalFile) {
  saves_.login->accountType = 1;  // TryGame
  auto& pool = Restart();
  // Reports success although nothing is written, so a caller cannot tell from the result whether a
  // file exists.
  EXPECT_TRUE(pool.GetModel<NoteManager>()->SaveLocalData("x"));
  EXPECT_FALSE(Exists(GameDir() + "NoteManager.txt"));
}

TEST_F(DataManagerTest, ServerUseQueuesTheRecordAndRaisesItsVersion) {
  saves_.login->accountType = 12;
  saves_.login->useServer = true;
  auto& pool = Restart();
  pool.GetModel<NoteManager>()->SaveLocalData("r");
  pool.GetModel<OtherNoteManager>()->SaveLocalData("r");  // not synced
  // The order matters: the cloud is asked while the manager loads, and on saving the version is
  // raised before the record is queued. OtherNoteManager is registered without syncing and leaves
  // no entry.
  EXPECT_EQ(saves_.cloud->calls, (std::vector<std::string>{"ask:NoteManager", "ver:NoteManager", "up:NoteManager=r"}));
  pool.ReceiveServerData("NoteManager", "from server");
  EXPECT_EQ(pool.GetModel<NoteManager>()->note, "from server");
}

// A cloud record the manager cannot read is the cloud's fault: refused and
// named as the cloud's, the good local record stays in use and on disk.
TEST_F(DataManagerTest, AnUnreadableCloudRecordIsRefusedAndTheLocalOneKept) {
  const std::string path = GameDir() + "NoteManager.txt";
  // Properly closed brackets, but 100000 levels deep. NoteManager would take this text as an
  // ordinary note, so its refusal has to come from the save system, and without running out of
  // stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& cloud : {std::string("!wrong shape"), std::string(), deep}) {
    // Shortened because the deep record is 200000 characters long.
    SCOPED_TRACE(cloud.substr(0, 12));
    saves_.login->accountType = 12;
    Restart().GetModel<NoteManager>()->SaveLocalData("good");
    auto& pool = Restart();
    // Cleared after the restart, so the counts below hold only warnings raised by the cloud
    // record.
    warnings_.clear();
    EXPECT_FALSE(pool.ReceiveServerData("NoteManager", cloud));
    EXPECT_EQ(pool.GetModel<NoteManager>()->note, "good");
    EXPECT_FALSE(fs::exists(path + ".damaged"));
    EXPECT_EQ(std::count_if(warnings_.begin(), warnings_.end(),
                            [](const std::string& w) { return w.find("cloud record [NoteManager]") != std::string::npos; }),
              1);
    EXPECT_EQ(std::count_if(warnings_.begin(), warnings_.end(),
                            [](const std::string& w) { return w.find("damaged save") != std::string::npos; }),
              0);
    EXPECT_EQ(Restart().GetModel<NoteManager>()->note, "good");
  }
  // A readable cloud record is still accepted after the refusals, and the next line shows that it
  // also reached the disk.
  EXPECT_TRUE(Restart().ReceiveServerData("NoteManager", "from cloud"));
  EXPECT_EQ(Restart().GetModel<NoteManager>()->note, "from cloud");
}

// Without cloud saves a record of a server session still loads, from its file.
TEST_F(DataManagerTest, WithoutCloudSavesAServerSessionReadsItsLocalFile) {
  // Saved before the server session is set up, so a local file exists for the later load to fall
  // back on.
  Restart().GetModel<NoteManager>()->SaveLocalData("kept");
  // Replaces the recording fake before Restart, because the load is the moment at which the cloud
  // would be asked.
  GameFramework::CloudSaveServices().Install(std::make_unique<GameFramework::NoCloudSaveServices>());
  saves_.login->accountType = 12;
  saves_.login->useServer = true;
  auto& pool = Restart();
  EXPECT_EQ(pool.GetModel<NoteManager>()->note, "kept");
  EXPECT_NE(std::find_if(warnings_.begin(), warnings_.end(),
                         [](const std::string& w) { return w.find("[NoteManager] read from its local file") != std::string::npos; }),
            warnings_.end());
}

TEST_F(DataManagerTest, AStrictSaveWithAnUnsetNeighbourFailsNamingIt) {
  struct Case {
    const char* seam;
    std::function<void()> uninstall;
  };
  const Case cases[] = {{"SaveLoginServices", [] { GameFramework::SaveLoginServices().Uninstall(); }},
                        {"CloudSaveServices", [] { GameFramework::CloudSaveServices().Uninstall(); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seam);
    // Both fakes are installed anew in each round, since the round before took one of them away.
    auto& login = testsupport::InstallFake<testsupport::SettableLogin>(GameFramework::SaveLoginServices());
    login.accountType = 12;
    login.useServer = true;  // so the cloud is asked too
    testsupport::InstallFake<testsupport::RecordingCloudSave>(GameFramework::CloudSaveServices());
    // The manager loads while both neighbours are present. One is removed only afterwards, so the
    // exception comes from the save and not from the start.
    auto* notes = Restart().GetModel<NoteManager>();
    c.uninstall();
    try {
      notes->SaveLocalData("x");
      // Reached only if the save did not throw. An exception of another type is not caught here
      // and fails the test by itself.
      ADD_FAILURE() << "no SeamNotInstalled";
    } catch (const GameFramework::SeamNotInstalled& e) {
      EXPECT_EQ(std::string(e.what()), std::string("seam ") + c.seam + " is not installed");
    }
  }
}

// Replaces the note managers of the base fixture with the real managers for records of the old
// version.
class LegacyRecordTest : public DataManagerTest {
 protected:
  void SetUp() override {
    DataManagerTest::SetUp();
    DataManagerPool::ClearTypes();
    Tolvane::RegisterLegacyDataManagers();
  }
  // Enciphers the text as the save helper does and puts it into the game folder, which is where
  // managers look while no user is logged in.
  void WriteOld(const std::string& manager, const std::string& text) {
    auto bytes = EncryptedFileHelper::EncryptText(text);
    WriteFile(GameDir() + manager + ".txt", std::string(bytes.begin(), bytes.end()));
  }
};

TEST_F(LegacyRecordTest, OldRecordsAreHandedOverOnceAndTheFileIsEmptiedBySaving) {
  WriteOld("HomeLevelDataManager", R"({"CurGiftLevel":12,"HaveOnceComplete":[1,2,5],"isUnlockSavePort":true})");
  WriteOld("SkinManager", R"({"alreadyUnLockSkinInfo":"101_103","curUseCupSkinId":103})");
  auto& pool = Restart();
  const auto* home = pool.GetModel<Tolvane::HomeLevelDataManager>()->data();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->CurGiftLevel, 12);
  EXPECT_EQ(home->HaveOnceComplete, (std::vector<int>{1, 2, 5}));
  EXPECT_TRUE(home->isUnlockSavePort);
  EXPECT_EQ(pool.GetModel<Tolvane::SkinManager>()->skinData()->curUseCupSkinId, 103);
  EXPECT_EQ(pool.GetModel<Tolvane::PropManager>()->propData(), nullptr);  // no old file
  // These managers store empty text, so saving leaves a file of zero bytes. The next start finds
  // no record in it, which keeps an old record from being handed over twice.
  pool.SaveData();
  EXPECT_EQ(SizeOnDisk(GameDir() + "HomeLevelDataManager.txt"), 0u);
  auto& next = Restart();
  EXPECT_EQ(next.GetModel<Tolvane::HomeLevelDataManager>()->data(), nullptr);
  EXPECT_EQ(next.GetModel<Tolvane::SkinManager>()->skinData(), nullptr);
}

TEST_F(LegacyRecordTest, AnOldFileThatDoesNotParseLeavesTheRecordAbsent) {
  // Three different failures: JSON cut short, valid JSON that is not an object, and an object
  // whose field has the wrong type.
  const std::string bad[] = {"{\"CurGiftLevel\":", "[1,2,3]", "{\"CurGiftLevel\":\"twelve\"}"};
  std::string copy = GameDir() + "HomeLevelDataManager.txt.damaged";
  int n = 0;
  for (const auto& text : bad) {
    SCOPED_TRACE(text);
    // Emptied in each round, because the count below expects one error for this file alone.
    errors_.clear();
    WriteOld("HomeLevelDataManager", text);
    auto& pool = Restart();  // start-up goes on
    EXPECT_EQ(pool.GetModel<Tolvane::HomeLevelDataManager>()->data(), nullptr);
    EXPECT_EQ(ErrorsWith("HomeLevelDataManager"), 1) << AllErrors();
    pool.SaveData();
    // Each damaged file gets a copy of its own beside the earlier ones.
    auto kept = ReadFile(n ? copy + "." + std::to_string(n) : copy);
    // The copy holds the enciphered bytes of the old file, so it has to be deciphered to give the
    // bad text back. Round 0 reads .damaged, round 1 .damaged.1 and round 2 .damaged.2.
    EXPECT_EQ(EncryptedFileHelper::DecryptText(std::vector<uint8_t>(kept.begin(), kept.end())), text);
    ++n;
  }
}

TEST_F(LegacyRecordTest, AnEmptyTextNeverReplacesARecord) {
  WriteOld("RaceManager", R"({"playerCurRank":4,"racePlayerNameKey":["a","b"]})");
  auto& pool = Restart();
  auto* race = pool.GetModel<Tolvane::RaceManager>();
  // The record from the file is already loaded at this point. An empty text arriving later has to
  // be ignored, not taken as an order to clear it.
  race->UpdateDataCallBack("");
  ASSERT_NE(race->raceData(), nullptr);
  EXPECT_EQ(race->raceData()->playerCurRank, 4);
}

}  // namespace
}  // namespace foundation_test

namespace foundation_test {
namespace {

class EncryptedFilesTest : public FoundationTest {};

TEST_F(EncryptedFilesTest, EachKeyRoundTripsAndTheKeysAreSettings) {
  const std::string a = (root_ / "a.bin").string(), b = (root_ / "b.bin").string(), c = (root_ / "c.bin").string();
  // The two save functions have a read function each, and a file has to be read with the one that
  // belongs to its writer.
  ASSERT_TRUE(EncryptedFileHelper::SaveEncryptedText(a, "six"));
  ASSERT_TRUE(EncryptedFileHelper::SaveEncryptedFileText(b, "eight"));
  EXPECT_EQ(EncryptedFileHelper::ReadEncryptedText(a), "six");
  EXPECT_EQ(EncryptedFileHelper::ReadEncryptedFileText(b), "eight");
  auto raw = ReadFile(b);
  // Gives the same text from the raw bytes as ReadEncryptedFileText gives from the path.
  EXPECT_EQ(EncryptedFileHelper::DecryptToString(std::vector<uint8_t>(raw.begin(), raw.end())), "eight");
  WriteFile(c, "bundle bytes");
  // Enciphers the file in place, which is why it is read again before being deciphered with the
  // same key argument.
  ASSERT_TRUE(EncryptedFileHelper::EncryptFileWithKey(c, ""));
  raw = ReadFile(c);
  auto plain = EncryptedFileHelper::DecryptBytes(std::vector<uint8_t>(raw.begin(), raw.end()), "");
  EXPECT_EQ(std::string(plain.begin(), plain.end()), "bundle bytes");
  // Another deployment key reads this file as something else, never as the text.
  GameFramework::FrameworkSettings::Instance().cipherKey6 = "zzzzzz";
  // The helper picks up the changed key at once, so the key is looked up when it is used and not
  // remembered from the earlier calls.
  EXPECT_NE(EncryptedFileHelper::ReadEncryptedText(a), "six");
  // A missing file gives empty text, the same answer as an empty file.
  EXPECT_EQ(EncryptedFileHelper::ReadEncryptedText((root_ / "missing").string()), "");
}

TEST_F(EncryptedFilesTest, DeletingAllLocalDataEmptiesTheFoldersAndStopsSaving) {
  WriteFile(LocalFile() + "Tolvane/u1/LevelManager.txt", "x");
  WriteFile(LocalFile() + "UserData/UserData.txt", "{}");
  WriteFile(LocalFile() + "Other/keep.txt", "k");
  // Empties the two folders but leaves them standing, and does not touch folders beside them.
  EncryptedFileHelper::DeleteAllLocalData();
  EXPECT_TRUE(fs::is_directory(LocalFile() + "Tolvane"));
  EXPECT_TRUE(fs::is_empty(LocalFile() + "Tolvane"));
  EXPECT_TRUE(fs::is_empty(LocalFile() + "UserData"));
  EXPECT_TRUE(Exists(LocalFile() + "Other/keep.txt"));
  // Saving has to be off afterwards, or the next save would write the records still in memory back
  // to disk.
  EXPECT_TRUE(DataManagerPool::IsSaveDisabled());
}

}  // namespace
}  // namespace foundation_test
