/*
 * Checks saving, reading, copying and listing files in a real folder made fresh for each test.
 * Saves go through FileManager, which shows a new save to its own readers at once while a writer
 * thread may bring the file on disk up to date later; a test that looks at the disk directly first
 * needs a flush, a shutdown or a read through the manager. Failed saves are provoked by a folder
 * standing where the temp file belongs, and crashes by killing a forked child among its saves.
 * Resetting the manager and reading again plays the restart after such a crash.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "TestDir.h"
#include "engine/host/Engine.h"
#include "framework/files/FileManager.h"
#include "framework/files/SaveWriter.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/ciphers/XXTEAHelper.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/QuietCoreServices.h"

using namespace GameFramework;
using namespace GameFramework::Tools;
namespace fs = std::filesystem;

namespace {

struct TaggedTexts : testsupport::QuietUi {
  // The answer carries the key, so a toast in a test shows which text was asked for.
  std::string LangText(const std::string& k) override { return "text:" + k; }
};

class FileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameFramework::TestResets::RunAll();
    dir = FreshTestDir("fm");
    sdk = &testsupport::InstallFake<testsupport::QuietSdk>(SdkServices());
    sdkApp = &testsupport::InstallFake<testsupport::QuietSdkApp>(SdkAppServices());
    testsupport::InstallFake<TaggedTexts>(UiServices());
    // Time moves only when a test changes now. The lambda holds the fixture, so the clock must not
    // be read after the fixture is gone.
    FileManager::Instance().SetGameClock([this] { return now; });
  }
  void TearDown() override {
    GameFramework::TestResets::RunAll();
  }
  std::string P(const std::string& rel) { return dir + "/" + rel; }
  // Goes past the manager and shows what has really reached the disk. A missing file gives an
  // empty string, because the stream never opens.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Makes writing "<path>.temp" fail: a non-empty folder stands there.
  static void BlockTemp(const std::string& path) {
    fs::create_directories(path + ".temp/x");
  }
  // A child process that saves save(1), save(2), ... and writes each number
  // to the pipe once that save returned; the parent reads them at *readEnd.
  static pid_t SavingChild(int* readEnd, const std::function<void(int)>& save) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      for (int i = 1;; ++i) {
        save(i);
        // The number is sent only after its save returned, so a number the parent has read proves
        // a finished call. One further save may have run without being reported. _exit leaves
        // without running the exit handlers and static destructors inherited from the parent.
        if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
      }
    }
    // The parent must give up its own write end, or its reads would never see end of file after
    // the child dies.
    close(fds[1]);
    *readEnd = fds[0];
    return pid;
  }

  std::string dir;
  float now = 10;
  testsupport::QuietSdk* sdk = nullptr;
  testsupport::QuietSdkApp* sdkApp = nullptr;
  const std::vector<std::string>& toasts() const { return sdk->toasts; }
  const std::vector<std::pair<int, std::string>>& reports() const { return sdkApp->clientErrors; }
};

}  // namespace

TEST_F(FileManagerTest, SafeSaveCreatesFolderReplacesAndLeavesNoTemp) {
  auto& fm = FileManager::Instance();
  std::string path = P("new/deep/save.dat");
  EXPECT_TRUE(fm.SaveFileBytesSafe(path, {1, 2, 3}));
  fm.Flush(path);
  EXPECT_EQ(Read(path), std::string("\x01\x02\x03", 3));
  EXPECT_TRUE(fm.SaveFileBytesSafe(path, {9}));
  fm.Flush();
  EXPECT_EQ(Read(path), "\x09");
  // A temp file left behind would show up here as a second name.
  for (const auto& e : fs::directory_iterator(P("new/deep"))) EXPECT_EQ(e.path().filename(), "save.dat");
}

// A record saved again unchanged is not written again (no new file, no flush),
// but whatever stands in its place otherwise is replaced.
TEST_F(FileManagerTest, SavingTheSameBytesAgainWritesOnlyWhenTheFileDiffers) {
  auto& fm = FileManager::Instance();
  const std::string path = P("saves/record.txt");
  const std::vector<std::uint8_t> record = {'a', 'b', 'c', 'd'};
  // Replacing a file through a temp file and a rename normally gives it another inode, so an
  // unchanged number means the file was not replaced. A missing file counts as 0.
  auto inode = [&] {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  ASSERT_TRUE(fm.SaveFileBytesSafe(path, record));
  fm.Flush();
  const auto first = inode();
  ASSERT_TRUE(fm.SaveFileBytesSafe(path, record));
  fm.Flush();
  EXPECT_EQ(inode(), first) << "the same bytes again leave the file as it is";

  struct Case {
    const char* what;
    std::function<void()> meddle;
  };
  // The file is changed behind the manager's back, so a save that relied only on remembering its
  // last bytes would skip the write. "abcX" is as long as "abcd", so comparing sizes would not be
  // enough either.
  const Case cases[] = {
      {"changed in place, same size", [&] { std::ofstream(path, std::ios::binary | std::ios::trunc) << "abcX"; }},
      {"cut short", [&] { std::ofstream(path, std::ios::binary | std::ios::trunc) << "ab"; }},
      {"removed", [&] { fs::remove(path); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.meddle();
    ASSERT_TRUE(fm.SaveFileBytesSafe(path, record));
    fm.Flush();
    EXPECT_EQ(Read(path), "abcd");
  }
  // Same length as the saved record and different only in the last byte, so the content has to
  // decide that a write is needed.
  const std::vector<std::uint8_t> changed = {'a', 'b', 'c', 'e'};
  ASSERT_TRUE(fm.SaveFileBytesSafe(path, changed));
  fm.Flush();
  EXPECT_EQ(Read(path), "abce");
  EXPECT_FALSE(fs::exists(path + ".temp"));
}

TEST_F(FileManagerTest, FailedSafeSaveKeepsOldFileReportsAndCleansUp) {
  auto& fm = FileManager::Instance();
  std::string path = P("save.dat");
  ASSERT_TRUE(fm.SaveFileBytesSafe(path, {'o', 'l', 'd'}));
  BlockTemp(path);
  EXPECT_FALSE(fm.SaveFileBytesSafe(path, {'n', 'e', 'w'}));
  fm.Flush();
  EXPECT_EQ(Read(path), "old");
  // One failed save gives exactly one report, and the false result tells the caller as well.
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0].first, 1005);
  EXPECT_EQ(reports()[0].second, "path=" + path + "  tempFilePath=" + path + ".temp exceptionName=IOException");
  // The blocking folder is not a temp file: it is left alone.
  EXPECT_TRUE(fs::is_directory(path + ".temp"));
}

TEST_F(FileManagerTest, PlainSaversAlsoReplaceInOneStepAndThrottleToast) {
  auto& fm = FileManager::Instance();
  std::string path = P("UserData.txt");
  fm.SaveFile(path, "{\"a\":1}");
  EXPECT_EQ(fm.ReadFileText(path), "{\"a\":1}");
  BlockTemp(path);
  fm.SaveFile(path, "{\"a\":2}");
  EXPECT_EQ(fm.ReadFileText(path), "{\"a\":1}");  // old file intact
  // The plain savers return no result here; the user learns of a failure by toast. Failures at 10,
  // 11, 13.5 and again 13.5 on the game clock give toasts for the first and third only, so the
  // quiet time lies above 1 second and at most 3.5.
  now += 1;
  fm.SaveFileBytes(path, {'x'});
  EXPECT_EQ(toasts(), (std::vector<std::string>{"text:GF.SaveDataError"}));
  now += 2.5f;  // 3.5 s after the first
  fm.SaveFile(path, "z");
  EXPECT_EQ(toasts().size(), 2u);
  fm.SaveFile(path, "z");  // game clock stands still
  EXPECT_EQ(toasts().size(), 2u);
}

TEST_F(FileManagerTest, KilledDuringSaveLeavesOldOrNewNeverCut) {
  std::string path = P("big.sav");
  // Both contents have the same length but share no letter, so a file mixed from two saves equals
  // neither.
  const std::string a(300000, 'a'), b(300000, 'b');
  FileManager::Instance().SaveFile(path, a);
  // The whole old content must be on disk before the first child starts, since the check below
  // accepts only a or b.
  FileManager::Instance().Flush();
  for (int round = 0; round < 4; ++round) {
    int fd = -1;
    pid_t pid = SavingChild(&fd, [&](int i) { FileManager::Instance().SaveFile(path, (i % 2) ? b : a); });
    ASSERT_GE(pid, 0);
    int first = 0;
    // Waiting for the first number makes sure the child is already busy saving when it is killed.
    ASSERT_EQ(read(fd, &first, sizeof first), static_cast<ssize_t>(sizeof first));
    kill(pid, SIGKILL);
    // The child is reaped before the file is read, so nothing can still be writing to it.
    waitpid(pid, nullptr, 0);
    close(fd);
    std::string now = Read(path);
    EXPECT_TRUE(now == a || now == b) << "size " << now.size();
  }
}

TEST_F(FileManagerTest, ReadsOfMissingFiles) {
  auto& fm = FileManager::Instance();
  EXPECT_EQ(fm.ReadFileText(P("none")), "");
  EXPECT_FALSE(fm.ReadFileBytes(P("none")));
  EXPECT_FALSE(fm.ReadAllLines(P("none")));
  EXPECT_EQ(fm.GetFileSize(P("none")), 0);
  // Line reading drops the carriage return and keeps the empty line between b and c. The size
  // counts raw bytes: three letters, one carriage return and three line feeds make 7.
  fm.SaveFile(P("lines.txt"), "a\r\nb\n\nc");
  EXPECT_EQ(*fm.ReadAllLines(P("lines.txt")), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(fm.GetFileSize(P("lines.txt")), 7);
  // The log folder does not exist yet; saving the line creates it, and each line is appended with
  // its own line feed.
  fm.SaveLine(P("log/l.txt"), "one");
  fm.SaveLine(P("log/l.txt"), "two");
  EXPECT_EQ(fm.ReadFileText(P("log/l.txt")), "one\ntwo\n");
  fm.SaveAllLines(P("all.txt"), {"x", "y"});
  EXPECT_EQ(fm.ReadFileText(P("all.txt")), "x\ny\n");
}

TEST_F(FileManagerTest, OnlyARegularFileReadsAndItReadsWhole) {
  auto& fm = FileManager::Instance();
  std::ofstream(P("plain")) << "x";
  fs::create_directories(P("folder"));
  ASSERT_EQ(::mkfifo(P("pipe").c_str(), 0600), 0);  // nobody writes it: a blocking open would hang
  // The names fail in different ways: nothing there, no parent folder, a plain file used as a
  // folder, a folder itself, and a pipe. Each must look like a missing file to the callers.
  for (const char* absent : {"none", "no/folder/file", "plain/below", "folder", "pipe"}) {
    SCOPED_TRACE(absent);
    EXPECT_FALSE(fm.ReadFileBytes(P(absent)));
    EXPECT_FALSE(fm.ReadAllLines(P(absent)));
    EXPECT_EQ(fm.ReadFileText(P(absent)), "");
  }
  // Written by someone else, larger than one read, with a byte order mark.
  std::string text = "\xEF\xBB\xBF" + std::string(200000, 'a') + "\r\nlast";
  std::ofstream(P("big.txt"), std::ios::binary) << text;
  // The raw bytes keep the byte order mark: 3 + 200000 + 6 = 200009. The text and line readers
  // below drop those first three bytes.
  EXPECT_EQ(fm.ReadFileBytes(P("big.txt"))->size(), text.size());
  EXPECT_EQ(fm.ReadFileText(P("big.txt")), text.substr(3));
  EXPECT_EQ(*fm.ReadAllLines(P("big.txt")), (std::vector<std::string>{std::string(200000, 'a'), "last"}));
  std::ofstream(P("empty"));
  // An empty file gives an empty value rather than none, which is how a caller tells it from a
  // missing one.
  EXPECT_EQ(fm.ReadFileBytes(P("empty")), FileManager::Bytes{});
}

TEST_F(FileManagerTest, CopyMoveDelete) {
  auto& fm = FileManager::Instance();
  fm.SaveFile(P("src.txt"), "s");
  fm.SaveFile(P("blocker"), "file where a folder should be");
  // The copy needs a folder where a plain file stands, and that file gives way to it.
  fm.CopyFile(P("src.txt"), P("blocker/copy.txt"));
  EXPECT_EQ(fm.ReadFileText(P("blocker/copy.txt")), "s");
  fm.SaveFile(P("target.txt"), "old");
  fm.MoveFile(P("src.txt"), P("target.txt"));
  EXPECT_EQ(fm.ReadFileText(P("target.txt")), "s");
  EXPECT_FALSE(fm.IsFileExists(P("src.txt")));
  fs::create_directories(P("tree/a/b"));
  fs::create_directories(P("tree/c"));
  // Folders that hold nothing but empty folders count as empty, so the whole tree goes, its root
  // included.
  EXPECT_TRUE(fm.RemoveEmptyDirectory(P("tree")));
  EXPECT_FALSE(fs::exists(P("tree")));
  fs::create_directories(P("tree2/a/b"));
  fs::create_directories(P("tree2/c"));
  fm.SaveFile(P("tree2/a/b/keep.txt"), "k");
  // One kept file makes the result false, yet the empty branch c is still removed on the way:
  // false does not mean that nothing changed.
  EXPECT_FALSE(fm.RemoveEmptyDirectory(P("tree2")));
  EXPECT_TRUE(fs::exists(P("tree2/a/b/keep.txt")));
  EXPECT_FALSE(fs::exists(P("tree2/c")));
  // Clears out the contents, while the folder itself is there afterwards.
  fm.DeletDir(P("tree2"));
  EXPECT_TRUE(fs::is_directory(P("tree2")));
  EXPECT_TRUE(fs::is_empty(P("tree2")));
}

TEST_F(FileManagerTest, Listings) {
  auto& fm = FileManager::Instance();
  for (auto f : {"r/a.txt", "r/b.TXT", "r/c.json", "r/s/d.txt", "r/s/e.bin"}) fm.SaveFile(P(f), "x");
  // This listing stays in the folder itself and compares the extension by case, so b.TXT is left
  // out. GetAllFiles below goes into subfolders and ignores case, so it finds b.TXT and d.txt too.
  EXPECT_EQ(fm.GetSubFiles(P("r"), "txt"), (std::vector<std::string>{P("r/a.txt")}));
  // b.TXT counts as another extension here, which makes two files together with c.json.
  EXPECT_EQ(fm.GetSubFilesExcept(P("r"), "txt").size(), 2u);
  EXPECT_EQ(*fm.GetSubFolders(P("r")), (std::vector<std::string>{P("r/s")}));
  EXPECT_EQ(*fm.GetAllFiles(P("r"), "txt"), (std::vector<std::string>{P("r/a.txt"), P("r/b.TXT"), P("r/s/d.txt")}));
  EXPECT_EQ(fm.GetAllFiles(P("r"), "")->size(), 5u);
  EXPECT_FALSE(fm.GetAllFiles(P("missing"), "txt"));
  // The list is changed in place: its extensions come back in lower case, so a caller must pass
  // one it can afford to have altered.
  std::vector<std::string> exts = {"TXT", "Json"};
  EXPECT_EQ(fm.GetAllFilesExceptList(P("r"), exts), (std::vector<std::string>{P("r/s/e.bin")}));
  EXPECT_EQ(exts, (std::vector<std::string>{"txt", "json"}));
}

TEST_F(FileManagerTest, EncipheredFilesUseSettingsKeysAndDamageReadsEmpty) {
  auto& fm = FileManager::Instance();
  fm.SaveGameData(P("LevelManager"), "{\"level\":3}");
  EXPECT_NE(fm.ReadFileText(P("LevelManager")), "{\"level\":3}");
  EXPECT_EQ(fm.ReadGameData(P("LevelManager")), "{\"level\":3}");
  fm.SaveFileByEncrypt(P("list.txt"), "a|b", false);
  EXPECT_EQ(fm.ReadFilByEncrypt(P("list.txt")), "a|b");
  EXPECT_EQ(fm.DecryptString(*fm.ReadFileBytes(P("list.txt"))), "a|b");
  // The key is taken from the settings at each read, so changing it takes effect without a new
  // manager.
  FrameworkSettings::Instance().cipherKey8 = "otherkey";
  try {
    // With the wrong key, the read may either give other text or throw; both are accepted.
    EXPECT_NE(fm.ReadFilByEncrypt(P("list.txt")), "a|b");
  } catch (const CipherError&) {
  }
  // Damaged game data reads as an empty string instead of throwing, the same answer as for a
  // missing file, so a caller cannot tell the two apart.
  fm.SaveFileBytes(P("damaged"), {0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(fm.ReadGameData(P("damaged")), "");
  EXPECT_EQ(fm.ReadGameData(P("missing")), "");
}

// Reads through the helper see the newest save at once, in the order saved,
// and the file on disk catches up; the end of the game waits for it.
TEST_F(FileManagerTest, ReadsSeeTheNewestSaveAndTheEndDrainsTheWriter) {
  auto& fm = FileManager::Instance();
  const std::string path = P("burst/coins.txt");
  // There is no flush in the loop, so existence, text and size must all reflect a save that may
  // not have reached the disk yet.
  for (int i = 0; i < 200; ++i) {
    const std::string text = "{\"coins\":" + std::to_string(i) + "}";
    fm.SaveFile(path, text);
    ASSERT_TRUE(fm.IsFileExists(path));
    ASSERT_EQ(fm.ReadFileText(path), text);
    ASSERT_EQ(fm.GetFileSize(path), static_cast<int64_t>(text.size()));
  }
  fm.SaveFile(P("burst/other.txt"), "last");
  // No flush comes before this, so the direct reads below find the last saves only if the shutdown
  // waits for the writer.
  engine::Engine::Shutdown();
  EXPECT_EQ(Read(path), "{\"coins\":199}");
  EXPECT_EQ(Read(P("burst/other.txt")), "last");
  std::vector<std::string> names;
  // Listing the folder also shows that no temp or pending file outlives the shutdown.
  for (const auto& e : fs::directory_iterator(P("burst"))) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"coins.txt", "other.txt"}));
}

// A kill -9 at any moment after a save returned loses nothing: the next
// reader finds that save (or a later one), whole, for every file of a burst.
TEST_F(FileManagerTest, KilledDuringABurstOfSavesLosesNoSaveThatReturned) {
  // Saves alternate between the two files: odd numbers go to the second, even ones to the first.
  const std::string files[] = {P("k/LevelManager.txt"), P("k/CoinManager.txt")};
  // The padding changes the length from save to save, between 4000 and 4096 letters, so a file put
  // together from two saves would fail the parse or the exact comparison below.
  auto text = [](int i) { return "{\"n\":" + std::to_string(i) + ",\"pad\":\"" + std::string(4000 + i % 97, 'p') + "\"}"; };
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    int fd = -1;
    pid_t pid = SavingChild(&fd, [&](int i) { FileManager::Instance().SaveFile(files[i % 2], text(i)); });
    ASSERT_GE(pid, 0);
    int last = 0, got = 0;
    // The kill comes after 20, 57, 94, 131, 168 or 205 reported saves, to hit the writer at
    // different stages.
    const int killAfter = 20 + round * 37;
    while (got < killAfter && read(fd, &last, sizeof last) == sizeof last) ++got;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // Numbers already in the pipe when the child died still count as returned saves, so they are
    // read out up to end of file.
    for (int i; read(fd, &i, sizeof i) == sizeof i;) last = i;
    close(fd);
    // Each file needs at least one returned save: number 1 went to the second file and number 2 to
    // the first.
    ASSERT_GE(last, 2);
    // Drops what this process remembers about the files, so the reads below depend on what the
    // killed child left behind.
    FileManager::Reset();
    auto& fm = FileManager::Instance();
    for (int f = 0; f < 2; ++f) {
      // The newest save of this file that returned, or the one after it.
      const int want = (last % 2 == f) ? last : last - 1;
      const auto saved = nlohmann::json::parse(fm.ReadFileText(files[f]), nullptr, false);
      ASSERT_TRUE(saved.is_object()) << files[f];
      const int n = saved.value("n", -1);
      // If 57 was the last number read, the second file wants 57 and the first 56. Save 58 may
      // have been made without being reported, so the first file may also hold 58.
      EXPECT_TRUE(n == want || n == want + 2) << files[f] << ": " << n << ", last returned " << last;
      EXPECT_EQ(Read(files[f]), text(n)) << "the file on disk is finished by the read";
      EXPECT_FALSE(fs::exists(SaveWriter::PendingName(files[f])));
    }
  }
}

// A pending copy a power cut left cut or torn, or one of another file, is
// dropped and the old file kept; a whole one, left by a kill, is finished,
// where this run keeps them or beside the file.
TEST_F(FileManagerTest, PendingCopiesLeftByACrashAreFinishedOrDropped) {
  const std::string path = P("crash/UserData.txt");
  auto& fm = FileManager::Instance();
  fm.SaveFile(path, "old");
  fm.Flush();
  const std::string news = "new whole save";
  const auto record = SaveWriter::PendingRecord(path, news.data(), news.size());
  const std::string whole(record.begin(), record.end());
  // Whole in itself but made for a different path, so it must be refused on account of its name
  // and not of damage.
  const auto other = SaveWriter::PendingRecord(P("crash/Other.txt"), news.data(), news.size());

  struct Case {
    const char* what;
    std::string pending;
    const char* after;
  };
  std::string torn = whole;
  // Changes one bit and keeps the length, so only a check of the content can notice it.
  torn[2] ^= 0x20;
  const Case cases[] = {
      {"empty", "", "old"},
      {"cut short", whole.substr(0, whole.size() - 5), "old"},
      {"torn data", torn, "old"},
      {"no trailer", news, "old"},
      {"another file's", std::string(other.begin(), other.end()), "old"},
      {"whole", whole, "new whole save"},
  };
  for (const std::string& where : {SaveWriter::PendingName(path), path + ".pending.temp"})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at " + where);
      std::ofstream(path, std::ios::binary | std::ios::trunc) << "old";
      std::ofstream(where, std::ios::binary | std::ios::trunc) << c.pending;
      // The reset comes after the files are laid out, so the next manager meets them as it would
      // at a fresh start.
      FileManager::Reset();
      EXPECT_EQ(FileManager::Instance().ReadFileText(path), c.after);
      EXPECT_EQ(Read(path), c.after);
      EXPECT_FALSE(fs::exists(where));
    }
  // A file that only ever had a pending copy exists once looked for.
  const std::string fresh = P("crash/New.txt");
  const auto freshRecord = SaveWriter::PendingRecord(fresh, news.data(), news.size());
  std::ofstream(SaveWriter::PendingName(fresh), std::ios::binary) << std::string(freshRecord.begin(), freshRecord.end());
  FileManager::Reset();
  // Merely asking whether the file exists is enough to finish its pending copy, which is why the
  // direct read below finds it.
  EXPECT_TRUE(FileManager::Instance().IsFileExists(fresh));
  EXPECT_EQ(Read(fresh), "new whole save");
}

namespace {
// Runs body in a forked child and gives its exit code, or -1 when it has not
// ended within the bound (it is then killed): a hang fails instead of hanging.
int ChildExit(const std::function<int()>& body) {
  const pid_t pid = fork();
  // _exit keeps the child from returning into the test runner and from running the parent's static
  // destructors.
  if (pid == 0) _exit(body());
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // -2 stands for a child that ended by a signal and so has no exit code of its own.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}
}  // namespace

// A process forked while the writer thread runs (and has saves queued) gets a
// writer of its own: the child's saves land, its end does not wait for the
// parent's queue, and the parent's saves land as before.
TEST_F(FileManagerTest, AForkedChildSavesWithAWriterOfItsOwn) {
  const std::string parentFile = P("fork/parent.txt"), childFile = P("fork/child.txt");
  // Twenty saves of 1 MiB each give the parent's writer a queue to work through when the fork
  // happens.
  const std::string big(1 << 20, 'p');
  struct Case {
    const char* name;
    std::function<void(const std::string&, const std::string&)> save;
    std::function<void()> flush, end;
  };
  // Held by pointer so that a case can destroy it in the child. The fork copies the memory, so the
  // parent's writer stays alive for its own flush.
  auto writer = std::make_unique<SaveWriter>();
  const std::vector<Case> cases = {
      {"the writer itself",
       [&](const std::string& p, const std::string& t) { writer->Put(p, t.data(), t.size()); },
       [&] { writer->Flush(); }, [&] { writer.reset(); }},
      {"the file manager", [](const std::string& p, const std::string& t) { FileManager::Instance().SaveFile(p, t); },
       [] { FileManager::Instance().Flush(); }, [] { FileManager::Reset(); }},
  };
  for (const Case& c : cases) {
    fs::remove_all(P("fork"));
    fs::create_directories(P("fork"));
    for (int i = 0; i < 20; ++i) c.save(parentFile + std::to_string(i), big);  // the thread busy at the fork
    // A failed expectation in the child would not reach the parent's report, so the result travels
    // as the exit code: 0 when the save landed, 3 when it did not.
    const int code = ChildExit([&] {
      c.save(childFile, "child");
      c.flush();
      const bool landed = Read(childFile) == "child";
      c.end();
      return landed ? 0 : 3;
    });
    EXPECT_EQ(code, 0) << c.name << (code == -1 ? ": the child hung" : ": the child's save did not land");
    // The parent flushes only after the child has ended, so its queue must have survived both the
    // fork and the child's clean-up.
    c.flush();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Read(parentFile + std::to_string(i)).size(), big.size()) << c.name;
  }
}
