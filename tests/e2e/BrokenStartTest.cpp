// Starts that cannot reach the first screen: each says which file or folder
// is wrong and why in one line, and the host exits non-zero at once instead
// of idling; one data folder serves one running game at a time.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "HostProcess.h"

namespace {

namespace fs = std::filesystem;
using e2e::Quote;
using e2e::Slurp;

// A broken start ends in well under a second. It is given a million frames:
// one that sat idle instead would take minutes, so a bound far above what a
// loaded machine (or the sanitizer build) needs still tells the two apart.
constexpr int kIdleFrames = 1000000;
constexpr double kSecondsAllowed = 60.0;

struct Outcome {
  int rc = -1;
  std::string out;  // stdout and stderr
  std::string log;  // stdout alone (the game's log)
  std::string err;  // stderr alone
  double seconds = 0;
};

size_t Occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

class BrokenStart : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(std::getenv("TOLVANE_TEST_TMP")) / "broken-start" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
    data = dir / "data";
    content = dir / "content";
  }

  Outcome Run(const fs::path& dataDir, const fs::path& contentDir, int frames = kIdleFrames, const std::string& more = "") {
    const fs::path o = dir / "out.txt", e = dir / "err.txt";
    std::string cmd = Quote(TOLVANE_EXE) + " --headless --frames " + std::to_string(frames) + " --data-dir " +
                      Quote(dataDir.string()) + " --content " + Quote(contentDir.string()) + " " + more + " >" +
                      Quote(o.string()) + " 2>" + Quote(e.string()) + " </dev/null";
    Outcome r;
    auto start = std::chrono::steady_clock::now();
    int status = std::system(cmd.c_str());
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = Slurp(e);
    r.log = Slurp(o);
    r.out = r.log + r.err;
    return r;
  }

  // A fresh copy of the build's packed content.
  void CopyContent() {
    const fs::path packed = fs::path(TOLVANE_BINARY_DIR) / "content";
    ASSERT_TRUE(fs::exists(packed / "Android/tolvane/ABFiles.txt")) << "the content is packed before the tests run";
    fs::remove_all(content);
    fs::copy(packed, content, fs::copy_options::recursive);
  }

  fs::path dir, data, content;
};

struct Fault {
  const char* name;
  const char* file;      // below the content folder; nullptr: a folder fault
  const char* contents;  // nullptr: the file is removed
  const char* cause;     // the line reads "<file>: <cause>"
};

TEST_F(BrokenStart, EachBrokenFileStopsAtOnceNamingTheFileAndTheCause) {
  const Fault faults[] = {
      {"no bundle list", "Android/tolvane/ABFiles.txt", nullptr, "the bundle list is missing"},
      {"garbage bundle list", "Android/tolvane/ABFiles.txt", "not a list", "the bundle list is damaged"},
      {"no bundle manifest", "Android/tolvane/Tolvane", nullptr, "the bundle Tolvane is missing"},
      {"garbage bundle manifest", "Android/tolvane/Tolvane", "garbage, not a bundle", "the bundle Tolvane is damaged"},
      {"no configuration bundle", "Android/tolvane/data/config.pak3d", nullptr,
       "the bundle data/config.pak3d is missing"},
      {"garbage configuration bundle", "Android/tolvane/data/config.pak3d", "garbage, not a bundle",
       "the bundle data/config.pak3d is damaged"},
      {"no keyword file", "Android/buildpackege", nullptr, "the keyword file is missing"},
      {"garbage keyword file", "Android/buildpackege", "garbage, not enciphered", "the keyword file is damaged"},
      {"no desktop Java settings", "platform/desktop-java.json", nullptr,
       "the desktop Java layer's settings are missing"},
      {"garbage desktop Java settings", "platform/desktop-java.json", "{not json",
       "the desktop Java layer's settings are damaged"},
  };
  for (const auto& f : faults) {
    SCOPED_TRACE(f.name);
    CopyContent();
    fs::remove_all(data);
    const fs::path target = content / f.file;
    if (f.contents)
      std::ofstream(target, std::ios::binary | std::ios::trunc) << f.contents;
    else
      fs::remove(target);
    Outcome r = Run(data, content);
    EXPECT_NE(r.rc, 0) << r.out;
    EXPECT_LT(r.seconds, kSecondsAllowed) << r.out;
    const std::string line = "cannot start: " + target.string() + ": " + f.cause;
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    // Said once on stderr, once in the log, whichever check found it.
    EXPECT_EQ(Occurrences(r.err, "tolvane: " + line), 1u) << r.err;
    EXPECT_LE(Occurrences(r.log, "cannot start:"), 1u) << r.log;
    // The keyword file's own read logs the request's text; every other line says what is wrong.
    if (std::string(f.file) != "Android/buildpackege") {
      EXPECT_EQ(r.out.find("Cannot connect to destination host"), std::string::npos) << r.out;
    }
    EXPECT_EQ(r.out.find("Enter 'Tolvane.ProcedurePreLoad' procedure."), std::string::npos) << r.out;
  }
}

