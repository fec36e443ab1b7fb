#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestManager.h"

// file:// reads come straight from the disk; these are the results, headers
// and errors the web library gave the same URLs, so callers see no change.
namespace {

namespace fs = std::filesystem;
using engine::WebRequest;
using engine::WebRequestManager;
using R = engine::WebRequestResult;
using engine::WebHeaders;

// One moment in two forms, seconds since the Unix epoch and an HTTP date. Files are stamped with
// the first so that Last-Modified can be compared with the second.
constexpr std::time_t kStamp = 1700000000;
constexpr const char* kStampText = "Tue, 14 Nov 2023 22:13:20 GMT";

// The header set a case expects: none after a failure, length, ranges and date for a file, the
// date alone for a folder.
enum class Headers { None, File, Folder };
// How the body is taken. The refusing sinks return false; the self-aborting one calls Abort from
// inside its own callback.
enum class Take { Body, ToFile, Sink, RefusingSink, ChunkSink, RefusingChunkSink, SelfAbortingSink };

// A copy of what the caller could observe, taken before the request inside Read is destroyed.
struct Seen {
  R result;
  long code;
  std::string error, body;
  std::uint64_t downloaded;
  WebHeaders headers;
  int sinkCalls = 0;
  // tempLeft tells whether the partial file, the target name plus ".download", is still there.
  bool fileLeft = false, tempLeft = false, doneInOnePoll = false;
};

class FileUrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    dir_ = fs::path(tmp ? tmp : "/tmp") / "net" / "file urls";  // a blank, as a user folder may have
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "sub");
    std::ofstream(dir_ / "list.txt") << "a|b|c";
    std::ofstream(dir_ / "my file.txt") << "blank";
    std::ofstream(dir_ / "empty.txt");
    std::ofstream(dir_ / "big.bin") << std::string(600 * 1024, 'b');
    // The streams above are temporaries, closed at the end of their statements, so the contents
    // are written before the times are set. A later write would move the time again.
    for (const char* name : {"list.txt", "my file.txt", "empty.txt", "big.bin", "sub"}) Stamp(dir_ / name);
  }
  // The manager is shared by the whole process, so a request left over from one test would
  // otherwise run on into the next.
  void TearDown() override { WebRequestManager::Instance().AbortAll(); }

  static void Stamp(const fs::path& p) {
    // The access time comes first and the modification time second; Last-Modified depends on the
    // second.
    const timespec times[2] = {{kStamp, 0}, {kStamp, 0}};
    ::utimensat(AT_FDCWD, p.c_str(), times, 0);
  }

  // "{dir}" in url stands for the scratch folder.
  std::string Url(std::string url) const {
    if (auto at = url.find("{dir}"); at != std::string::npos) url.replace(at, 5, dir_.string());
    return url;
  }

  // Runs one request to its end. The sinks capture locals by reference; req is declared after them
  // and so is destroyed first.
  Seen Read(const std::string& url, Take take = Take::Body, const char* method = WebRequest::kGet) {
    const fs::path target = dir_ / "out" / "got.bin";
    // The "out" folder is removed and not made again, so a download to a file has to create it.
    fs::remove_all(dir_ / "out");
    Seen s{};
    std::string sunk;
    WebRequest req(Url(url), method);
    if (std::string(method) == WebRequest::kPost) req.SetUploadData("posted");
    if (take == Take::ToFile) req.SetDownloadFile(target.string());
    if (take == Take::Sink || take == Take::RefusingSink || take == Take::SelfAbortingSink)
      req.SetBodySink([&](const char* data, std::size_t n) {
        sunk.append(data, n);
        ++s.sinkCalls;
        // The sink still returns true after this, so the failure comes from the abort and not from
        // a refusal.
        if (take == Take::SelfAbortingSink) req.Abort();
        return take != Take::RefusingSink;
      });
    if (take == Take::ChunkSink || take == Take::RefusingChunkSink)
      req.SetBodyChunkSink([&](std::vector<std::uint8_t>&& chunk) {
        sunk.append(chunk.begin(), chunk.end());
        ++s.sinkCalls;
        return take == Take::ChunkSink;
      });
    req.SendWebRequest();
    WebRequestManager::Instance().Poll();
    // Recorded before the loop below, which gives a slower request up to 100 waits of 10 ms so
    // that the other fields are filled even when this one is false.
    s.doneInOnePoll = req.IsDone();
    for (int i = 0; i < 100 && !req.IsDone(); ++i) WebRequestManager::Instance().WaitAndPoll(10);
    s.result = req.Result();
    s.code = req.ResponseCode();
    s.error = req.Error();
    s.downloaded = req.DownloadedBytes();
    s.headers = req.GetResponseHeaders();
    s.fileLeft = fs::exists(target);
    s.tempLeft = fs::exists(target.string() + ".download");
    if (take == Take::ToFile) {
      // If the target does not exist, the stream yields nothing and the body stays empty.
      std::ifstream in(target, std::ios::binary);
      s.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
      s.body = take == Take::Body ? req.DownloadText() : sunk;
    }
    return s;
  }

  // The length matters for files only; a folder's answer carries no Content-Length.
  static WebHeaders Expected(Headers kind, std::size_t length) {
    WebHeaders h;
    if (kind == Headers::None) return h;
    if (kind == Headers::File) {
      h["Content-Length"] = std::to_string(length);
      h["Accept-ranges"] = "bytes";
    }
    h["Last-Modified"] = kStampText;
    return h;
  }

  fs::path dir_;
};

