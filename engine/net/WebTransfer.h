#pragma once
// The state of one request shared by its WebRequest handle and, while the
// transfer runs, the manager. Internal to engine/net.

#include <curl/curl.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine::detail {

struct WebTransfer {
  // What to send.
  std::string url, method;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string upload;
  bool hasUpload = false;
  std::string filePath;
  std::function<bool(const char*, std::size_t)> sink;
  long timeoutMs = 0;
  long redirectLimit = 32;

  // The transfer in flight.
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::FILE* file = nullptr;
  std::string tempPath;
  bool writeFailed = false;
  // Set when the poll's byte budget stopped the body; resumed by the next poll.
  bool paused = false;
  struct Budget {
    std::size_t limit = 0;  // 0: no limit
    std::size_t taken = 0;
  }* budget = nullptr;

  // What came back.
  std::vector<std::uint8_t> body;
  std::uint64_t downloaded = 0;
  curl_off_t dlTotal = 0, dlNow = 0, ulTotal = 0, ulNow = 0;
  WebHeaders responseHeaders;
  std::string statusReason;
  long responseCode = 0;
  WebRequestResult result = WebRequestResult::InProgress;
  std::string error;

  bool sent = false;
  bool done = false;
  AsyncOperationPtr op;
};

}  // namespace engine::detail
