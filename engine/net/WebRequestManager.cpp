#include "engine/net/WebRequestManager.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/net/WebTransfer.h"

namespace engine {

namespace fs = std::filesystem;
using detail::WebTransfer;

namespace {

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<WebTransfer*>(user);
  const size_t n = size * count;
  if (t->budget && t->budget->limit > 0) {
    // Past the poll's budget the transfer waits (curl keeps the chunk), so
    // one poll never has to take in all that many streams have buffered.
    if (t->budget->taken > 0 && t->budget->taken + n > t->budget->limit) {
      t->paused = true;
      return CURL_WRITEFUNC_PAUSE;
    }
    t->budget->taken += n;
  }
  if (t->sink) {
    if (!t->sink(data, n)) {
      t->writeFailed = true;
      return 0;
    }
  } else if (t->file) {
    if (std::fwrite(data, 1, n, t->file) != n) {
      t->writeFailed = true;
      return 0;  // makes curl stop with a write error
    }
  } else {
    t->body.insert(t->body.end(), data, data + n);
  }
  t->downloaded += n;
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<WebTransfer*>(user);
  const size_t n = size * count;
  std::string_view line(data, n);
  if (auto status = HttpText::ParseStatusLine(line)) {
    // Each response of a redirect chain (or an interim 100) starts afresh, so
    // the final response's headers are the ones kept.
    t->responseHeaders.clear();
    t->statusReason = status->reason;
  } else if (auto header = HttpText::ParseHeaderLine(line)) {
    HttpText::AddHeader(t->responseHeaders, std::move(header->first), std::move(header->second));
  }
  return n;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
  auto* t = static_cast<WebTransfer*>(user);
  if (dlTotal > 0) t->dlTotal = dlTotal;
  t->ulTotal = ulTotal;
  t->ulNow = ulNow;
  return 0;
}

bool IsFileUrl(const std::string& url) {
  return url.size() >= 7 && std::equal(url.begin(), url.begin() + 7, "file://", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

void Fail(WebTransfer& t, WebRequestResult result, std::string error) {
  t.result = result;
  t.error = std::move(error);
}

}  // namespace

WebRequestManager& WebRequestManager::Instance() {
  static WebRequestManager* manager = [] {
    auto* m = new WebRequestManager();
    FrameLoop::Instance().AddSystem(FramePhase::EarlyUpdate, [] { Instance().Poll(); });
    FrameLoop::Instance().AddResetHandler([] {
      Instance().AbortAll();
      Instance().SetPollByteBudget(0);
    });
    return m;
  }();
  return *manager;
}

WebRequestManager::WebRequestManager() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

WebRequestManager::~WebRequestManager() {
  AbortAll();
  curl_multi_cleanup(multi_);
}

std::pair<WebRequestResult, std::string> WebRequestManager::MapCurlError(CURLcode code) {
  using R = WebRequestResult;
  switch (code) {
    case CURLE_OK: return {R::Success, {}};
    case CURLE_OPERATION_TIMEDOUT: return {R::ConnectionError, "Request timeout"};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return {R::ConnectionError, "Cannot resolve destination host"};
    case CURLE_COULDNT_CONNECT:
    case CURLE_FILE_COULDNT_READ_FILE: return {R::ConnectionError, "Cannot connect to destination host"};
    case CURLE_ABORTED_BY_CALLBACK: return {R::ConnectionError, "Request aborted"};
    case CURLE_UNSUPPORTED_PROTOCOL: return {R::ConnectionError, "Unsupported protocol"};
    case CURLE_URL_MALFORMAT: return {R::ConnectionError, "Malformed URL"};
    case CURLE_TOO_MANY_REDIRECTS: return {R::ConnectionError, "Redirect limit exceeded"};
    case CURLE_PEER_FAILED_VERIFICATION: return {R::ConnectionError, "SSL CA certificate error"};
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE: return {R::ConnectionError, "Unable to complete SSL connection"};
    case CURLE_SEND_ERROR: return {R::ConnectionError, "Failed to send data"};
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: return {R::ConnectionError, "Failed to receive data"};
    case CURLE_WRITE_ERROR: return {R::DataProcessingError, "Failed to write the downloaded data"};
    case CURLE_BAD_CONTENT_ENCODING: return {R::DataProcessingError, "Failed to decode the received data"};
    default: return {R::ConnectionError, "Unknown Error"};
  }
}

void WebRequestManager::Start(const std::shared_ptr<WebTransfer>& t) {
  if (!t->filePath.empty()) {
    std::error_code ec;
    fs::path target(t->filePath);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    t->tempPath = t->filePath + ".download";
    t->file = std::fopen(t->tempPath.c_str(), "wb");
    if (!t->file) {
      Fail(*t, WebRequestResult::DataProcessingError, "Cannot open the download file");
      Debug::LogError("WebRequest: cannot write " + t->tempPath + ": " + std::strerror(errno));
      t->done = true;
      t->op->Complete();
      return;
    }
  }

  CURL* e = curl_easy_init();
  t->easy = e;
  const std::string url = HttpText::EscapeUrl(t->url);
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // A server may redirect only to the web, never into the local disk.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, t->redirectLimit > 0 ? 1L : 0L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, t->redirectLimit);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (t->timeoutMs > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t->timeoutMs);
  // A file:// read cannot be paused (curl ends it with a write error), so the
  // poll's byte budget holds back only web transfers.
  const bool localFile = url.size() >= 7 && std::equal(url.begin(), url.begin() + 7, "file://",
                                                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  t->budget = localFile ? nullptr : &budget_;
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);

  if (t->method == WebRequest::kHead) {
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else if (t->method != WebRequest::kGet || t->hasUpload) {
    if (t->hasUpload || t->method == WebRequest::kPost || t->method == WebRequest::kPut) {
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->upload.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->upload.data());
    }
    if (t->method != WebRequest::kPost) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t->method.c_str());
  }

  bool hasExpect = false;
  for (auto& [name, value] : t->headers) {
    if (!HeaderNameLess{}(name, "Expect") && !HeaderNameLess{}("Expect", name)) hasExpect = true;
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    t->headerList = curl_slist_append(t->headerList, line.c_str());
  }
  // No 100-continue round trip for bodies: it only adds a wait.
  if (!hasExpect) t->headerList = curl_slist_append(t->headerList, "Expect:");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

  curl_multi_add_handle(multi_, e);
  active_.push_back(t);
}

void WebRequestManager::Detach(WebTransfer& t) {
  if (t.easy) {
    curl_multi_remove_handle(multi_, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }
  curl_slist_free_all(t.headerList);
  t.headerList = nullptr;
  if (t.file) {
    std::fclose(t.file);
    t.file = nullptr;
  }
}

void WebRequestManager::Finish(WebTransfer& t, CURLcode code) {
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  const bool fileUrl = IsFileUrl(t.url);
  Detach(t);
  t.done = true;

  if (code != CURLE_OK) {
    auto [result, text] = MapCurlError(code);
    if (t.writeFailed) text = "Failed to write the downloaded data", result = WebRequestResult::DataProcessingError;
    Fail(t, result, std::move(text));
    t.responseCode = status;
  } else {
    t.responseCode = (fileUrl && status == 0) ? 200 : status;
    if (t.responseCode >= 400) {
      Fail(t, WebRequestResult::ProtocolError, HttpText::ProtocolErrorText(t.responseCode, t.statusReason));
    } else {
      t.result = WebRequestResult::Success;
    }
  }

  if (!t.tempPath.empty()) {
    std::error_code ec;
    if (t.result == WebRequestResult::Success) {
      fs::rename(t.tempPath, t.filePath, ec);
      if (ec) {
        Fail(t, WebRequestResult::DataProcessingError, "Failed to write the downloaded data");
        Debug::LogError("WebRequest: cannot move download to " + t.filePath + ": " + ec.message());
        fs::remove(t.tempPath, ec);
      }
    } else {
      fs::remove(t.tempPath, ec);
    }
  }
}

void WebRequestManager::Poll() {
  if (active_.empty()) return;
  int running = 0;
  budget_.taken = 0;
  for (auto& t : active_) {
    if (!t->paused) continue;
    t->paused = false;
    curl_easy_pause(t->easy, CURLPAUSE_CONT);
  }
  curl_multi_perform(multi_, &running);

  std::vector<std::pair<std::shared_ptr<WebTransfer>, CURLcode>> finished;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(active_.begin(), active_.end(), [&](auto& t) { return t->easy == msg->easy_handle; });
    if (it != active_.end()) finished.emplace_back(*it, msg->data.result);
  }
  for (auto& [t, code] : finished) {
    Finish(*t, code);
    std::erase(active_, t);
  }
  for (auto& t : active_) {
    // The announced length, read after this perform, with the bytes written
    // so far: both are current once perform returns.
    curl_off_t length = -1;
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0) t->dlTotal = length;
    t->dlNow = static_cast<curl_off_t>(t->downloaded);
    if (t->dlTotal > 0)
      t->op->SetProgress(std::min(1.0f, static_cast<float>(t->dlNow) / static_cast<float>(t->dlTotal)));
  }
  // Callbacks last: they may start, abort or destroy other requests.
  for (auto& [t, code] : finished) t->op->Complete();
}

void WebRequestManager::WaitAndPoll(int milliseconds) {
  WaitForActivity(milliseconds);
  Poll();
}

void WebRequestManager::WaitForActivity(int milliseconds) {
  if (!active_.empty()) curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
}

void WebRequestManager::Abort(const std::shared_ptr<WebTransfer>& t) {
  auto it = std::find(active_.begin(), active_.end(), t);
  if (it != active_.end()) active_.erase(it);
  Detach(*t);
  if (!t->tempPath.empty()) {
    std::error_code ec;
    fs::remove(t->tempPath, ec);
  }
  if (t->done) return;
  t->done = true;
  Fail(*t, WebRequestResult::ConnectionError, "Request aborted");
  if (t->op) t->op->Complete();
}

void WebRequestManager::AbortAll() {
  auto running = active_;
  for (auto& t : running) Abort(t);
}

}  // namespace engine
