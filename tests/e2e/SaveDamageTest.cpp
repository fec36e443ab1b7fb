// Every file the game writes, damaged in one way at a time (cut in half,
// random bytes, empty, a readable text of the wrong shape, values of the wrong
// types, huge): the game starts and plays, says which file it found damaged,
// keeps a copy of it that nothing overwrites, and the level won next is saved
// and read back by the start after.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "HostProcess.h"
#include "engine/core/DamagedCopy.h"
#include "game/foundation/data/EncryptedFileHelper.h"
#include "platform/ReportLog.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/driver/PlaySummary.h"

namespace {

namespace fs = std::filesystem;
using Helper = GameFramework::EncryptedFileHelper;
using e2e::Slurp;

enum class Damage { Half, RandomBytes, Empty, WrongShape, WrongTypes, Huge };

const char* Name(Damage d) {
  switch (d) {
    case Damage::Half: return "Half";
    case Damage::RandomBytes: return "RandomBytes";
    case Damage::Empty: return "Empty";
    case Damage::WrongShape: return "WrongShape";
    case Damage::WrongTypes: return "WrongTypes";
    case Damage::Huge: return "Huge";
  }
  return "?";
}

constexpr const char* kReportLog = "desktop-reports.jsonl";

bool Enciphered(const fs::path& data, const fs::path& file) {
  return fs::relative(file, data).string().rfind("LocalFile/Tolvane/", 0) == 0;
}

std::string Plain(const fs::path& data, const fs::path& file) {
  const std::string raw = Slurp(file);
  if (!Enciphered(data, file)) return raw;
  return Helper::DecryptText(Helper::Bytes(raw.begin(), raw.end()));
}

std::string AsStored(const fs::path& data, const fs::path& file, const std::string& text) {
  if (!Enciphered(data, file)) return text;
  auto bytes = Helper::EncryptText(text);
  return std::string(bytes.begin(), bytes.end());
}

// The record with every value of the wrong type; empty when the text has no values to turn.
std::string WrongTypes(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_number()) return "\"not a day\"";
  if (j.is_discarded() || !j.is_object() || j.empty()) return {};
  for (auto& [key, value] : j.items()) {
    if (value.is_string())
      value = nlohmann::json::array({1, 2});
    else
      value = "x";
  }
  return j.dump();
}

// The damaged bytes of a file, or nullopt when this damage leaves it as it is.
std::optional<std::string> Damaged(const fs::path& data, const fs::path& file, Damage d, std::mt19937& random) {
  const std::string raw = Slurp(file);
  switch (d) {
    case Damage::Half:
      // Half a day number is an earlier day, which no reader can tell from a real one.
      if (raw.size() < 2 || file.filename() == "desktop-java-first-run.txt") return std::nullopt;
      return raw.substr(0, raw.size() / 2);
    case Damage::RandomBytes: {
      std::string bytes(64, '\0');
      for (char& c : bytes) c = static_cast<char>(random() & 0xff);
      return bytes;
    }
    case Damage::Empty:
      if (raw.empty()) return std::nullopt;
      return std::string();
    case Damage::WrongShape:
      return AsStored(data, file, "[1,2,3]");
    case Damage::WrongTypes: {
      const std::string wrong = WrongTypes(Plain(data, file));
      if (wrong.empty()) return std::nullopt;
      return AsStored(data, file, wrong);
    }
    case Damage::Huge:
      return std::string(2 << 20, 'x');
  }
  return std::nullopt;
}

// The game's own files in a data folder, by path below it (the lock and the
// report log aside).
std::map<std::string, std::string> GameFiles(const fs::path& data) {
  std::map<std::string, std::string> out;
  for (const auto& f : fs::recursive_directory_iterator(data)) {
    if (!f.is_regular_file()) continue;
    const std::string name = f.path().filename().string();
    if (name == "tolvane.lock" || name == kReportLog || name.find(".temp") != std::string::npos) continue;
    out[fs::relative(f.path(), data).string()] = Slurp(f.path());
  }
  return out;
}

class SaveDamage : public ::testing::TestWithParam<Damage> {
 protected:
  e2e::ChildPlay Play(const fs::path& dir, const std::string& log) {
    e2e::PlayOptions o;
    o.dataDir = (dir / "data").string();
    o.levels = 1;
    o.errorFile = (dir / "errors.txt").string();
    o.logFile = (dir / log).string();
    return e2e::PlayInChild(o, dir.string());
  }
};

