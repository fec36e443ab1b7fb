// The game's start-up road, end to end: the host starts headless, the desktop
// Java layer names the game, and the log shows each stage in order up to the
// first screen request; a second start on the same data keeps what the first
// one saved; damaged packed content stops the road, and the host, with a
// clear line.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "HostProcess.h"

#ifndef TOLVANE_RELEASE_AB
#define TOLVANE_RELEASE_AB 1
#endif

namespace {

namespace fs = std::filesystem;

using e2e::Quote;
using e2e::Slurp;

class StartupRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("TOLVANE_TEST_TMP");
    dir = fs::path(base ? base : "/tmp/tolvane-e2e") / "startup-road" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
    data = dir / "data";
  }

  // Runs the game headless for n frames; returns the exit code, stdout in out.
  // Without a content folder the build's packed content is used.
  int Run(int frames, std::string& out, const fs::path& content = {}) {
    const fs::path o = dir / "out.txt", e = dir / "err.txt";
    std::string cmd = Quote(TOLVANE_EXE) + " --headless --frames " + std::to_string(frames) + " --data-dir " +
                      Quote(data.string());
    if (!content.empty()) cmd += " --content " + Quote(content.string());
    cmd += " >" + Quote(o.string()) + " 2>" + Quote(e.string()) + " </dev/null";
    int status = std::system(cmd.c_str());
    out = Slurp(o);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Every regular file below the data folder with its content.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    if (!fs::exists(data)) return files;
    for (auto& f : fs::recursive_directory_iterator(data))
      if (f.is_regular_file()) files[fs::relative(f.path(), data).string()] = Slurp(f.path());
    return files;
  }

  fs::path dir, data;
};

// The frame number of a log line "[N] ...".
int FrameOf(const std::string& out, size_t pos) {
  size_t start = out.rfind('\n', pos);
  start = start == std::string::npos ? 0 : start + 1;
  return std::atoi(out.c_str() + start + 1);
}

TEST_F(StartupRoad, StagesAppearInOrderUpToTheFirstScreen) {
  std::string out;
  ASSERT_EQ(Run(150, out), 0) << out;
  std::vector<std::string> stages = {"InitAppInfo"};
  // A release build reads enciphered lists, packed so by the same switch.
  if (TOLVANE_RELEASE_AB) stages.push_back("IsReleaseAB");
  stages.insert(stages.end(), {
      "进入到GameFrameworkLoad场景",
      "创建模块===VersionMondule",
      "创建模块===AssetbundleModule",
      "创建模块===ResourcesModule",
      // The bundle list of the packed content, read and installed.
      "StreamingABFiles" TOLVANE_BINARY_DIR "/content/Android/tolvane/ABFiles.txt",
      TOLVANE_RELEASE_AB ? "ABFileStreaming正式：" : "ABFileStreaming测试：",
      "初始化VersionMondule完成",
      "AssetbundleModule初始化完成",
      "模块Initialize完成",
      "VersionMondule初始化完成",
      "资源模块初始化完成",
      "开始加载UIModule",
      "UI模块初始化完成，开始初始化其他次级模块",
      "核心模块初始化完成",
      "APP语言环境为:",
      "LoadingUIOpen",
      // The configuration bundle loaded and every table read from it.
      "ConfigLoadOver",
      "当前发布平台为：RPGoogle 渠道为：ChannelA 流程为：",
      "开始初始化进游戏前的逻辑",
      "Audio:设置音频数据",
      "开始游戏",
      "Enter 'Tolvane.ProcedurePreLoad' procedure.",
      "预加载完成",
      "Leave 'Tolvane.ProcedurePreLoad' procedure.",
      "Enter 'Tolvane.ProcedureStarGame' procedure.",
  });
  size_t at = 0;
  std::map<std::string, size_t> where;
  for (const auto& s : stages) {
    size_t p = out.find(s, at);
    ASSERT_NE(p, std::string::npos) << "missing after position " << at << ": " << s << "\n" << out;
    where[s] = p;
    at = p + s.size();
  }
  // The first screen is asked for (written down until the screens exist).
  size_t screen = out.find("NormalLevelControl.EnterModel", at);
  if (screen == std::string::npos) screen = out.find("UIModule.Open: ", at);
  EXPECT_NE(screen, std::string::npos) << out;
  // The background in use loads within a few frames: the switch to the game
  // does not wait for the one-second fallback.
  int preload = FrameOf(out, where["预加载完成"]);
  int game = FrameOf(out, where["Enter 'Tolvane.ProcedureStarGame' procedure."]);
  EXPECT_LE(game - preload, 5);
  EXPECT_EQ(out.find("Exception:"), std::string::npos) << out;
  EXPECT_EQ(out.find("Error:"), std::string::npos) << out;
}

