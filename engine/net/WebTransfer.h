#pragma once
// The state of one request shared by its WebRequest handle, the manager on
// the main thread and, while the transfer runs, the transfer thread. Each
// field group says whose it is. Internal to engine/net.

#include <curl/curl.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine::detail {

using Chunk = std::vector<std::uint8_t>;

struct WebTransfer {
  // What to send: set on the main thread before sending, read-only afterwards.
  std::string url, method;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string upload;
  bool hasUpload = false;
  std::string filePath;
  std::function<bool(const char*, std::size_t)> sink;
  std::function<bool(std::vector<std::uint8_t>&&)> chunkSink;
  long timeoutMs = 0;
  long redirectLimit = 32;
  // Fixed at the start: the body goes to the file as it comes, and a file://
  // read, run whole by the main thread's poll without curl (the byte budget
  // holds back only web transfers).
  bool toFile = false;
  bool local = false;

  // The main thread's: what the WebRequest handle shows.
  std::vector<std::uint8_t> body;
  std::uint64_t downloaded = 0;
  curl_off_t dlTotal = 0, ulTotal = 0, ulNow = 0;
  WebHeaders responseHeaders;
  std::string statusReason;
  long status = 0;  // the latest response code the thread saw
  long responseCode = 0;
  WebRequestResult result = WebRequestResult::InProgress;
  std::string error;
  std::string tempPath;
  // Chunks taken from the transfer thread, not yet handed to the sink or body.
  std::deque<Chunk> held;
  bool ended = false;  // the thread is done with it; ends once held is empty
  CURLcode endCode = CURLE_OK;
  bool endWriteFailed = false;
  bool sinkFailed = false;
  bool orphan = false;  // a forked child's copy of its parent's transfer
  bool sent = false;
  bool done = false;
  AsyncOperationPtr op;

  // The transfer thread's, once the start has reached it (the main thread
  // sets them up before); a local read's file and counts stay the main thread's.
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::FILE* file = nullptr;
  bool writeFailed = false;
  bool paused = false;
  std::deque<Chunk> filling;  // received, not yet published
  std::size_t fillingBytes = 0;
  std::uint64_t received = 0;
  std::size_t outstandingSeen = 0;  // shared.outstanding at the last publish
  curl_off_t rxDlTotal = 0, rxUlTotal = 0, rxUlNow = 0;
  WebHeaders rxHeaders;
  std::string rxReason;
  bool rxHeadersChanged = false;

  // Shared: under the manager's lock.
  struct Shared {
    std::deque<Chunk> chunks;      // published, not yet taken by the frame
    std::size_t outstanding = 0;   // bytes received and not yet handed over
    std::uint64_t received = 0;
    curl_off_t dlTotal = 0, ulTotal = 0, ulNow = 0;
    long status = 0;
    WebHeaders headers;
    std::string reason;
    bool headersChanged = false;
    bool paused = false;    // held back until the frame takes its backlog
    bool finished = false;  // the transfer thread is done with it
    CURLcode code = CURLE_OK;
    bool writeFailed = false;
  } shared;
};

}  // namespace engine::detail
