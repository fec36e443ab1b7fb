#pragma once
// The one transfer engine behind every WebRequest. The transfers run on a
// thread of their own (a libcurl multi handle: sockets, waits, file writes);
// the frame's poll, in the EarlyUpdate phase (registered on first use), only
// takes what they have published (headers, progress, body chunks,
// completion) and calls the sinks and completions on the main thread.
//
// file:// reads run in the poll itself, whole, without libcurl: local files
// arrive in the same frames every run. libcurl loads at the first web request
// (or ahead, see LoadWebAhead); where it cannot, web requests fail at once and
// local reads go on.
//
// The thread starts with the first web request of a process: a child made by
// fork() gets its own, and fails what its parent had in flight.

#include <sys/types.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/net/WebRequest.h"
#include "engine/net/WebTransfer.h"

namespace engine {

namespace detail {
struct CurlApi;
}

class WebRequestManager {
 public:
  static WebRequestManager& Instance();
  ~WebRequestManager();
  // Starts loading libcurl on a thread of its own, so that the first web
  // request does not pay for it on the main thread (it waits for this load if
  // it comes early). For runs that will go online.
  static void LoadWebAhead();

  // Hands over what the transfers published and completes the finished ones.
  // Never blocks on the network.
  void Poll();
  // Waits up to milliseconds for news from the transfers, then polls. For
  // tools, headless runs and loopback tests; the frame itself never waits.
  void WaitAndPoll(int milliseconds);
  // Only the wait: the next Poll, the frame's own, takes what came (a
  // benchmark's stand-in for the time between frames).
  void WaitForActivity(int milliseconds);
  std::size_t ActiveCount() const { return active_.size(); }
  // Aborts every running transfer (tests, restarts).
  void AbortAll();
  // Joins the transfer thread and aborts every transfer; a later request
  // starts the thread again. The join alone also runs at exit.
  void Shutdown();
  // The most body bytes one poll hands to the bodies and sinks over all
  // transfers (0: no limit, the default); the rest waits for the next poll,
  // and a stream whose backlog is full waits on its socket. Keeps the frame
  // short while many downloads stream.
  void SetPollByteBudget(std::size_t bytes);
  std::size_t PollByteBudget() const { return budget_; }

  // The text and result a finished curl transfer maps to (CURLE_OK handled by
  // the caller, who knows the response code).
  static std::pair<WebRequestResult, std::string> MapCurlError(CURLcode code);

  // --- for WebRequest ---
  void Start(const std::shared_ptr<detail::WebTransfer>& t);
  void Abort(const std::shared_ptr<detail::WebTransfer>& t);

 private:
  using TransferPtr = std::shared_ptr<detail::WebTransfer>;
  WebRequestManager();
  // Main thread.
  void EnsureThread();
  void HandStarts();
  void Wake();
  void PollLocal();
  bool HandOver(detail::WebTransfer& t, std::size_t& taken, std::size_t limit, std::size_t& handed,
                std::vector<detail::Chunk>& emptied);
  void Finish(detail::WebTransfer& t);
  void FailOrphans();
  void Bury();
  void StopThread();
  // With the lock held: a stream held back for its backlog may go on (half
  // the backlog free, so that it does not stop again at once).
  bool CanResume(std::size_t outstanding) const { return outstanding <= backlogLimit_ / 2; }
  // Transfer thread.
  void Loop();
  void Publish(std::vector<TransferPtr>& running, std::vector<TransferPtr>& dead);
  void Release(CURLM* multi, detail::WebTransfer& t);
  static void BeforeFork();
  static void AfterForkParent();
  static void AfterForkChild();

  // The main thread's.
  std::vector<TransferPtr> active_;
  std::size_t budget_ = 0;
  std::size_t turn_ = 0;  // which transfer a budgeted poll serves first
  bool orphans_ = false;  // a forked child holds its parent's transfers
  std::vector<TransferPtr> unsent_;  // started this frame: the next poll hands them to the thread
  const detail::CurlApi* curl_ = nullptr;  // set by the first web request, before the thread starts

  // Shared, under mutex_.
  mutable std::mutex mutex_;
  // Held by pointer: a child process made by fork() gets a fresh one.
  std::unique_ptr<std::condition_variable> news_ = std::make_unique<std::condition_variable>();
  bool hasNews_ = false;
  std::vector<TransferPtr> starts_, cancels_;
  // Transfers the thread is done with: their last reference goes on the main
  // thread, with the sink and operation they hold.
  std::vector<TransferPtr> graveyard_;
  std::vector<detail::Chunk> spare_;  // emptied chunks for the thread to fill again
  std::size_t chunkLimit_ = 0, backlogLimit_ = 0;
  bool stopping_ = false;
  CURLM* multi_ = nullptr;  // the transfer thread's, made with it
  std::thread* thread_ = nullptr;
  pid_t pid_ = 0;  // the process that runs thread_
};

}  // namespace engine