constexpr const char* kCannotRead = "Cannot connect to destination host";

TEST_F(FileUrlTest, UrlsReadAsTheyDidThroughTheWebLibrary) {
  // Escapes are decoded, and a query or fragment is cut off. Dot segments are resolved in the
  // text, before the disk is asked: "nosuch/../list.txt" reads although nosuch does not exist.
  // "%zz" is no valid escape and ends as a file not found, while "%00" makes the URL malformed.
  // POST and DELETE read like GET; HEAD gives the headers without the body.
  struct Case {
    const char* url;
    R result;
    const char* error;
    const char* body;
    Headers headers;
    std::size_t length = 0;  // the Content-Length given
    const char* method = WebRequest::kGet;
  } cases[] = {
      {"file://{dir}/list.txt", R::Success, "", "a|b|c", Headers::File, 5},
      {"file://{dir}/my file.txt", R::Success, "", "blank", Headers::File, 5},
      {"file://{dir}/my%20file.txt", R::Success, "", "blank", Headers::File, 5},
      {"file://{dir}%2Flist.txt", R::Success, "", "a|b|c", Headers::File, 5},
      {"file://localhost{dir}/list.txt", R::Success, "", "a|b|c", Headers::File, 5},
      {"file://LocalHost{dir}/list.txt", R::Success, "", "a|b|c", Headers::File, 5},
      {"file://127.0.0.1{dir}/list.txt", R::Success, "", "a|b|c", Headers::File, 5},
      {"FILE://{dir}/list.txt", R::Success, "", "a|b|c", Headers::File, 5},
      {"file://{dir}/list.txt?v=2#top", R::Success, "", "a|b|c", Headers::File, 5},
      {"file://{dir}/list.txt#top?v=2", R::Success, "", "a|b|c", Headers::File, 5},
      {"file://{dir}/nosuch/../list.txt", R::Success, "", "a|b|c", Headers::File, 5},
      {"file://{dir}/sub/%2e%2E/./list.txt", R::Success, "", "a|b|c", Headers::File, 5},
      {"file:///../../..{dir}/list.txt", R::Success, "", "a|b|c", Headers::File, 5},
      {"file:////{dir}//list.txt", R::Success, "", "a|b|c", Headers::File, 5},
      {"file://{dir}/empty.txt", R::Success, "", "", Headers::File, 0},
      {"file://{dir}/sub", R::Success, "", "", Headers::Folder},
      {"file://{dir}/sub/list.txt/..", R::Success, "", "", Headers::Folder},
      {"file://{dir}/list.txt", R::Success, "", "", Headers::File, 5, WebRequest::kHead},
      {"file://{dir}/sub", R::Success, "", "", Headers::Folder, 0, WebRequest::kHead},
      {"file://{dir}/list.txt", R::Success, "", "a|b|c", Headers::File, 5, WebRequest::kPost},
      {"file://{dir}/list.txt", R::Success, "", "a|b|c", Headers::File, 5, WebRequest::kDelete},
      {"file://{dir}/none.txt", R::ConnectionError, kCannotRead, "", Headers::None},
      {"file://{dir}/none.txt", R::ConnectionError, kCannotRead, "", Headers::None, 0, WebRequest::kHead},
      {"file://{dir}/list%zz.txt", R::ConnectionError, kCannotRead, "", Headers::None},
      {"file://{dir}/list.txt;type=a", R::ConnectionError, kCannotRead, "", Headers::None},
      {"file://example.com{dir}/list.txt", R::ConnectionError, "Malformed URL", "", Headers::None},
      {"file://localhost:80{dir}/list.txt", R::ConnectionError, "Malformed URL", "", Headers::None},
      {"file://me@localhost{dir}/list.txt", R::ConnectionError, "Malformed URL", "", Headers::None},
      {"file://localhost", R::ConnectionError, "Malformed URL", "", Headers::None},
      {"file://list.txt", R::ConnectionError, "Malformed URL", "", Headers::None},
      {"file://", R::ConnectionError, "Malformed URL", "", Headers::None},
      {"file://{dir}/list%00.txt", R::ConnectionError, "Malformed URL", "", Headers::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.url);
    const Seen s = Read(c.url, Take::Body, c.method);
    EXPECT_TRUE(s.doneInOnePoll);
    EXPECT_EQ(s.result, c.result);
    // A local read has no HTTP status of its own: success reports 200, failure 0.
    EXPECT_EQ(s.code, c.result == R::Success ? 200 : 0);
    EXPECT_EQ(s.error, c.error);
    EXPECT_EQ(s.body, c.body);
    // Counts delivered bytes, so HEAD on list.txt gives 0 although its Content-Length says 5.
    EXPECT_EQ(s.downloaded, s.body.size());
    EXPECT_EQ(s.headers, Expected(c.headers, c.length));
  }
}