TEST_P(SaveDamage, EveryFileDamagedTheGamePlaysSaysWhichKeepsACopyAndSavesTheNextLevel) {
  const Damage damage = GetParam();
  const fs::path dir = e2e::FreshDir(std::string("save-damage-") + Name(damage));
  const fs::path data = dir / "data";
  // A player's folder after a first level.
  auto first = Play(dir, "first-log.txt");
  ASSERT_TRUE(first.summarised) << "status " << first.status;
  E2E_FAIL_ON_GAP(first.result);
  ASSERT_EQ(first.result.stop, "done") << e2e::Describe(first.result);

  std::mt19937 random(20261231);
  std::map<std::string, std::string> damaged;  // what each damaged file held when the game met it
  for (const auto& [rel, bytes] : GameFiles(data)) {
    if (auto d = Damaged(data, data / rel, damage, random)) {
      std::ofstream(data / rel, std::ios::binary | std::ios::trunc) << *d;
      damaged[rel] = *d;
    }
  }
  ASSERT_GE(damaged.size(), 15u) << "the saves of a first level are there to damage";
  const fs::path reports = data / kReportLog;
  ASSERT_TRUE(fs::exists(reports));
  const auto reportDamage = Damaged(data, reports, damage, random);
  if (reportDamage) std::ofstream(reports, std::ios::binary | std::ios::trunc) << *reportDamage;

  auto damagedRun = Play(dir, "damaged-log.txt");
  ASSERT_TRUE(WIFEXITED(damagedRun.status) && WEXITSTATUS(damagedRun.status) == 0) << "status " << damagedRun.status;
  ASSERT_TRUE(damagedRun.summarised);
  ASSERT_EQ(damagedRun.result.stop, "done") << e2e::Describe(damagedRun.result);
  ASSERT_EQ(damagedRun.result.lines.size(), 1u);
  EXPECT_EQ(damagedRun.result.lines[0].result, "won");
  const std::string log = Slurp(dir / "damaged-log.txt");

  auto copyOrSame = [&](const std::string& rel, const std::string& bytes) {
    const fs::path file = data / rel;
    if (fs::exists(file) && Slurp(file) == bytes) return;
    const fs::path copy = engine::DamagedCopy::CopyPath(file.string(), 0);
    ASSERT_TRUE(fs::exists(copy)) << rel << " was written over with no copy kept";
    EXPECT_EQ(Slurp(copy), bytes) << rel;
  };
  for (const auto& [rel, bytes] : damaged) {
    SCOPED_TRACE(rel);
    const std::string name = fs::path(rel).filename().string();
    bool named = false;
    for (size_t at = log.find(name); at != std::string::npos && !named; at = log.find(name, at + 1)) {
      const size_t start = log.rfind('\n', at) + 1, end = log.find('\n', at);
      const std::string line = log.substr(start, end - start);
      named = line.find("damaged") != std::string::npos || line.find("无法解析") != std::string::npos;
      EXPECT_LT(line.size(), 4096u) << "a line dumps the file: " << line.substr(0, 200);
    }
    EXPECT_TRUE(named) << "no line says " << rel << " is damaged";
    copyOrSame(rel, bytes);
  }
  // The reports go on, each on a line of its own, readable.
  const auto read = platform::ReportLog::Read(reports.string());
  ASSERT_FALSE(read.empty());
  const std::string tail = Slurp(reports);
  EXPECT_EQ(tail.back(), '\n');
  EXPECT_TRUE(nlohmann::json::parse(read.back(), nullptr, false).is_object());

  // The next start finds the level won after the damage, and every copy as it was.
  auto next = Play(dir, "next-log.txt");
  ASSERT_TRUE(next.summarised) << "status " << next.status;
  ASSERT_EQ(next.result.stop, "done") << e2e::Describe(next.result);
  EXPECT_EQ(next.result.firstLevel, damagedRun.result.lines[0].level + 1) << e2e::Describe(next.result);
  for (const auto& [rel, bytes] : damaged) copyOrSame(rel, bytes);
}

INSTANTIATE_TEST_SUITE_P(EachKind, SaveDamage,
                         ::testing::Values(Damage::Half, Damage::RandomBytes, Damage::Empty, Damage::WrongShape,
                                           Damage::WrongTypes, Damage::Huge),
                         [](const ::testing::TestParamInfo<Damage>& i) { return std::string(Name(i.param)); });

}  // namespace
