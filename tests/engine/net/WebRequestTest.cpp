/*
 * Runs web requests against a server on the loopback address and checks results, error texts,
 * callbacks and files on disk. Requests are sent first and then make progress as the tests poll
 * the shared manager, directly or through the frame loop. The later fixtures build on the first
 * one to cover the byte budget of a poll, callbacks on the main thread, shutdown, forked children
 * and a web library that cannot be loaded. Waiting loops carry a time limit, so a stuck transfer
 * fails a test instead of hanging it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/net/CurlApi.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestManager.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using engine::WebRequest;
using engine::WebRequestManager;
using engine::WebRequestResult;

// Drives the manager until the request is done, waiting on loopback I/O only.
bool Pump(const WebRequest& req, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  // The steady clock keeps the limit right when the system time is changed.
  auto end = std::chrono::steady_clock::now() + limit;
  while (!req.IsDone() && std::chrono::steady_clock::now() < end) WebRequestManager::Instance().WaitAndPoll(10);
  // False means that the limit ran out, which is why callers wrap this in ASSERT_TRUE before they
  // read any result.
  return req.IsDone();
}


// A forked child's exit code tells what went wrong in it; 0 is all well.
void ExpectCleanExit(pid_t child) {
  // A child killed by a signal has no exit code, so WIFEXITED is checked before the code is read.
  // A failed ASSERT leaves only this helper, not the calling test.
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Empties the folder before use, so leftovers of an earlier run cannot satisfy a check. Tests need
// different names, or one would wipe the other's files.
fs::path Scratch(const std::string& name) {
  const char* tmp = std::getenv("TOLVANE_TEST_TMP");
  fs::path dir = fs::path(tmp ? tmp : "/tmp") / "net" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The routes are set up before the server starts and run on the server's side, apart from the
// thread that polls the requests.
class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& r = server_.Routes();
    r.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Custom-Thing", "yes");
      res.set_content("hello world", "text/plain");
    });
    r.Get("/echo-header", [](const httplib::Request& req, httplib::Response& res) {
      // Answers with the token and a 1 or 0 for whether a header named Evil arrived, so a header
      // smuggled in through a line break would show.
      res.set_content(req.get_header_value("X-Token") + "|" + std::to_string(req.has_header("Evil")), "text/plain");
    });
    r.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    r.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      // The number in the path becomes the status: "/status/404" answers 404 with a body.
      res.status = std::stoi(req.matches[1]);
      res.set_content("error body", "text/plain");
    });
    r.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // The nap ends early once the server is stopping, so a test that drops this request does not
      // wait the full 1.5 seconds.
      server_.Nap(std::chrono::milliseconds(1500));
      res.set_content("late", "text/plain");
    });
    r.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Hop", "first");
      res.set_redirect("/hello");
    });
    r.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // A web address that points at a local file, for checking that a redirect cannot reach the
    // disk.
    r.Get("/to-disk", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    r.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(256 * 1024, 'x'), "application/octet-stream");
    });
    r.Get("/halves", [this](const httplib::Request&, httplib::Response& res) {
      // Declares 2000 bytes and sends them in two calls. Offset 0 answers at once and offset 1000
      // naps 300 ms first, which leaves tests a window in which exactly half the body has arrived.
      res.set_content_provider(2000, "application/octet-stream",
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset > 0) server_.Nap(std::chrono::milliseconds(300));
                                 sink.write(std::string(1000, 'h').data(), 1000);
                                 return true;
                               });
    });
    server_.Start();
  }
  // Runs before server_ is destroyed, so the client's transfers are ended before the server stops.
  void TearDown() override { WebRequestManager::Instance().AbortAll(); }

  nettest::LoopbackServer server_;
};

TEST_F(WebRequestTest, GetReadsBodyCodeAndHeadersWithoutRegardToCase) {
  auto req = WebRequest::Get(server_.Url("/hello"));
  auto op = req->SendWebRequest();
  // Sending only starts the request; its state changes when the manager is polled.
  EXPECT_FALSE(req->IsDone());
  EXPECT_EQ(req->Result(), WebRequestResult::InProgress);
  ASSERT_TRUE(Pump(*req));
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(req->Result(), WebRequestResult::Success);
  EXPECT_EQ(req->Error(), "");
  EXPECT_EQ(req->ResponseCode(), 200);
  EXPECT_EQ(req->DownloadText(), "hello world");
  EXPECT_EQ(req->DownloadedBytes(), 11u);
  EXPECT_FLOAT_EQ(req->DownloadProgress(), 1.0f);
  EXPECT_EQ(req->GetResponseHeader("x-custom-thing"), "yes");
  EXPECT_EQ(req->GetResponseHeader("CONTENT-TYPE"), "text/plain");
  EXPECT_EQ(req->GetResponseHeaders().count("Content-Length"), 1u);
  EXPECT_EQ(req->GetResponseHeader("Missing"), "");
}

TEST_F(WebRequestTest, RequestHeadersAreSentAndLineBreaksAreRefused) {
  auto req = WebRequest::Get(server_.Url("/echo-header"));
  req->SetRequestHeader("X-Token", "abc");
  req->SetRequestHeader("x-token", "def");  // same header, replaced
  // A refused header is not stored at all, so reading it back gives an empty string.
  req->SetRequestHeader("X-Bad", "a\r\nEvil: 1");
  req->SetRequestHeader("Bad Name", "v");
  EXPECT_EQ(req->GetRequestHeader("X-TOKEN"), "def");
  EXPECT_EQ(req->GetRequestHeader("X-Bad"), "");
  req->SendWebRequest();
  ASSERT_TRUE(Pump(*req));
  // The second token value replaced the first, and the 0 shows that no Evil header came through.
  EXPECT_EQ(req->DownloadText(), "def|0");
}

TEST_F(WebRequestTest, PostSendsBodyAndContentType) {
  // An empty content type falls back to the form type. The last case sends 100000 bytes to check
  // that a large body arrives whole.
  struct Case {
    std::string contentType, body, expected;
  } cases[] = {
      {"application/json", R"({"a":1})", R"(application/json|{"a":1})"},
      {"", "k=v", "application/x-www-form-urlencoded|k=v"},
      {"application/json", std::string(100000, 'b'), "application/json|" + std::string(100000, 'b')},
  };
  for (auto& c : cases) {
    auto req = WebRequest::Post(server_.Url("/echo"), c.body, c.contentType);
    req->SendWebRequest();
    ASSERT_TRUE(Pump(*req));
    EXPECT_EQ(req->Result(), WebRequestResult::Success);
    EXPECT_EQ(req->DownloadText(), c.expected);
    // The upload count covers the body alone, not the headers.
    EXPECT_EQ(req->UploadedBytes(), c.body.size());
    EXPECT_FLOAT_EQ(req->UploadProgress(), 1.0f);
  }
}

TEST_F(WebRequestTest, HttpErrorStatusIsAProtocolErrorWithTheBodyKept) {
  struct Case {
    int code;
    std::string error;
  } cases[] = {
      {404, "HTTP/1.1 404 Not Found"},
      {500, "HTTP/1.1 500 Internal Server Error"},
      {403, "HTTP/1.1 403 Forbidden"},
  };
  for (auto& c : cases) {
    auto req = WebRequest::Get(server_.Url("/status/" + std::to_string(c.code)));
    req->SendWebRequest();
    ASSERT_TRUE(Pump(*req));
    EXPECT_EQ(req->Result(), WebRequestResult::ProtocolError) << c.code;
    EXPECT_EQ(req->ResponseCode(), c.code);
    EXPECT_EQ(req->Error(), c.error);
    // The server's explanation stays readable although the request counts as failed.
    EXPECT_EQ(req->DownloadText(), "error body");
  }
  // A 2xx other than 200 is still a success.
  auto ok = WebRequest::Get(server_.Url("/status/204"));
  ok->SendWebRequest();
  ASSERT_TRUE(Pump(*ok));
  EXPECT_EQ(ok->Result(), WebRequestResult::Success);
  EXPECT_EQ(ok->ResponseCode(), 204);
}

TEST_F(WebRequestTest, TimeoutAndRefusedConnectionAreConnectionErrors) {
  auto slow = WebRequest::Get(server_.Url("/slow"));
  // 150 ms is far below the route's 1500 ms nap, so the timeout comes first.
  slow->SetTimeoutMilliseconds(150);
  slow->SendWebRequest();

  // The second request runs alongside the first, so a refusal and a timeout are handled by the
  // same polls.
  auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(nettest::LoopbackServer::ClosedPort()) + "/");
  refused->SendWebRequest();

  ASSERT_TRUE(Pump(*slow));
  ASSERT_TRUE(Pump(*refused));
  EXPECT_EQ(slow->Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(slow->Error(), "Request timeout");
  EXPECT_EQ(refused->Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(refused->Error(), "Cannot connect to destination host");
  // No response came, so there is no status to report.
  EXPECT_EQ(refused->ResponseCode(), 0);
}

TEST_F(WebRequestTest, RedirectsAreFollowedWithinTheLimitAndNeverToTheDisk) {
  auto req = WebRequest::Get(server_.Url("/redirect"));
  req->SendWebRequest();
  ASSERT_TRUE(Pump(*req));
  EXPECT_EQ(req->Result(), WebRequestResult::Success);
  EXPECT_EQ(req->DownloadText(), "hello world");
  EXPECT_EQ(req->GetResponseHeader("X-Hop"), "");  // only the final response's headers
  EXPECT_EQ(req->GetResponseHeader("X-Custom-Thing"), "yes");

  auto loop = WebRequest::Get(server_.Url("/loop"));
  // The route redirects to itself without end, so any limit is reached; a small one keeps the test
  // short.
  loop->SetRedirectLimit(3);
  loop->SendWebRequest();
  ASSERT_TRUE(Pump(*loop));
  EXPECT_EQ(loop->Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(loop->Error(), "Redirect limit exceeded");

  // The same scheme is accepted when the caller asks for it directly; it is refused only as the
  // target of a redirect from the web.
  auto disk = WebRequest::Get(server_.Url("/to-disk"));
  disk->SendWebRequest();
  ASSERT_TRUE(Pump(*disk));
  EXPECT_EQ(disk->Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(disk->Error(), "Unsupported protocol");
  EXPECT_EQ(disk->DownloadText(), "");
}

TEST_F(WebRequestTest, AbortAndDestroyEndTheTransferAndCompleteTheOperation) {
  auto req = WebRequest::Get(server_.Url("/slow"));
  auto op = req->SendWebRequest();
  int completions = 0;
  op->OnCompleted([&](engine::AsyncOperation&) { ++completions; });
  // One poll lets the transfer get under way, so the abort hits a request that is already running.
  WebRequestManager::Instance().Poll();
  req->Abort();
  // Abort completes the request and its operation before it returns; no poll is needed in between.
  EXPECT_TRUE(req->IsDone());
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(req->Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(req->Error(), "Request aborted");
  // Aborting a finished request does nothing, so the completion callback must not run a second
  // time.
  req->Abort();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(WebRequestManager::Instance().ActiveCount(), 0u);

  auto gone = WebRequest::Get(server_.Url("/slow"));
  auto goneOp = gone->SendWebRequest();
  // Destroying a running request counts as an abort: it leaves the active list, and the operation,
  // which the caller still holds, is completed.
  gone.reset();
  EXPECT_TRUE(goneOp->IsDone());
  EXPECT_EQ(WebRequestManager::Instance().ActiveCount(), 0u);

  // Aborted before sending: the send completes at once.
  auto early = WebRequest::Get(server_.Url("/hello"));
  early->Abort();
  // The earlier abort is remembered, so sending returns an operation that is already done.
  EXPECT_TRUE(early->SendWebRequest()->IsDone());
  EXPECT_EQ(early->Error(), "Request aborted");
}

TEST_F(WebRequestTest, ACompletionCallbackMayDestroyAnotherRunningRequestOrStartANewOne) {
  auto a = WebRequest::Get(server_.Url("/hello"));
  auto b = WebRequest::Get(server_.Url("/slow"));
  std::unique_ptr<WebRequest> c;
  auto bOp = b->SendWebRequest();
  // The callback runs while the manager is handing out results. Removing one request and adding
  // another at that point must not upset the requests still being handled.
  a->SendWebRequest()->OnCompleted([&](engine::AsyncOperation&) {
    b.reset();
    c = WebRequest::Get(server_.Url("/hello"));
    c->SendWebRequest();
  });
  ASSERT_TRUE(Pump(*a));
  // b was still waiting for the slow route, so only its destruction can have completed this
  // operation.
  EXPECT_TRUE(bOp->IsDone());
  ASSERT_TRUE(c);
  ASSERT_TRUE(Pump(*c));
  EXPECT_EQ(c->DownloadText(), "hello world");
}

TEST_F(WebRequestTest, DownloadToFileReplacesTheFileOnlyOnSuccess) {
  fs::path dir = Scratch("to-file");
  // The "sub" folder does not exist yet; the download has to create it.
  fs::path target = dir / "sub" / "big.bin";

  auto req = WebRequest::Get(server_.Url("/big"));
  req->SetDownloadFile(target.string());
  req->SendWebRequest();
  ASSERT_TRUE(Pump(*req));
  EXPECT_EQ(req->Result(), WebRequestResult::Success);
  EXPECT_EQ(fs::file_size(target), 256u * 1024u);
  EXPECT_EQ(req->DownloadedBytes(), 256u * 1024u);
  // With a download file set, the body goes to disk and is not kept in memory as well.
  EXPECT_TRUE(req->DownloadData().empty());

  // This answer has a body too, the 10 bytes of "error body". Had it been moved into place, the
  // size check below would see 10 instead of 262144.
  auto failed = WebRequest::Get(server_.Url("/status/404"));
  failed->SetDownloadFile(target.string());
  failed->SendWebRequest();
  ASSERT_TRUE(Pump(*failed));
  EXPECT_EQ(failed->Result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(fs::file_size(target), 256u * 1024u);

  auto aborted = WebRequest::Get(server_.Url("/slow"));
  aborted->SetDownloadFile(target.string());
  aborted->SendWebRequest();
  aborted->Abort();
  EXPECT_EQ(fs::file_size(target), 256u * 1024u);
  // A single entry means that neither the failed nor the aborted request left a partial file
  // beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "sub"), fs::directory_iterator()), 1);
}

TEST_F(WebRequestTest, FileUrlsReadLocalFiles) {
  fs::path dir = Scratch("file url");  // a blank in the path, as a user folder may have
  std::ofstream(dir / "list.txt") << "a|b|c";

  // The path is put in unescaped, as callers are expected to be able to do.
  auto req = WebRequest::Get("file://" + (dir / "list.txt").string());
  req->SendWebRequest();
  ASSERT_TRUE(Pump(*req));
  EXPECT_EQ(req->Result(), WebRequestResult::Success);
  EXPECT_EQ(req->ResponseCode(), 200);
  EXPECT_EQ(req->DownloadText(), "a|b|c");

  auto missing = WebRequest::Get("file://" + (dir / "none.txt").string());
  missing->SendWebRequest();
  ASSERT_TRUE(Pump(*missing));
  EXPECT_EQ(missing->Result(), WebRequestResult::ConnectionError);
  // A missing file gets the same text as a refused connection.
  EXPECT_EQ(missing->Error(), "Cannot connect to destination host");
}

TEST_F(WebRequestTest, ProgressShowsAPartlyReceivedBody) {
  auto req = WebRequest::Get(server_.Url("/halves"));
  auto op = req->SendWebRequest();
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Stops as soon as the first half is in, while the server naps before sending the second.
  while (req->DownloadedBytes() < 1000 && std::chrono::steady_clock::now() < end)
    WebRequestManager::Instance().WaitAndPoll(10);
  // The two checks below hold only while the transfer is unfinished, so a request that is already
  // done ends the test here.
  ASSERT_FALSE(req->IsDone());
  // 1000 of the 2000 announced bytes give 0.5, and the operation reports the same share.
  EXPECT_FLOAT_EQ(req->DownloadProgress(), 0.5f);
  EXPECT_FLOAT_EQ(op->Progress(), 0.5f);
  ASSERT_TRUE(Pump(*req));
  EXPECT_EQ(req->DownloadedBytes(), 2000u);
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
}

TEST_F(WebRequestTest, TheFrameLoopPollsRequestsInEarlyUpdate) {
  auto req = WebRequest::Get(server_.Url("/hello"));
  req->SendWebRequest();
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!req->IsDone() && std::chrono::steady_clock::now() < end) {
    // The manager is not polled here, so the request can finish only if this phase of the frame
    // loop does it.
    engine::FrameLoop::Instance().RunPhase(engine::FramePhase::EarlyUpdate);
    // Keeps the loop from spinning while the server answers.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(req->DownloadText(), "hello world");
}

TEST(WebRequestErrors, CurlFailuresMapToTheEngineTexts) {
  // Of these codes only a write error is a data processing error; the others count as connection
  // errors. A code without a text of its own, here out of memory, gives "Unknown Error".
  struct Case {
    CURLcode code;
    WebRequestResult result;
    const char* text;
  } cases[] = {
      {CURLE_COULDNT_RESOLVE_HOST, WebRequestResult::ConnectionError, "Cannot resolve destination host"},
      {CURLE_COULDNT_CONNECT, WebRequestResult::ConnectionError, "Cannot connect to destination host"},
      {CURLE_OPERATION_TIMEDOUT, WebRequestResult::ConnectionError, "Request timeout"},
      {CURLE_PEER_FAILED_VERIFICATION, WebRequestResult::ConnectionError, "SSL CA certificate error"},
      {CURLE_WRITE_ERROR, WebRequestResult::DataProcessingError, "Failed to write the downloaded data"},
      {CURLE_OUT_OF_MEMORY, WebRequestResult::ConnectionError, "Unknown Error"},
  };
  for (auto& c : cases) {
    auto [result, text] = WebRequestManager::MapCurlError(c.code);
    EXPECT_EQ(result, c.result) << c.text;
    EXPECT_EQ(text, c.text);
  }
}

TEST(WebRequestErrors, SettingsAfterSendingAreIgnored) {
  auto req = WebRequest::Get("file:///nonexistent/x");
  req->SendWebRequest();
  req->SetTimeout(7);
  req->SetRequestHeader("X-Late", "1");
  // The timeout keeps the 0 it had before sending; the 7 came too late.
  EXPECT_EQ(req->Timeout(), 0);
  EXPECT_EQ(req->GetRequestHeader("X-Late"), "");
  // Sending again does not start a second transfer but returns the operation of the first.
  EXPECT_EQ(req->SendWebRequest(), req->SendWebRequest());
}

}  // namespace

namespace {

// Adds the budget cleanup to the server fixture, so its tests may set any budget.
class WebRequestBudgetTest : public WebRequestTest {
 protected:
  void TearDown() override {
    // The budget belongs to the shared manager, which outlives the fixture, so it is set back to 0
    // for the tests that follow.
    WebRequestManager::Instance().SetPollByteBudget(0);
    WebRequestTest::TearDown();
  }
};

TEST_F(WebRequestBudgetTest, APollTakesInNoMoreThanItsBudgetAndTheBodiesStayWhole) {
  // 32 KiB against two bodies of 256 KiB each, so the 512 KiB have to be spread over many polls.
  constexpr std::size_t kBudget = 32 * 1024;
  WebRequestManager::Instance().SetPollByteBudget(kBudget);
  auto a = WebRequest::Get(server_.Url("/big"));
  auto b = WebRequest::Get(server_.Url("/big"));
  std::string streamed;
  // One request streams and the other keeps its body in memory, so the budget is checked for both
  // ways at once.
  b->SetBodySink([&](const char* data, std::size_t n) {
    streamed.append(data, n);
    return true;
  });
  a->SendWebRequest();
  b->SendWebRequest();
  std::uint64_t before = 0;
  std::uint64_t most = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!(a->IsDone() && b->IsDone()) && std::chrono::steady_clock::now() < end) {
    WebRequestManager::Instance().WaitAndPoll(5);
    // Adds up both requests because the budget is for the whole poll, not for each request. The
    // largest growth between two rounds is kept in most.
    const std::uint64_t now = a->DownloadedBytes() + b->DownloadedBytes();
    most = std::max(most, now - before);
    before = now;
  }
  ASSERT_TRUE(a->IsDone() && b->IsDone());
  EXPECT_EQ(a->Result(), WebRequestResult::Success);
  EXPECT_EQ(a->DownloadText(), std::string(256 * 1024, 'x'));
  // Chunks held back by the budget must be delivered later, without loss or repetition.
  EXPECT_EQ(streamed, std::string(256 * 1024, 'x'));
  // The first chunk of a poll always goes in, so one chunk may pass the budget.
  EXPECT_LE(most, kBudget + CURL_MAX_WRITE_SIZE);
}

TEST_F(WebRequestBudgetTest, ALocalFileLargerThanTheBudgetStillReadsWhole) {
  // A file:// read cannot wait for the next poll: it is never held back.
  WebRequestManager::Instance().SetPollByteBudget(32 * 1024);
  fs::path dir = Scratch("budget file");
  // 600 KiB is almost 19 times the budget, so a budget applied to local files would show as a
  // short or stalled read.
  const std::string bytes(600 * 1024, 'f');
  std::ofstream(dir / "big.bin", std::ios::binary) << bytes;
  auto web = WebRequest::Get(server_.Url("/big"));
  auto local = WebRequest::Get("file://" + (dir / "big.bin").string());
  web->SendWebRequest();
  local->SendWebRequest();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!(web->IsDone() && local->IsDone()) && std::chrono::steady_clock::now() < end)
    WebRequestManager::Instance().WaitAndPoll(5);
  ASSERT_TRUE(local->IsDone());
  EXPECT_EQ(local->Result(), WebRequestResult::Success) << local->Error();
  EXPECT_EQ(local->DownloadData().size(), bytes.size());
  // The web request shares its polls with the large local read and still has to finish.
  EXPECT_EQ(web->Result(), WebRequestResult::Success);
}

}  // namespace

namespace {

// The transfers run on a thread of their own; what reaches the caller must
// come on the main thread, in order, and never after an abort.
class WebRequestThreadTest : public WebRequestTest {
 protected:
  // Polls for the whole time even when no request is active, so that anything delivered too late
  // has a chance to show up.
  static void PumpFor(std::chrono::milliseconds total) {
    const auto end = std::chrono::steady_clock::now() + total;
    while (std::chrono::steady_clock::now() < end) WebRequestManager::Instance().WaitAndPoll(10);
  }
};

TEST_F(WebRequestThreadTest, AnAbortMidTransferEndsItAtOnceAndNothingIsCalledAfter) {
  // Three ways to end a transfer: from outside, by destroying the request, and from within its own
  // sink.
  enum class Way { Abort, Destroy, AbortInItsSink };
  for (Way way : {Way::Abort, Way::Destroy, Way::AbortInItsSink}) {
    auto req = WebRequest::Get(server_.Url("/halves"));
    std::size_t streamed = 0;
    bool stopNow = false;
    // A plain pointer for use in the callbacks. It is set to null before the request is destroyed,
    // which is how the completion callback knows not to touch it.
    WebRequest* self = req.get();
    req->SetBodySink([&](const char*, std::size_t n) {
      streamed += n;
      if (stopNow) self->Abort();
      return true;
    });
    auto op = req->SendWebRequest();
    std::vector<std::string> calls;
    // Records the error text as seen at the moment of completion, so both the count and the timing
    // can be checked.
    op->OnCompleted([&](engine::AsyncOperation&) { calls.push_back(self ? self->Error() : "gone"); });
    // Set before the first poll, so the first chunk that arrives triggers the abort.
    if (way == Way::AbortInItsSink) stopNow = true;
    // The first half comes at once; the second only after the server's nap.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (streamed < 1000 && std::chrono::steady_clock::now() < end) WebRequestManager::Instance().WaitAndPoll(10);
    // Exactly the first half: the server is still in its nap, so the transfer is caught in the
    // middle.
    ASSERT_EQ(streamed, 1000u);
    if (way == Way::Abort) req->Abort();
    // The order matters: the completion callback runs inside reset, and by then self must be null
    // already.
    if (way == Way::Destroy) self = nullptr, req.reset();
    // No poll has run since the abort, so this also shows that the completion comes at once.
    ASSERT_EQ(calls.size(), 1u) << static_cast<int>(way);
    EXPECT_EQ(calls[0], self ? "Request aborted" : "gone");
    EXPECT_EQ(WebRequestManager::Instance().ActiveCount(), 0u);
    // 450 ms outlasts the server's 300 ms nap, so the second half would have arrived by now if the
    // transfer were still alive.
    PumpFor(std::chrono::milliseconds(450));
    EXPECT_EQ(streamed, 1000u) << "a chunk reached the sink after the abort";
    EXPECT_EQ(calls.size(), 1u);
    // The request is null after the Destroy round, so its result can be read only in the other
    // two.
    if (req) {
      EXPECT_EQ(req->Result(), WebRequestResult::ConnectionError);
    }
  }
}

TEST_F(WebRequestThreadTest, ChunksProgressAndCompletionComeOnTheMainThreadInOrder) {
  const auto main = std::this_thread::get_id();
  // What the callbacks of one request saw. The flags are only ever switched on, so one breach
  // anywhere in the transfer is kept.
  struct Seen {
    std::vector<std::string> events;
    std::string body;
    bool offThread = false;
    float lastProgress = 0;
    bool progressWentBack = false;
  };
  std::vector<std::string> paths = {"/big", "/halves", "/hello", "/status/404"};
  std::vector<std::unique_ptr<WebRequest>> reqs;
  // Sized up front: the callbacks hold references to the elements, which would dangle if the
  // vector grew while requests are added.
  std::vector<Seen> seen(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    reqs.push_back(WebRequest::Get(server_.Url(paths[i])));
    Seen& s = seen[i];
    auto chunk = [&s, main](const char* data, std::size_t n) {
      s.offThread |= std::this_thread::get_id() != main;
      // A run of chunks is noted once, because how many pieces a body comes in is not fixed. A
      // chunk after the completion would still add a new entry.
      if (s.events.empty() || s.events.back() != "chunk") s.events.push_back("chunk");
      s.body.append(data, n);
      return true;
    };
    // The first takes the chunks' own buffers.
    if (i == 0) {
      reqs[i]->SetBodyChunkSink([chunk](std::vector<std::uint8_t>&& c) {
        return chunk(reinterpret_cast<const char*>(c.data()), c.size());
      });
    } else {
      reqs[i]->SetBodySink(chunk);
    }
    // Both sinks and completions compare thread ids, so a callback made from the transfer thread
    // is caught.
    reqs[i]->SendWebRequest()->OnCompleted([&s, main](engine::AsyncOperation&) {
      s.offThread |= std::this_thread::get_id() != main;
      s.events.push_back("done");
    });
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto allDone = [&] {
    return std::all_of(reqs.begin(), reqs.end(), [](auto& r) { return r->IsDone(); });
  };
  while (!allDone() && std::chrono::steady_clock::now() < end) {
    WebRequestManager::Instance().WaitAndPoll(10);
    for (std::size_t i = 0; i < reqs.size(); ++i) {
      const float p = reqs[i]->DownloadProgress();
      // Compared after each round: progress may stand still but must not fall, also not when a
      // request finishes.
      seen[i].progressWentBack |= p < seen[i].lastProgress;
      seen[i].lastProgress = p;
    }
  }
  ASSERT_TRUE(allDone());
  // In the order of paths, since one index serves all of the lists.
  const std::string expected[] = {std::string(256 * 1024, 'x'), std::string(2000, 'h'), "hello world", "error body"};
  for (std::size_t i = 0; i < paths.size(); ++i) {
    EXPECT_FALSE(seen[i].offThread) << paths[i];
    EXPECT_FALSE(seen[i].progressWentBack) << paths[i];
    // The body comes before the completion, so a completion callback can count on having seen all
    // of it.
    EXPECT_EQ(seen[i].events, (std::vector<std::string>{"chunk", "done"})) << paths[i];
    EXPECT_EQ(seen[i].body, expected[i]) << paths[i];
    EXPECT_EQ(reqs[i]->DownloadedBytes(), expected[i].size()) << paths[i];
  }
  // An error status does not keep the body from the sink; the request still ends as an error.
  EXPECT_EQ(reqs[3]->Error(), "HTTP/1.1 404 Not Found");
}

TEST_F(WebRequestThreadTest, ShutdownMidTransferReturnsAbortsAllAndTheNextRequestStartsAfresh) {
  fs::path dir = Scratch("shutdown");
  auto slow = WebRequest::Get(server_.Url("/slow"));
  auto toFile = WebRequest::Get(server_.Url("/halves"));
  toFile->SetDownloadFile((dir / "halves.bin").string());
  // A completion that sends a request while everything is aborted still gets its answer.
  std::unique_ptr<WebRequest> late;
  // This callback runs inside Shutdown, when the slow request is aborted, and sends a new request
  // at that very moment.
  slow->SendWebRequest()->OnCompleted([&](engine::AsyncOperation&) {
    late = WebRequest::Get(server_.Url("/hello"));
    late->SendWebRequest();
  });
  toFile->SendWebRequest();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (toFile->DownloadedBytes() < 1000 && std::chrono::steady_clock::now() < end)
    WebRequestManager::Instance().WaitAndPoll(10);
  // Half the file has been received, so there is a partial download for the shutdown to clean up.
  ASSERT_EQ(toFile->DownloadedBytes(), 1000u);

  WebRequestManager::Instance().Shutdown();
  // Both requests are done as soon as Shutdown returns, without another poll.
  for (auto* r : {slow.get(), toFile.get()}) {
    EXPECT_TRUE(r->IsDone());
    EXPECT_EQ(r->Error(), "Request aborted");
  }
  // Neither the target nor a partial file may remain.
  EXPECT_TRUE(fs::is_empty(dir));
  ASSERT_TRUE(late);
  // The request sent during the shutdown must not be lost; it runs to its normal end.
  ASSERT_TRUE(Pump(*late));
  EXPECT_EQ(late->DownloadText(), "hello world");

  // A request made after the shutdown works too, so the manager has to start up again on demand.
  auto next = WebRequest::Get(server_.Url("/hello"));
  next->SendWebRequest();
  ASSERT_TRUE(Pump(*next));
  EXPECT_EQ(next->DownloadText(), "hello world");
}

// After a fork only the calling thread exists in the child, so the thread that runs the transfers
// is gone there and the inherited requests cannot go on.
TEST_F(WebRequestThreadTest, AForkedChildEndsItsParentsTransfersAndRunsItsOwn) {
  auto parents = WebRequest::Get(server_.Url("/halves"));
  parents->SendWebRequest();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (parents->DownloadedBytes() < 1000 && std::chrono::steady_clock::now() < end)
    WebRequestManager::Instance().WaitAndPoll(10);
  // The fork has to happen in the middle of a transfer, with half the body still to come.
  ASSERT_EQ(parents->DownloadedBytes(), 1000u);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Exit codes tell the parent what went wrong.
    WebRequestManager::Instance().Poll();
    // The child's first poll must abort what it inherited. The child leaves through _exit, which
    // skips exit handlers and destructors, so it does not run the parent's cleanup a second time.
    if (!parents->IsDone() || parents->Error() != "Request aborted") ::_exit(2);
    auto own = WebRequest::Get(server_.Url("/hello"));
    own->SendWebRequest();
    if (!Pump(*own)) ::_exit(3);
    ::_exit(own->DownloadText() == "hello world" ? 0 : 4);
  }
  ExpectCleanExit(child);
  // The parent's request continues after the child has ended its copy, so the child must not
  // disturb the connection they share.
  ASSERT_TRUE(Pump(*parents));
  EXPECT_EQ(parents->Result(), WebRequestResult::Success);
  EXPECT_EQ(parents->DownloadText(), std::string(2000, 'h'));
}

TEST_F(WebRequestThreadTest, WithoutTheWebLibraryWebRequestsFailAtOnceAndLocalFilesStillRead) {
  const fs::path dir = Scratch("no web library");
  std::ofstream(dir / "list.txt") << "a|b|c";
  // The library is swapped in a child, so the tests that follow in this process keep the real one.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Exit codes tell the parent what went wrong.
    engine::detail::ReloadCurlForTest("libtolvane-no-such-curl.so.4");
    // Two rounds, because a load that has failed once must give the same answer to the next
    // request.
    for (int i = 0; i < 2; ++i) {
      auto web = WebRequest::Get(server_.Url("/hello"));
      auto op = web->SendWebRequest();
      // Checked without a poll: the failure is already known when sending returns.
      if (!op->IsDone() || web->Result() != WebRequestResult::ConnectionError) ::_exit(2);
      if (web->Error() != "Cannot load the web library") ::_exit(3);
    }
    // The request's error text is general; the name of the library that failed is found here.
    if (engine::detail::CurlLoadError().find("libtolvane-no-such-curl.so.4") == std::string::npos) ::_exit(4);
    // Local files are read without the web library, so this request succeeds in the same child.
    auto local = WebRequest::Get("file://" + (dir / "list.txt").string());
    local->SendWebRequest();
    if (!Pump(*local) || local->DownloadText() != "a|b|c") ::_exit(5);
    ::_exit(0);
  }
  ExpectCleanExit(child);
}

TEST_F(WebRequestThreadTest, AFirstRequestWaitsForTheLoadStartedAhead) {
  // Run on its own (as the suite runs each test), the library is not loaded
  // yet: the request is sent while the load started ahead is under way. In
  // this process, not a forked child: a sanitizer's allocator may be left
  // locked in a child of a process with threads.
  WebRequestManager::LoadWebAhead();
  auto web = WebRequest::Get(server_.Url("/hello"));
  web->SendWebRequest();
  ASSERT_TRUE(Pump(*web));
  EXPECT_EQ(web->DownloadText(), "hello world");
}

TEST(WebLibrary, LoadsOnlyALibraryWithEveryCallTheEngineMakes) {
  // The last case is a library that does exist and load but lacks the calls. It has to be refused
  // with the name of the first one not found, rather than fail later at a call.
  struct Case {
    const char* library;
    bool loads;
    const char* error;  // part of the error text
  } cases[] = {
      {"libcurl.so.4", true, ""},
      {"libtolvane-no-such-curl.so.4", false, "libtolvane-no-such-curl.so.4"},
      {"libc.so.6", false, "libc.so.6 has no curl_global_init"},
  };
  for (auto& c : cases) {
    // Starts with null pointers, so a set pointer afterwards can only come from the load.
    engine::detail::CurlApi api{};
    std::string error;
    EXPECT_EQ(engine::detail::LoadCurlFrom(c.library, api, error), c.loads) << c.library;
    // An empty expected text is found in any string, so the successful case passes here whatever
    // the error holds.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // After a failed load this entry must still be null, so it can tell a loaded table from an
    // unusable one.
    EXPECT_EQ(api.multi_cleanup != nullptr, c.loads) << c.library;
  }
}

}  // namespace
