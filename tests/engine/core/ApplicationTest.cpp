/*
 * Checks the application-wide services: focus, pause and quit notices, the run loop's exit, paths
 * and platform, stored preferences, shutdown order and random numbers. Preferences are tested
 * against real files in a scratch folder that belongs to the running test. A typical test sets
 * values, saves, calls PlayerPrefs::Reset to forget what is in memory, and reads again, so the
 * second read has to come from the file. Application must be configured with the folder before
 * preferences are used.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/StoredFile.h"
#include "engine/core/Random.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Application;
using engine::PlayerPrefs;

// Gives an empty folder named after the running test, for example <base>/QuitStopsTheRunLoop/quit.
// It asks gtest for the current test, so it may be called only from a test body or its SetUp. What
// an earlier run left there is deleted first.
std::string Scratch(const std::string& name) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  // Tests of one binary run in parallel: one folder per test.
  fs::path p = fs::path(base ? base : "/tmp/tolvane-core-test") /
               ::testing::UnitTest::GetInstance()->current_test_info()->name() / name;
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

// Writes one letter per notice, upper case for true and lower case for false, so a single string
// shows which notices came and in what order.
struct Notices : engine::Behaviour {
  std::string seen;
  void OnApplicationFocus(bool f) override { seen += f ? "F" : "f"; }
  void OnApplicationPause(bool p) override { seen += p ? "P" : "p"; }
  void OnApplicationQuit() override { seen += "Q"; }
};

class ApplicationTest : public enginetest::EngineTest {};

TEST_F(ApplicationTest, NoticesReachLiveBehavioursOnActiveObjects) {
  auto* on = engine::GameObject::Create("on")->AddComponent<Notices>();
  auto* disabled = engine::GameObject::Create("disabled")->AddComponent<Notices>();
  // Disabling the behaviour does not cut it off from notices, as the expectations below show; only
  // an inactive object does that.
  disabled->SetEnabled(false);
  auto* inactive = engine::GameObject::Create("inactive")->AddComponent<Notices>();
  inactive->gameObject().SetActive(false);
  Application::NotifyFocus(false);
  Application::NotifyPause(true);
  Application::NotifyFocus(true);
  Application::NotifyQuit();
  // The second quit notice must not be delivered: the strings end in one Q.
  Application::NotifyQuit();
  EXPECT_EQ(on->seen, "fPFQ");
  EXPECT_EQ(disabled->seen, "fPFQ");
  EXPECT_EQ(inactive->seen, "");
  EXPECT_TRUE(Application::isFocused());
  // Still paused, because regaining focus does not undo the pause notice.
  EXPECT_TRUE(Application::isPaused());
}

TEST_F(ApplicationTest, QuitStopsTheRunLoop) {
  struct Quitter : engine::Behaviour {
    int frames = 0;
    void Update() override {
      // Quit takes effect at the end of the running frame: the third update asks for it, Run
      // returns 3 of the 100 frames allowed, and 2 becomes the exit code.
      if (++frames == 3) Application::Quit(2);
    }
  };
  auto* q = engine::GameObject::Create("q")->AddComponent<Quitter>();
  engine::EngineSettings settings;
  settings.application.persistentDataPath = Scratch("quit");
  engine::Engine::Init(settings);
  EXPECT_EQ(engine::Engine::Run(100), 3);
  // The object was made before Init and is read after Run, so neither of them may destroy it.
  EXPECT_EQ(q->frames, 3);
  EXPECT_EQ(Application::exitCode(), 2);
}

TEST_F(ApplicationTest, PathsAndPlatformFollowTheSettings) {
  std::string dir = Scratch("paths");
  engine::ApplicationSettings s;
  s.persistentDataPath = dir + "/data";
  Application::Configure(s);
  EXPECT_EQ(Application::persistentDataPath(), dir + "/data");
  // Configure creates the data folder itself; Scratch made only its parent.
  EXPECT_TRUE(fs::is_directory(dir + "/data"));
  EXPECT_EQ(Application::temporaryCachePath(), dir + "/data/cache");
  EXPECT_EQ(Application::platformName(), "LinuxPlayer");
  EXPECT_FALSE(Application::isMobilePlatform());

  ::setenv("XDG_DATA_HOME", (dir + "/xdg").c_str(), 1);
  // With no path given, the data folder falls back to XDG_DATA_HOME plus the application's own
  // folder name.
  s.persistentDataPath.clear();
  // Only the reported platform changes; the test still runs, and resolves its paths, on the host
  // system.
  s.reportAndroid = true;
  Application::Configure(s);
  EXPECT_EQ(Application::persistentDataPath(), dir + "/xdg/tolvane");
  EXPECT_EQ(Application::platformName(), "Android");
  EXPECT_EQ(Application::platform(), engine::RuntimePlatform::Android);
  ::unsetenv("XDG_DATA_HOME");
}

class PlayerPrefsTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    // The base SetUp resets the engine, so it has to come before the configuration made here.
    EngineTest::SetUp();
    dir = Scratch("prefs");
    engine::ApplicationSettings s;
    s.persistentDataPath = dir;
    Application::Configure(s);
  }
  std::string dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndKeepTheirTypes) {
  PlayerPrefs::SetInt("GF_FirstStart", 1);
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::SetString("GF_LoginUserID", "玩家42");
  EXPECT_TRUE(PlayerPrefs::Save());
  // Drops the values held in memory; the reads below load the saved file again.
  PlayerPrefs::Reset();
  EXPECT_EQ(PlayerPrefs::GetInt("GF_FirstStart"), 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("GF_LoginUserID"), "玩家42");
  // A value read as another type gives the default.
  EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
  // No conversion takes place in either direction: the stored integer 1 read as a float gives the
  // default 2.0, not 1.0.
  EXPECT_EQ(PlayerPrefs::GetString("GF_FirstStart", "d"), "d");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("GF_FirstStart", 2.0f), 2.0f);
  PlayerPrefs::DeleteKey("volume");
  EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAsideBeforeItIsReplaced) {
  const std::string file = dir + "/PlayerPrefs.json";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // first read.
  std::ofstream(file) << "{\"a\": 1,,,";
  // Text that can't be parsed behaves like an empty store: the default comes back and an error is
  // logged.
  EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
  EXPECT_TRUE(Logged("E: PlayerPrefs: "));
  PlayerPrefs::SetInt("b", 2);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Saving replaced the unreadable file, but its bytes must survive unchanged under the added
  // suffix.
  std::ifstream bad(file + ".damaged");
  std::string kept((std::istreambuf_iterator<char>(bad)), {});
  EXPECT_EQ(kept, "{\"a\": 1,,,");
  PlayerPrefs::Reset();
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  // A later damage gets a copy of its own; the first one stays as it was.
  std::ofstream(file, std::ios::trunc) << "[]";
  // Makes the next access load the file again. It now holds valid JSON that is an array rather
  // than an object, which counts as damage too.
  PlayerPrefs::Reset();
  PlayerPrefs::SetInt("c", 3);
  ASSERT_TRUE(PlayerPrefs::Save());
  std::ifstream first(file + ".damaged"), second(file + ".damaged.1");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(first)), {}), "{\"a\": 1,,,");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(second)), {}), "[]");
}

// A stored value of the wrong kind is damage: a line, a copy kept, and the
// default stored in its place; the other values stay.
TEST_F(PlayerPrefsTest, AValueOfTheWrongKindIsReplacedByItsDefaultAndTheFileKept) {
  const std::string file = dir + "/PlayerPrefs.json";
  // Three of the four values are unusable as read below: text for an integer, 99999999999, which
  // is beyond the 32-bit limit of 2147483647, and a number for a string. Only volume is good.
  const std::string text = R"({"GF_FirstStart": "yes", "huge": 99999999999, "volume": 0.5, "name": 3})";
  std::ofstream(file) << text;
  EXPECT_EQ(PlayerPrefs::GetInt("GF_FirstStart", 0), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("huge", 4), 4);
  EXPECT_EQ(PlayerPrefs::GetString("name", "n"), "n");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume", 1.0f), 0.5f);
  // One bad value is a warning, while a file that can't be parsed at all is an error.
  EXPECT_TRUE(Logged("W: PlayerPrefs: " + file + " is damaged: key 'GF_FirstStart'"));
  ASSERT_TRUE(PlayerPrefs::Save());
  std::ifstream kept(file + ".damaged");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), text);
  PlayerPrefs::Reset();
  // Asking with a different default shows what was stored: 0 and 4 are the defaults from the first
  // reads, not the 9 passed here.
  EXPECT_EQ(PlayerPrefs::GetInt("GF_FirstStart", 9), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("huge", 9), 4);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume", 1.0f), 0.5f);
  // Several bad values in one file still lead to a single copy.
  EXPECT_FALSE(std::filesystem::exists(file + ".damaged.1"));
}

// Preferences are replaced through the one writer of stored files (flushed
// before the rename), and its own form leaves no temporary file behind.
TEST_F(PlayerPrefsTest, SavesGoThroughTheStoredFileWriter) {
  std::vector<std::string> written;
  // Stands in for the real writer and only notes the path; returning true is what makes Save
  // report success.
  engine::StoredFile::SetWriter([&](const std::string& path, std::string_view) {
    written.push_back(path);
    return true;
  });
  PlayerPrefs::SetInt("a", 1);
  EXPECT_TRUE(PlayerPrefs::Save());
  // Brings back the built-in writer. The lambda refers to a local vector, so it must not stay
  // installed after the test.
  engine::StoredFile::SetWriter({});
  EXPECT_EQ(written, std::vector<std::string>{dir + "/PlayerPrefs.json"});
  // A new value, so that the read after Reset proves the real writer put it on disk.
  PlayerPrefs::SetInt("a", 2);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reset();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  EXPECT_FALSE(std::filesystem::exists(dir + "/PlayerPrefs.json.tmp"));
}

TEST_F(PlayerPrefsTest, ShutdownQuitsDestroysEverythingThenWritesPreferences) {
  struct SavesOnDestroy : engine::Behaviour {
    // Has no initial value; it must be set before the engine can send quit or destroy the object.
    std::string* order;
    void OnApplicationQuit() override { *order += "quit "; }
    void OnDestroy() override {
      *order += "destroy ";
      PlayerPrefs::SetString("k", "v");
    }
  };
  std::string order;
  auto* kept = engine::GameObject::Create("kept")->AddComponent<SavesOnDestroy>();
  kept->order = &order;
  // Keeps the object through scene changes, yet Shutdown must still destroy it.
  engine::Object::DontDestroyOnLoad(kept);
  engine::Engine::Shutdown();
  EXPECT_EQ(order, "quit destroy ");
  PlayerPrefs::Reset();
  // The value was set in OnDestroy, so it can be in the file only if preferences are written after
  // the objects are gone.
  EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
}

// Seeding again with 42 must repeat the same five numbers. Integer ranges leave out the upper
// bound, so Range(3, 7) gives 3 to 6, while float ranges may return it. An empty or reversed
// integer range gives its first argument.
TEST(Random, SameSeedSameNumbersAndRangesHold) {
  engine::Random::InitState(42);
  std::vector<std::uint32_t> first;
  for (int i = 0; i < 5; ++i) first.push_back(engine::Random::NextUInt());
  engine::Random::InitState(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(engine::Random::NextUInt(), first[i]);
  for (int i = 0; i < 1000; ++i) {
    int v = engine::Random::Range(3, 7);
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 7);
    float f = engine::Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  EXPECT_EQ(engine::Random::Range(5, 2), 5);
}

}  // namespace
