/*
 * Exercises the key-value store behind the player's settings, from the values in memory to its
 * JSON file and back. Tests set values through the store or through GlobalData, which reads and
 * writes the same entries, then save, and often restart to see what a new process would load.
 * Damaged files are covered too: loading falls back to defaults and reports, and the original text
 * is kept beside the file before it is overwritten. OnInit has to come first, and it loads only
 * once until the store is reset.
 */
#include <any>

#include "framework/MsgDispatcher.h"
#include "framework/services/TestResets.h"
#include "game/foundation/data/UserDataKey.h"
#include "tests/game/foundation/FoundationTestSupport.h"
#include "tests/support/SaveFolders.h"

namespace foundation_test {
namespace {

using GameFramework::GlobalData;
using GameFramework::UserDataKey;
using GameFramework::UserDataPrefs;

class UserDataPrefsTest : public FoundationTest {
 protected:
  std::string Path() const { return LocalFile() + "UserData/UserData.txt"; }
  // A new process reading the same file.
  void Restart() {
    // The reset has to come before OnInit: an initialised store refuses a second init, so without
    // it the values in memory would stay and the file would not be read.
    GameFramework::TestResets::Run("UserDataPrefs");
    UserDataPrefs::OnInit();
  }
};

TEST_F(UserDataPrefsTest, SlotsOfOneKeyAreIndependentAndDefaultsApply) {
  UserDataPrefs::OnInit();
  // One key carries separate string and int slots. The login id and the sync flag share this key,
  // so writing the int must leave the text alone.
  UserDataPrefs::SetString(UserDataKey::LoginUserID, "u1001");
  UserDataPrefs::SetInt(UserDataKey::LoginUserID, 1);
  EXPECT_EQ(GlobalData::LoginUserID(), "u1001");
  EXPECT_EQ(GlobalData::IsSynLocalData(), 1);
  UserDataPrefs::SetInt("OnlyInt", 5);
  EXPECT_EQ(UserDataPrefs::GetFloat("OnlyInt", 9.5f), 0.0f);  // the entry exists: its float slot
  // Unlike the float slot above, a string slot that was not set still gives the caller's default,
  // even though the entry exists.
  EXPECT_EQ(UserDataPrefs::GetString("OnlyInt", "fallback"), "fallback");
  EXPECT_EQ(UserDataPrefs::GetInt("Absent", 4), 4);
  // The stored settings' defaults.
  EXPECT_EQ(GlobalData::MusicGameVolume(), 1.0f);
  EXPECT_EQ(GlobalData::LastShowEvaluateUIDay(), -1);
  EXPECT_EQ(GlobalData::Vibration(), 0);
}

TEST_F(UserDataPrefsTest, StoreSurvivesARestartIncludingTextsThatNeedEscaping) {
  UserDataPrefs::OnInit();
  GlobalData::SetMusicGameVolume(0.25f);
  GlobalData::SetVibration(1);
  GlobalData::SetNoticeTouchtime("2_60 \"quoted\" \\ 中文");
  ASSERT_TRUE(UserDataPrefs::OnSave());
  // The first start found no file and reported that; clearing the list leaves only what the
  // restart reports.
  clientErrors().clear();
  Restart();
  EXPECT_EQ(GlobalData::MusicGameVolume(), 0.25f);
  EXPECT_EQ(GlobalData::Vibration(), 1);
  EXPECT_EQ(GlobalData::NoticeTouchtime(), "2_60 \"quoted\" \\ 中文");
  EXPECT_TRUE(clientErrors().empty());
}

TEST_F(UserDataPrefsTest, AnUnchangedStoreIsNotRewritten) {
  UserDataPrefs::OnInit();
  GlobalData::SetDay(3);
  ASSERT_TRUE(UserDataPrefs::OnSave());
  SavesOnDisk();
  fs::remove(Path());
  EXPECT_TRUE(UserDataPrefs::OnSave());
  EXPECT_FALSE(Exists(Path()));  // same content: no write
  GlobalData::SetDay(4);
  EXPECT_TRUE(UserDataPrefs::OnSave());
  EXPECT_TRUE(Exists(Path()));
}

TEST_F(UserDataPrefsTest, AFailedWriteIsTriedAgainAtTheNextSave) {
  UserDataPrefs::OnInit();
  GlobalData::SetDay(3);
  // With an entry inside, the folder is not empty, so a plain remove cannot clear it out of the
  // way of the write.
  fs::create_directories(Path() + "/blocker");  // a folder where the file must go
  EXPECT_FALSE(UserDataPrefs::OnSave());
  SavesOnDisk();
  testsupport::RemoveSaveFolder(Path());
  EXPECT_TRUE(UserDataPrefs::OnSave());  // same content, but it never reached the disk
  Restart();
  EXPECT_EQ(GlobalData::Day(), 3);
}

// Each case must give exactly one report with code 1001, leave the settings at their defaults and
// still allow saving. An empty file counts as a parse failure, not as a missing one, and so it
// gets a copy as well.
TEST_F(UserDataPrefsTest, UnreadableFilesReportAndKeepACopyBeforeTheFirstWrite) {
  struct Case {
    const char* what;
    std::optional<std::string> file;
    std::string report;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "文件不存在"},
      {"empty", std::string(""), "数据解析失败"},
      {"garbage", std::string("\x01\x02not json at all"), "数据解析失败"},
      {"list of the wrong kind", std::string(R"({"UserDataList":7})"), "数据解析失败"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SavesOnDisk();
    // Takes away the whole folder, so a .damaged copy from the previous case cannot satisfy this
    // one.
    testsupport::RemoveSaveFolder(LocalFile() + "UserData");
    if (c.file) WriteFile(Path(), *c.file);
    clientErrors().clear();
    Restart();
    ASSERT_EQ(clientErrors().size(), 1u);
    EXPECT_EQ(clientErrors()[0], std::make_pair(1001, c.report));
    EXPECT_EQ(GlobalData::SoundGameVolume(), 1.0f);
    GlobalData::SetDay(2);
    ASSERT_TRUE(UserDataPrefs::OnSave());
    if (c.file)
      EXPECT_EQ(ReadFile(Path() + ".damaged"), *c.file);
    else
      EXPECT_FALSE(Exists(Path() + ".damaged"));
  }
}

// Damage costs only the slot it sits in. With Day at 2.5 that number is refused, yet the volume of
// 0.5 in the same list still loads; an unknown "Loudness" does not cost its entry the valid
// FloatVar either. Only the word "loud" sends the volume back to its default of 1.
TEST_F(UserDataPrefsTest, WrongKindsAndUnknownKeysAreLoggedByKeyAndKeptBeforeTheRewrite) {
  struct Case {
    const char* what;
    std::string file;
    const char* logged;
    float volume;  // what the sound plays at afterwards
  };
  const Case cases[] = {
      {"a word for a volume", R"({"UserDataList":[{"Key":"SoundGameVolume","FloatVar":"loud"}]})",
       R"(entry "SoundGameVolume": FloatVar "loud" is not a number)", 1.0f},
      {"a fraction for a whole number", R"({"UserDataList":[{"Key":"Day","IntVar":2.5},{"Key":"SoundGameVolume","FloatVar":0.5}]})",
       R"(entry "Day": IntVar 2.5 is not a whole number)", 0.5f},
      {"an unknown slot", R"({"UserDataList":[{"Key":"SoundGameVolume","FloatVar":0.5,"Loudness":3}]})",
       R"(entry "SoundGameVolume": unknown key "Loudness")", 0.5f},
      {"an unknown record key", R"({"UserDataList":[],"Extra":{"a":1}})", R"(unknown key "Extra")", 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SavesOnDisk();
    testsupport::RemoveSaveFolder(LocalFile() + "UserData");
    WriteFile(Path(), c.file);
    warnings_.clear();
    Restart();
    bool logged = false;
    // Searches all warnings for the fragment, so other warnings or text around it do not matter.
    for (const auto& w : warnings_) logged |= w.find(c.logged) != std::string::npos;
    EXPECT_TRUE(logged) << c.logged;
    EXPECT_EQ(GlobalData::SoundGameVolume(), c.volume);
    GlobalData::SetDay(2);
    ASSERT_TRUE(UserDataPrefs::OnSave());
    EXPECT_EQ(ReadFile(Path() + ".damaged"), c.file);
    // The rewritten file is clean: the next start keeps no further copy.
    Restart();
    // Differs from the saved 2, so the store has changed and this save really writes; an unchanged
    // one would be skipped and prove nothing.
    GlobalData::SetDay(3);
    ASSERT_TRUE(UserDataPrefs::OnSave());
    EXPECT_FALSE(Exists(Path() + ".damaged.1"));
  }
}

TEST_F(UserDataPrefsTest, LaterEntriesReplaceEarlierOnesAndEmptyKeysAreDropped) {
  // Read in order: Day becomes 1, the null is passed over, the entry with the empty key is
  // dropped, and the second Day replaces the 1 with 2.
  WriteFile(Path(), R"({"UserDataList":[{"Key":"Day","IntVar":1},null,{"Key":"","IntVar":9},{"Key":"Day","IntVar":2}]})");
  UserDataPrefs::OnInit();
  EXPECT_EQ(GlobalData::Day(), 2);
  EXPECT_FALSE(UserDataPrefs::HasKey(""));
}

TEST_F(UserDataPrefsTest, SavingDisabledBlocksTheStore) {
  UserDataPrefs::OnInit();
  GlobalData::SetDay(3);
  // The switch sits on the data manager pool, but the settings store obeys it too.
  GameFramework::DataManagerPool::SetSaveDisabled(true);
  EXPECT_FALSE(UserDataPrefs::OnSave());
  EXPECT_FALSE(Exists(Path()));
}

// Three login states in turn: no login entry yet, an entry with an empty text, and a real id. The
// first two have their own wording, so the order of the steps matters.
TEST_F(UserDataPrefsTest, SaveReportNamesTheLoginState) {
  UserDataPrefs::OnInit();
  const std::vector<std::string>& reports = sdkApp_->saveReports;
  GlobalData::SetDay(1);
  UserDataPrefs::OnSave();
  UserDataPrefs::SetString(UserDataKey::LoginUserID, "");
  UserDataPrefs::OnSave();
  GlobalData::SetLoginUserID("u7");
  UserDataPrefs::OnSave();
  EXPECT_EQ(reports, (std::vector<std::string>{"空", "userId空", "u7"}));
}

TEST_F(UserDataPrefsTest, NewDayEventGoesOutOncePerChange) {
  UserDataPrefs::OnInit();
  // A reference into the fake SDK, so the assignment below changes the day that CheckNewDay sees.
  int& installDay = sdkApp_->installDay;
  std::vector<std::pair<int, int>> events;
  GameFramework::MsgDispatcher::EventHandler handler([&](const GameFramework::ArgList& args) {
    // any_cast throws unless the argument is exactly an int, so the event's argument types are
    // checked along with its values.
    events.emplace_back(std::any_cast<int>(args[0]), std::any_cast<int>(args[1]));
  });
  GameFramework::MsgDispatcher::AddEventListener("GameEnterNewDay", handler);
  GlobalData::CheckNewDay();  // fresh install, day 0
  installDay = 5;
  GlobalData::CheckNewDay();
  GlobalData::CheckNewDay();
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{5, 0}}));
  EXPECT_EQ(GlobalData::Day(), 5);
}

// Nothing was saved, so a second load would lose the 8; keeping it shows that the call left the
// store untouched.
TEST_F(UserDataPrefsTest, ASecondInitIsRefused) {
  UserDataPrefs::OnInit();
  GlobalData::SetDay(8);
  UserDataPrefs::OnInit();
  EXPECT_EQ(GlobalData::Day(), 8);
}

}  // namespace
}  // namespace foundation_test
