#pragma once
// The one transfer engine behind every WebRequest: a libcurl multi handle,
// polled without blocking in the frame's EarlyUpdate phase (registered on
// first use). Holds each running transfer until it is done.

#include <memory>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "engine/net/WebRequest.h"
#include "engine/net/WebTransfer.h"

namespace engine {

class WebRequestManager {
 public:
  static WebRequestManager& Instance();
  ~WebRequestManager();

  // Advances every transfer and completes the finished ones. Never blocks.
  void Poll();
  // Waits up to milliseconds for socket activity, then polls. For tools and
  // loopback tests only; the frame never calls it.
  void WaitAndPoll(int milliseconds);
  // Only the wait: the next Poll, the frame's own, takes what came (a
  // benchmark's stand-in for the time between frames).
  void WaitForActivity(int milliseconds);
  std::size_t ActiveCount() const { return active_.size(); }
  // Aborts every running transfer (tests, restarts).
  void AbortAll();
  // The most body bytes one poll takes in over all transfers (0: no limit,
  // the default); a transfer past it waits for the next poll. Keeps the
  // frame short while many downloads stream.
  void SetPollByteBudget(std::size_t bytes) { budget_.limit = bytes; }
  std::size_t PollByteBudget() const { return budget_.limit; }

  // The text and result a finished curl transfer maps to (CURLE_OK handled by
  // the caller, who knows the response code).
  static std::pair<WebRequestResult, std::string> MapCurlError(CURLcode code);

  // --- for WebRequest ---
  void Start(const std::shared_ptr<detail::WebTransfer>& t);
  void Abort(const std::shared_ptr<detail::WebTransfer>& t);

 private:
  WebRequestManager();
  void Detach(detail::WebTransfer& t);
  void Finish(detail::WebTransfer& t, CURLcode code);

  CURLM* multi_ = nullptr;
  detail::WebTransfer::Budget budget_;
  std::vector<std::shared_ptr<detail::WebTransfer>> active_;
};

}  // namespace engine