// Damaged content that would start a game that cannot be played (no level
// table, no in-level screen, no home hub, no tube) stops at once, naming the
// bundle's file.
TEST_F(BrokenStart, ADamagedBundleStopsTheStartNamingItsFile) {
  enum Damage { Truncated, Flipped, Removed };
  const std::pair<const char*, Damage> cases[] = {
      {"ui/mainmenu/mainfunui.prefab.pak3d", Flipped},
      {"ui/mainmenu/homemenuui.prefab.pak3d", Truncated},
      {"ui/mainmenu/items/cupitem.prefab.pak3d", Removed},
      {"data/config.pak3d", Flipped},
  };
  for (const auto& [bundle, damage] : cases) {
    SCOPED_TRACE(bundle);
    CopyContent();
    fs::remove_all(data);
    const fs::path file = content / "Android/tolvane" / bundle;
    ASSERT_TRUE(fs::exists(file));
    if (damage == Removed) {
      fs::remove(file);
    } else if (damage == Truncated) {
      fs::resize_file(file, fs::file_size(file) - 7);
    } else {
      std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
      f.seekg(static_cast<std::streamoff>(fs::file_size(file) - 3));
      const char c = static_cast<char>(f.get());
      f.seekp(static_cast<std::streamoff>(fs::file_size(file) - 3));
      f.put(static_cast<char>(c ^ 0x10));
    }
    Outcome r = Run(data, content);
    EXPECT_EQ(r.rc, 3) << r.out;
    EXPECT_LT(r.seconds, kSecondsAllowed) << r.out;
    const std::string line = "tolvane: cannot start: " + file.string() + ": the bundle " + bundle +
                             (damage == Removed ? " is missing" : " is damaged");
    EXPECT_EQ(Occurrences(r.err, line), 1u) << line << "\n" << r.err;
    EXPECT_EQ(r.out.find("Enter 'Tolvane.ProcedurePreLoad' procedure."), std::string::npos) << r.out;
  }
}

TEST_F(BrokenStart, AFlowTheProcessTableLacksIsABadCommandLine) {
  const fs::path packed = fs::path(TOLVANE_BINARY_DIR) / "content";
  Outcome r = Run(data, packed, kIdleFrames, "--flow 99999");
  EXPECT_EQ(r.rc, 2) << r.out;
  EXPECT_LT(r.seconds, kSecondsAllowed) << r.out;
  EXPECT_EQ(Occurrences(r.err, "tolvane: --flow 99999 is not a flow of the process table (ProcessDyConfig); its flows are 1001"),
            1u)
      << r.err;
  EXPECT_EQ(r.out.find("Enter 'Tolvane.ProcedureStarGame' procedure."), std::string::npos) << r.out;
}

TEST_F(BrokenStart, UnusableFoldersStopBeforeTheGameStarts) {
  CopyContent();
  const fs::path dataFile = dir / "data-is-a-file";
  std::ofstream(dataFile) << "not a folder";
  // Root writes through permission bits: a read-only file system stands in.
  fs::path readOnly = dir / "read-only";
  if (::geteuid() == 0) {
    readOnly = "/sys/kernel";
  } else {
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  }
  struct Case {
    const char* name;
    fs::path data, content;
    std::string line;
  } cases[] = {
      {"data folder is a file", dataFile, content, "the data folder " + dataFile.string() + " is a file"},
      {"data folder not writable", readOnly, content, "the data folder " + readOnly.string() + " is not writable"},
      {"data folder below a file", dataFile / "saves", content, "cannot make the data folder " + (dataFile / "saves").string()},
      {"content folder missing", data, dir / "no-content", "the content folder " + (dir / "no-content").string() + " is missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome r = Run(c.data, c.content);
    EXPECT_EQ(r.rc, 3) << r.out;
    EXPECT_LT(r.seconds, kSecondsAllowed) << r.out;
    EXPECT_NE(r.out.find("tolvane: cannot start: " + c.line), std::string::npos) << c.line << "\n" << r.out;
  }
  if (::geteuid() != 0) fs::permissions(readOnly, fs::perms::owner_all);
}

// Every regular file below a folder with its content, but the lock.
std::map<std::string, std::string> Files(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (auto& f : fs::recursive_directory_iterator(root))
    if (f.is_regular_file() && f.path().filename() != "tolvane.lock")
      files[fs::relative(f.path(), root).string()] = Slurp(f.path());
  return files;
}

TEST_F(BrokenStart, ASecondGameOnOneDataFolderIsRefusedAndTheFirstKeepsItsSaves) {
  const fs::path packed = fs::path(TOLVANE_BINARY_DIR) / "content";
  // A player's saves from an earlier session.
  ASSERT_EQ(Run(data, packed, 90).rc, 0);
  const fs::path firstOut = dir / "first.txt";
  e2e::BackgroundHost first({"--headless", "--frames", "100000000", "--data-dir", data.string()}, firstOut,
                            dir / "first-err.txt");
  ASSERT_TRUE(first.WaitForLine("Enter 'Tolvane.ProcedureStarGame' procedure.", std::chrono::seconds(30)))
      << Slurp(firstOut);
  // The first game goes on saving as it plays; held still, whatever changes is the second's doing.
  first.Pause();
  const auto before = Files(data);
  ASSERT_TRUE(before.count("LocalFile/UserData/UserData.txt")) << Slurp(firstOut);

  Outcome second = Run(data, packed);
  EXPECT_EQ(second.rc, 3) << second.out;
  EXPECT_NE(second.out.find("tolvane: cannot start: the data folder " + data.string() +
                            " is in use by another running game (process " + std::to_string(first.Pid()) + ")"),
            std::string::npos)
      << second.out;
  EXPECT_EQ(second.out.find("Enter 'Tolvane.ProcedurePreLoad' procedure."), std::string::npos) << second.out;
  EXPECT_EQ(Files(data), before) << "the refused start touched the first game's saves";

  // The lock goes with its process, however it ends; the saves stay.
  first.Kill();
  EXPECT_EQ(Files(data), before);
  Outcome third = Run(data, packed, 90);
  EXPECT_EQ(third.rc, 0) << third.out;
  EXPECT_NE(third.out.find("Enter 'Tolvane.ProcedureStarGame' procedure."), std::string::npos) << third.out;
}

}  // namespace