TEST_F(FileUrlTest, DownloadFilesAndSinksTakeTheBodyAsTheyDid) {
  const std::string big(600 * 1024, 'b');
  // A folder downloads as an empty file, and a missing source leaves no file at all. An empty body
  // never reaches a sink, so even a refusing sink ends in success with 0 calls.
  struct Case {
    const char* name;
    Take take;
    R result;
    const char* error;
    std::string body;  // in the file or through the sink
    int sinkCalls;
    bool fileLeft = false;
  } cases[] = {
      {"list.txt", Take::ToFile, R::Success, "", "a|b|c", 0, true},
      {"empty.txt", Take::ToFile, R::Success, "", "", 0, true},
      {"sub", Take::ToFile, R::Success, "", "", 0, true},
      {"none.txt", Take::ToFile, R::ConnectionError, kCannotRead, "", 0},
      {"big.bin", Take::Sink, R::Success, "", big, 1},  // one chunk, whole
      {"empty.txt", Take::Sink, R::Success, "", "", 0},
      {"list.txt", Take::ChunkSink, R::Success, "", "a|b|c", 1},
      {"list.txt", Take::RefusingSink, R::DataProcessingError, "Failed to write the downloaded data", "a|b|c", 1},
      {"list.txt", Take::RefusingChunkSink, R::DataProcessingError, "Failed to write the downloaded data", "a|b|c", 1},
      {"empty.txt", Take::RefusingSink, R::Success, "", "", 0},
      {"list.txt", Take::SelfAbortingSink, R::ConnectionError, "Request aborted", "a|b|c", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " take " + std::to_string(static_cast<int>(c.take)));
    const Seen s = Read(std::string("file://{dir}/") + c.name, c.take);
    EXPECT_EQ(s.result, c.result);
    EXPECT_EQ(s.code, c.result == R::Success ? 200 : 0);
    EXPECT_EQ(s.error, c.error);
    EXPECT_EQ(s.body, c.body);
    EXPECT_EQ(s.sinkCalls, c.sinkCalls);
    // Bytes handed to a sink count even if it refuses them: 5 for "a|b|c".
    EXPECT_EQ(s.downloaded, c.body.size());
    EXPECT_EQ(s.fileLeft, c.fileLeft);
    EXPECT_FALSE(s.tempLeft);
  }
}

TEST_F(FileUrlTest, AReadThatFailsHalfWayFailsInsteadOfPassingAsShort) {
  // Reading this file fails with an I/O error at its start.
  const Seen s = Read("file:///proc/self/mem");
  // The file opens and only the read fails, hence an error text other than the one for a missing
  // file. Success with an empty body would hide the loss.
  EXPECT_EQ(s.result, R::ConnectionError);
  EXPECT_EQ(s.error, "Failed to receive data");
  EXPECT_EQ(s.body, "");
  // A file whose size says 0 still reads to its end.
  EXPECT_NE(Read("file:///proc/self/status").body.find("Name:"), std::string::npos);
}

TEST_F(FileUrlTest, AnAbortedOrDisposedReadEndsAtOnceAndCallsNothingLater) {
  const fs::path target = dir_ / "out" / "got.bin";
  auto aborted = WebRequest::Get(Url("file://{dir}/list.txt"));
  aborted->SetDownloadFile(target.string());
  auto op = aborted->SendWebRequest();
  // No poll comes between sending and aborting, so the operation has to be completed by Abort
  // itself.
  aborted->Abort();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(aborted->Result(), R::ConnectionError);
  EXPECT_EQ(aborted->Error(), "Request aborted");
  EXPECT_FALSE(fs::exists(target.string() + ".download"));

  bool called = false;
  auto disposed = WebRequest::Get(Url("file://{dir}/list.txt"));
  // The assignment also serves as the return value, true, so the sink would accept the data.
  disposed->SetBodySink([&](const char*, std::size_t) { return called = true; });
  auto disposedOp = disposed->SendWebRequest();
  // The operation is held separately and outlives the request, whose destruction must complete it.
  disposed.reset();
  EXPECT_TRUE(disposedOp->IsDone());
  // Gives a leftover delivery the chance to reach the sink of the destroyed request.
  WebRequestManager::Instance().Poll();
  EXPECT_FALSE(called);
  EXPECT_EQ(aborted->DownloadText(), "");
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(WebRequestManager::Instance().ActiveCount(), 0u);
}

}  // namespace