// A copy of the packed content with one file damaged or gone.
struct ContentFault {
  const char* name;
  const char* file;      // below the game's bundle folder
  const char* contents;  // nullptr: the file is removed
  const char* logged;
  const char* lastStage;  // reached; the next stage of the road is not
  const char* notReached;
};

TEST_F(StartupRoad, DamagedContentStopsTheRoadWithAClearLine) {
  const ContentFault cases[] = {
      {"no bundle list", "ABFiles.txt", nullptr, "加载ABFileStreaming错误：", "创建模块===ResourcesModule",
       "模块Initialize完成"},
      {"garbage bundle list", "ABFiles.txt", "not a list", "清单文件解析失败", "创建模块===ResourcesModule", "模块Initialize完成"},
      // Every bundle is checked against the list before any loads.
      {"damaged configuration bundle", "data/config.pak3d", "garbage, not a bundle",
       "the bundle data/config.pak3d is damaged", "创建模块===ResourcesModule", "模块Initialize完成"},
      {"no configuration bundle", "data/config.pak3d", nullptr, "the bundle data/config.pak3d is missing",
       "创建模块===ResourcesModule", "模块Initialize完成"},
  };
  const fs::path packed = fs::path(TOLVANE_BINARY_DIR) / "content";
  ASSERT_TRUE(fs::exists(packed / "Android/tolvane/ABFiles.txt")) << "the content is packed before the tests run";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path content = dir / "content";
    fs::remove_all(content);
    fs::remove_all(data);
    fs::copy(packed, content, fs::copy_options::recursive);
    const fs::path target = content / "Android/tolvane" / c.file;
    if (c.contents)
      std::ofstream(target, std::ios::binary | std::ios::trunc) << c.contents;
    else
      fs::remove(target);
    std::string out;
    // The host gives up at once with a failing exit code.
    EXPECT_EQ(Run(600, out, content), 3) << out;
    EXPECT_NE(out.find(c.logged), std::string::npos) << out;
    EXPECT_NE(out.find(c.lastStage), std::string::npos) << out;
    EXPECT_EQ(out.find(c.notReached), std::string::npos) << out;
    EXPECT_EQ(out.find("Enter 'Tolvane.ProcedurePreLoad' procedure."), std::string::npos) << out;
  }
}

TEST_F(StartupRoad, ASecondStartKeepsTheSavedData) {
  std::string first, second;
  ASSERT_EQ(Run(90, first), 0) << first;
  auto before = Files();
  const fs::path prefs = data / "LocalFile" / "UserData" / "UserData.txt";
  ASSERT_TRUE(fs::exists(prefs)) << first;
  // The first start stored the first-install sound settings; the player then turns the sound down.
  auto record = nlohmann::json::parse(Slurp(prefs), nullptr, false);
  ASSERT_TRUE(record.is_object() && record["UserDataList"].is_array()) << Slurp(prefs);
  bool changed = false;
  for (auto& v : record["UserDataList"])
    if (v["Key"] == "SoundGameVolume") {
      EXPECT_FLOAT_EQ(v["FloatVar"].get<float>(), 1.0f);
      v["FloatVar"] = 0.25;
      changed = true;
    }
  ASSERT_TRUE(changed) << record.dump();
  std::ofstream(prefs, std::ios::binary | std::ios::trunc) << record.dump();

  ASSERT_EQ(Run(90, second), 0) << second;
  EXPECT_NE(second.find("Enter 'Tolvane.ProcedureStarGame' procedure."), std::string::npos) << second;
  auto after = Files();
  for (auto& [name, text] : before) EXPECT_TRUE(after.count(name)) << name << " is gone after the second start";
  auto kept = nlohmann::json::parse(Slurp(prefs), nullptr, false);
  ASSERT_TRUE(kept.is_object()) << Slurp(prefs);
  float volume = -1;
  for (auto& v : kept["UserDataList"])
    if (v["Key"] == "SoundGameVolume") volume = v["FloatVar"].get<float>();
  EXPECT_FLOAT_EQ(volume, 0.25f) << "a returning player keeps the stored volume";
}

}  // namespace
