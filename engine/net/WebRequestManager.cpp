#include "engine/net/WebRequestManager.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/net/CurlApi.h"
#include "engine/net/FileUrl.h"
#include "engine/net/WebTransfer.h"

namespace engine {

namespace fs = std::filesystem;
using detail::Chunk;
using detail::WebTransfer;

namespace {

// The socket reads of one transfer: larger than curl's 16 KiB so that a fast
// stream costs fewer wake-ups.
constexpr long kReceiveBuffer = 128 * 1024;
// Without a poll budget: the largest chunk handed over, and the most bytes a
// stream may hold waiting for the frame before it waits on its socket.
constexpr std::size_t kChunkMost = 1u << 20;
constexpr std::size_t kBacklogUnbudgeted = 8u << 20;
// The most an in-memory body reserves for its announced length.
constexpr curl_off_t kReserveMost = 16 << 20;
// Emptied chunks kept for the thread to fill again.
constexpr std::size_t kSpareMost = 32;
constexpr const char* kNoWebLibrary = "Cannot load the web library";

bool IsFileUrl(const std::string& url) {
  return url.size() >= 7 && std::equal(url.begin(), url.begin() + 7, "file://", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

void Fail(WebTransfer& t, WebRequestResult result, std::string error) {
  t.result = result;
  t.error = std::move(error);
}

// The transfer thread's limits, copied from the shared ones once per round.
struct ThreadLimits {
  std::size_t chunk = kChunkMost;
  std::size_t backlog = kBacklogUnbudgeted;
  std::vector<Chunk> spare;
};
ThreadLimits& Limits() {
  // The transfer thread's only. Never destroyed: the thread may still run
  // while the exit's destructors do.
  static ThreadLimits* limits = new ThreadLimits();
  return *limits;
}

Chunk NewChunk(std::size_t want) {
  auto& l = Limits();
  Chunk c;
  if (!l.spare.empty()) {
    c = std::move(l.spare.back());
    l.spare.pop_back();
    c.clear();
  }
  c.reserve(std::min(l.chunk, std::max<std::size_t>(want, 64 * 1024)));
  return c;
}

// Transfer thread: the body as curl hands it over.
size_t OnBody(char* text, size_t size, size_t count, void* user) {
  auto* t = static_cast<WebTransfer*>(user);
  const size_t n = size * count;
  const auto* data = reinterpret_cast<const std::uint8_t*>(text);  // the chunks' own type: copied by memmove
  if (t->toFile) {
    if (std::fwrite(data, 1, n, t->file) != n) {
      t->writeFailed = true;
      return 0;  // makes curl stop with a write error
    }
    t->received += n;
    return n;
  }
  const auto& l = Limits();
  const std::size_t waiting = t->fillingBytes + t->outstandingSeen;
  if (waiting > 0 && waiting + n > l.backlog) {
    // The frame has not taken enough yet: curl keeps the chunk and the socket
    // waits, so a slow frame never lets the memory fill.
    t->paused = true;
    return CURL_WRITEFUNC_PAUSE;
  }
  const std::size_t remaining =
      t->rxDlTotal > 0 && static_cast<std::uint64_t>(t->rxDlTotal) > t->received
          ? static_cast<std::size_t>(static_cast<std::uint64_t>(t->rxDlTotal) - t->received)
          : 0;
  for (size_t at = 0; at < n;) {
    if (t->filling.empty() || t->filling.back().size() >= l.chunk) t->filling.push_back(NewChunk(remaining));
    Chunk& c = t->filling.back();
    const size_t part = std::min(n - at, l.chunk - std::min(l.chunk, c.size()));
    c.insert(c.end(), data + at, data + at + part);
    at += part;
  }
  t->fillingBytes += n;
  t->received += n;
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<WebTransfer*>(user);
  const size_t n = size * count;
  std::string_view line(data, n);
  if (auto status = HttpText::ParseStatusLine(line)) {
    // Each response of a redirect chain (or an interim 100) starts afresh, so
    // the final response's headers are the ones kept.
    t->rxHeaders.clear();
    t->rxReason = status->reason;
    t->rxHeadersChanged = true;
  } else if (auto header = HttpText::ParseHeaderLine(line)) {
    HttpText::AddHeader(t->rxHeaders, std::move(header->first), std::move(header->second));
    t->rxHeadersChanged = true;
  }
  return n;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t, curl_off_t ulTotal, curl_off_t ulNow) {
  auto* t = static_cast<WebTransfer*>(user);
  if (dlTotal > 0) t->rxDlTotal = dlTotal;
  t->rxUlTotal = ulTotal;
  t->rxUlNow = ulNow;
  return 0;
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
    pthread_atfork(&BeforeFork, &AfterForkParent, &AfterForkChild);
    return m;
  }();
  return *manager;
}

WebRequestManager::WebRequestManager() { SetPollByteBudget(0); }

void WebRequestManager::LoadWebAhead() {
  Instance();  // its fork handlers wait for the load: a child must not inherit it half done
  detail::LoadCurlAhead();
}

WebRequestManager::~WebRequestManager() { Shutdown(); }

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

void WebRequestManager::SetPollByteBudget(std::size_t bytes) {
  budget_ = bytes;
  std::lock_guard lock(mutex_);
  // A chunk never passes the budget, so a poll's first chunk keeps it too; a
  // stream may hold two polls' worth, so the next poll finds it ready.
  chunkLimit_ = bytes > 0 ? std::min(bytes, kChunkMost) : kChunkMost;
  backlogLimit_ = bytes > 0 ? std::max<std::size_t>(2 * bytes, kChunkMost) : kBacklogUnbudgeted;
}

// ---------------------------------------------------------------- main thread

void WebRequestManager::Start(const std::shared_ptr<WebTransfer>& t) {
  const std::string url = HttpText::EscapeUrl(t->url);
  t->local = IsFileUrl(url);
  // The table stays as it is while the thread runs (a forked child has none).
  if (!t->local && !thread_) curl_ = detail::Curl();
  if (!t->local && !curl_) {
    // Offline for good: the load has logged why.
    Fail(*t, WebRequestResult::ConnectionError, kNoWebLibrary);
    t->done = true;
    t->op->Complete();
    return;
  }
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

  t->toFile = t->file && !t->sink && !t->chunkSink;
  active_.push_back(t);
  // Read whole by the next poll, on the main thread: a headless run reads its
  // local files in the same frames every time, and the byte budget holds back
  // only web transfers.
  if (t->local) return;

  CURL* e = curl_->easy_init();
  t->easy = e;
  curl_->easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_->easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // A server may redirect only to the web, never into the local disk.
  curl_->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_->easy_setopt(e, CURLOPT_FOLLOWLOCATION, t->redirectLimit > 0 ? 1L : 0L);
  curl_->easy_setopt(e, CURLOPT_MAXREDIRS, t->redirectLimit);
  curl_->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (t->timeoutMs > 0) curl_->easy_setopt(e, CURLOPT_TIMEOUT_MS, t->timeoutMs);
  curl_->easy_setopt(e, CURLOPT_BUFFERSIZE, kReceiveBuffer);
  curl_->easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl_->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_->easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_->easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_->easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_->easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
  curl_->easy_setopt(e, CURLOPT_NOPROGRESS, 0L);

  if (t->method == WebRequest::kHead) {
    curl_->easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else if (t->method != WebRequest::kGet || t->hasUpload) {
    if (t->hasUpload || t->method == WebRequest::kPost || t->method == WebRequest::kPut) {
      curl_->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->upload.size()));
      curl_->easy_setopt(e, CURLOPT_POSTFIELDS, t->upload.data());
    }
    if (t->method != WebRequest::kPost) curl_->easy_setopt(e, CURLOPT_CUSTOMREQUEST, t->method.c_str());
  }

  bool hasExpect = false;
  for (auto& [name, value] : t->headers) {
    if (!HeaderNameLess{}(name, "Expect") && !HeaderNameLess{}("Expect", name)) hasExpect = true;
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    t->headerList = curl_->slist_append(t->headerList, line.c_str());
  }
  // No 100-continue round trip for bodies: it only adds a wait.
  if (!hasExpect) t->headerList = curl_->slist_append(t->headerList, "Expect:");
  curl_->easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

  // As before the thread, the transfer begins with the next poll: what the
  // caller does in the rest of this frame comes first.
  unsent_.push_back(t);
}

void WebRequestManager::HandStarts() {
  if (unsent_.empty()) return;
  {
    std::lock_guard lock(mutex_);
    EnsureThread();
    for (auto& t : unsent_) starts_.push_back(std::move(t));
  }
  unsent_.clear();
  Wake();
}

// With the lock held.
void WebRequestManager::EnsureThread() {
  if (thread_) return;
  if (!multi_) multi_ = curl_->multi_init();
  // Registered after curl's own set-up, so the thread stops before the TLS
  // library's exit clean-up runs. No callback runs at exit.
  static const bool stopAtExit = std::atexit([] { Instance().StopThread(); }) == 0;
  (void)stopAtExit;
  pid_ = ::getpid();
  stopping_ = false;
  thread_ = new std::thread([this] { Loop(); });
}

void WebRequestManager::Wake() {
  if (multi_) curl_->multi_wakeup(multi_);
}

// Hands t's chunks over, within what is left of the poll's budget; false when
// its sink refused a chunk.
bool WebRequestManager::HandOver(WebTransfer& t, std::size_t& taken, std::size_t limit,
                                 std::size_t& handed, std::vector<Chunk>& emptied) {
  while (!t.held.empty()) {
    Chunk& c = t.held.front();
    if (!t.local && limit > 0 && taken > 0 && taken + c.size() > limit) break;
    if (!t.local) taken += c.size();
    handed += c.size();
    t.downloaded += c.size();
    if (t.chunkSink) {
      const bool kept = t.chunkSink(std::move(c));
      if (t.done) return true;  // the sink aborted its own request
      if (!kept) return false;
    } else if (t.sink) {
      const bool kept = t.sink(reinterpret_cast<const char*>(c.data()), c.size());
      if (t.done) return true;
      if (!kept) return false;
      emptied.push_back(std::move(c));
    } else if (t.body.empty()) {
      t.body = std::move(c);
      // Room for the announced rest, within reason: a server may announce anything.
      if (t.dlTotal > 0) t.body.reserve(static_cast<std::size_t>(std::min<curl_off_t>(t.dlTotal, kReserveMost)));
    } else {
      t.body.insert(t.body.end(), c.begin(), c.end());
      emptied.push_back(std::move(c));
    }
    t.held.pop_front();
  }
  return true;
}

void WebRequestManager::Finish(WebTransfer& t) {
  const bool fileUrl = IsFileUrl(t.url);
  t.done = true;
  t.held.clear();
  if (t.sinkFailed || t.endWriteFailed) {
    Fail(t, WebRequestResult::DataProcessingError, "Failed to write the downloaded data");
    t.responseCode = t.status;
  } else if (t.endCode != CURLE_OK) {
    auto [result, text] = MapCurlError(t.endCode);
    Fail(t, result, std::move(text));
    t.responseCode = t.status;
  } else {
    t.responseCode = (fileUrl && t.status == 0) ? 200 : t.status;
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

void WebRequestManager::Bury() {
  std::vector<TransferPtr> dead;
  std::lock_guard lock(mutex_);
  dead.swap(graveyard_);
}

void WebRequestManager::Poll() {
  if (orphans_) FailOrphans();
  Bury();
  if (active_.empty()) return;
  HandStarts();
  PollLocal();
  {
    std::lock_guard lock(mutex_);
    hasNews_ = false;
    for (auto& t : active_) {
      if (t->local) continue;
      auto& s = t->shared;
      for (auto& c : s.chunks) t->held.push_back(std::move(c));
      s.chunks.clear();
      if (t->toFile) t->downloaded = s.received;
      if (s.dlTotal > 0) t->dlTotal = s.dlTotal;
      t->ulTotal = s.ulTotal;
      t->ulNow = s.ulNow;
      t->status = s.status;
      if (s.headersChanged) {
        t->responseHeaders = std::move(s.headers);
        t->statusReason = std::move(s.reason);
        s.headers.clear();
        s.headersChanged = false;
      }
      if (s.finished && !t->ended) {
        t->ended = true;
        t->endCode = s.code;
        t->endWriteFailed = s.writeFailed;
      }
    }
  }

  // Chunks in turn, within the budget: each poll serves another stream first.
  // A sink may start or abort requests: the walk is over a copy.
  const std::vector<TransferPtr> walk = active_;
  const std::size_t first = turn_++ % walk.size();
  std::size_t taken = 0;
  std::vector<std::pair<TransferPtr, std::size_t>> handed;
  std::vector<Chunk> emptied;
  std::vector<TransferPtr> finished;
  for (std::size_t i = 0; i < walk.size(); ++i) {
    const TransferPtr& t = walk[(first + i) % walk.size()];
    if (t->done) continue;
    std::size_t bytes = 0;
    if (!HandOver(*t, taken, budget_, bytes, emptied)) t->sinkFailed = true;
    if (bytes > 0) handed.emplace_back(t, bytes);
    if (t->done) continue;
    if (t->sinkFailed || (t->ended && t->held.empty())) finished.push_back(t);
  }
  // A later sink may have aborted an earlier finished one.
  std::erase_if(finished, [](const TransferPtr& t) { return t->done; });
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    for (auto& [t, bytes] : handed) {
      auto& s = t->shared;
      s.outstanding -= std::min(s.outstanding, bytes);
      if (s.paused && CanResume(s.outstanding)) wake = true;
    }
    for (auto& c : emptied)
      if (spare_.size() < kSpareMost) spare_.push_back(std::move(c));
    for (auto& t : finished)
      if (t->sinkFailed && !t->ended && !t->local) cancels_.push_back(t), wake = true;
  }
  if (wake) Wake();

  for (auto& t : finished) {
    Finish(*t);
    std::erase(active_, t);
  }
  for (auto& t : active_) {
    if (t->dlTotal > 0)
      t->op->SetProgress(std::min(1.0f, static_cast<float>(t->downloaded) / static_cast<float>(t->dlTotal)));
  }
  // Callbacks last: they may start, abort or destroy other requests.
  for (auto& t : finished) t->op->Complete();
}

// The file:// reads, each whole in the first poll after its start.
void WebRequestManager::PollLocal() {
  for (auto& t : active_) {
    if (!t->local || t->ended) continue;
    t->endCode = detail::ReadFileUrl(*t, HttpText::EscapeUrl(t->url));
    if (t->toFile) t->downloaded = t->received;
    Release(nullptr, *t);  // the file closed before Finish moves it
    t->ended = true;
    t->endWriteFailed = t->writeFailed;
  }
}

void WebRequestManager::WaitAndPoll(int milliseconds) {
  WaitForActivity(milliseconds);
  Poll();
}

void WebRequestManager::WaitForActivity(int milliseconds) {
  if (active_.empty() || orphans_) return;
  HandStarts();
  // Chunks the last poll's budget held back, and local reads, are ready at once.
  for (auto& t : active_)
    if (!t->held.empty() || t->local) return;
  std::unique_lock lock(mutex_);
  news_->wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return hasNews_; });
}

void WebRequestManager::Abort(const std::shared_ptr<WebTransfer>& t) {
  auto it = std::find(active_.begin(), active_.end(), t);
  const bool running = it != active_.end();
  if (running) active_.erase(it);
  // A forked child's copy is its parent's transfer and its parent's file.
  if (!t->orphan) {
    if (auto unsent = std::find(unsent_.begin(), unsent_.end(), t); unsent != unsent_.end()) {
      unsent_.erase(unsent);  // never handed to the thread: freed here
      Release(nullptr, *t);
    } else if (t->local) {
      Release(nullptr, *t);
    } else if (running && !t->ended) {
      {
        std::lock_guard lock(mutex_);
        cancels_.push_back(t);
      }
      Wake();
    }
    if (!t->tempPath.empty()) {
      std::error_code ec;
      fs::remove(t->tempPath, ec);
    }
  }
  t->held.clear();
  if (t->done) return;
  t->done = true;
  Fail(*t, WebRequestResult::ConnectionError, "Request aborted");
  if (t->op) t->op->Complete();
}

void WebRequestManager::AbortAll() {
  auto running = active_;
  for (auto& t : running) Abort(t);
}

void WebRequestManager::Shutdown() {
  // The thread first: the aborts' completions may send new requests, which
  // then start a thread of their own.
  StopThread();
  AbortAll();
}

void WebRequestManager::StopThread() {
  std::thread* thread = nullptr;
  {
    std::lock_guard lock(mutex_);
    if (!thread_ || pid_ != ::getpid()) return;
    stopping_ = true;
    thread = thread_;
  }
  Wake();
  thread->join();
  delete thread;
  {
    // Starts and cancels it never took wait for the next thread.
    std::lock_guard lock(mutex_);
    thread_ = nullptr;
    stopping_ = false;
  }
  curl_->multi_cleanup(multi_);
  multi_ = nullptr;
  Bury();
}

// A forked child cannot go on with its parent's transfers (their sockets are
// the parent's): they end here as aborted, their files left to the parent.
void WebRequestManager::FailOrphans() {
  orphans_ = false;
  auto orphans = std::move(active_);
  active_.clear();
  for (auto& t : orphans) {
    t->held.clear();
    if (t->done) continue;
    t->done = true;
    Fail(*t, WebRequestResult::ConnectionError, "Request aborted");
  }
  for (auto& t : orphans)
    if (t->op) t->op->Complete();
}

// ------------------------------------------------------------ transfer thread

// Also the main thread's, for its file:// reads.
void WebRequestManager::Release(CURLM* multi, WebTransfer& t) {
  if (t.easy) {
    if (multi) curl_->multi_remove_handle(multi, t.easy);
    curl_->easy_cleanup(t.easy);
    t.easy = nullptr;
  }
  if (t.headerList) curl_->slist_free_all(t.headerList);
  t.headerList = nullptr;
  if (t.file) {
    if (std::fclose(t.file) != 0) t.writeFailed = true;
    t.file = nullptr;
  }
}

void WebRequestManager::Loop() {
  std::vector<TransferPtr> running, dead;
  for (;;) {
    std::vector<TransferPtr> starts, cancels;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      starts.swap(starts_);
      cancels.swap(cancels_);
    }
    for (auto& t : starts) {
      curl_->multi_add_handle(multi_, t->easy);
      running.push_back(std::move(t));
    }
    for (auto& t : cancels) {
      auto it = std::find(running.begin(), running.end(), t);
      if (it != running.end()) {  // else finished meanwhile
        Release(multi_, *t);
        running.erase(it);
      }
      dead.push_back(std::move(t));
    }

    int still = 0;
    curl_->multi_perform(multi_, &still);
    Publish(running, dead);
    curl_->multi_poll(multi_, nullptr, 0, 1000, nullptr);
  }
  for (auto& t : running) {
    Release(multi_, *t);
    dead.push_back(std::move(t));
  }
  std::lock_guard lock(mutex_);
  for (auto& t : dead) graveyard_.push_back(std::move(t));
}

// Hands what the transfers got to the frame; finished ones leave `running`
// for the graveyard, with `dead`.
void WebRequestManager::Publish(std::vector<TransferPtr>& running, std::vector<TransferPtr>& dead) {
  std::vector<std::pair<WebTransfer*, CURLcode>> finished;
  int left = 0;
  while (CURLMsg* msg = curl_->multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(running.begin(), running.end(), [&](auto& t) { return t->easy == msg->easy_handle; });
    if (it != running.end()) finished.emplace_back(it->get(), msg->data.result);
  }
  std::vector<long> statuses(running.size());
  for (std::size_t i = 0; i < running.size(); ++i) {
    WebTransfer& t = *running[i];
    curl_->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &statuses[i]);
    curl_off_t length = -1;
    curl_->easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0) t.rxDlTotal = length;
  }
  // The file is closed before the frame hears of the end, so it can be moved.
  for (auto& [t, code] : finished) Release(multi_, *t);

  std::vector<WebTransfer*> resume;
  {
    std::lock_guard lock(mutex_);
    auto& limits = Limits();
    limits.chunk = chunkLimit_;
    limits.backlog = backlogLimit_;
    while (limits.spare.size() < kSpareMost && !spare_.empty()) {
      limits.spare.push_back(std::move(spare_.back()));
      spare_.pop_back();
    }
    bool news = false;
    for (std::size_t i = 0; i < running.size(); ++i) {
      WebTransfer& t = *running[i];
      auto& s = t.shared;
      if (t.fillingBytes > 0) {
        for (auto& c : t.filling) s.chunks.push_back(std::move(c));
        t.filling.clear();
        s.outstanding += t.fillingBytes;
        t.fillingBytes = 0;
        news = true;
      }
      if (s.received != t.received) news = true;
      s.received = t.received;
      s.dlTotal = t.rxDlTotal;
      s.ulTotal = t.rxUlTotal;
      s.ulNow = t.rxUlNow;
      s.status = statuses[i];
      if (t.rxHeadersChanged) {
        s.headers = t.rxHeaders;
        s.reason = t.rxReason;
        s.headersChanged = true;
        t.rxHeadersChanged = false;
        news = true;
      }
      t.outstandingSeen = s.outstanding;
      s.paused = t.paused;
      if (t.paused && CanResume(s.outstanding)) resume.push_back(&t);
    }
    for (auto& [t, code] : finished) {
      t->shared.finished = true;
      t->shared.code = code;
      t->shared.writeFailed = t->writeFailed;
      news = true;
    }
    for (auto& [t, code] : finished) {
      auto it = std::find_if(running.begin(), running.end(), [t = t](auto& r) { return r.get() == t; });
      dead.push_back(std::move(*it));
      running.erase(it);
    }
    for (auto& t : dead) graveyard_.push_back(std::move(t));
    dead.clear();
    if (news) {
      hasNews_ = true;
      news_->notify_all();
    }
  }
  for (auto* t : resume) {
    t->paused = false;
    curl_->easy_pause(t->easy, CURLPAUSE_CONT);
  }
}

// ---------------------------------------------------------------------- fork

void WebRequestManager::BeforeFork() {
  // A child must not inherit the web library's load half done.
  detail::WaitForCurlAhead();
  Instance().mutex_.lock();
}

void WebRequestManager::AfterForkParent() { Instance().mutex_.unlock(); }

// The child has only the forking thread. The parent's transfer thread, its
// multi handle and the transfers on it stay the parent's: kept, never freed,
// where a leak check still sees them.
void WebRequestManager::AfterForkChild() {
  WebRequestManager& m = Instance();
  struct Orphans {
    std::vector<std::thread*> threads;
    std::vector<CURLM*> multis;
    std::vector<TransferPtr> transfers;
    std::vector<std::unique_ptr<std::condition_variable>> waits;
  };
  static auto* orphans = new Orphans();
  if (m.thread_) orphans->threads.push_back(m.thread_);
  if (m.multi_) orphans->multis.push_back(m.multi_);
  m.thread_ = nullptr;
  m.multi_ = nullptr;
  for (auto* list : {&m.starts_, &m.cancels_, &m.active_, &m.unsent_})
    orphans->transfers.insert(orphans->transfers.end(), list->begin(), list->end());
  m.starts_.clear();
  m.cancels_.clear();
  m.unsent_.clear();
  for (auto& t : m.active_) t->orphan = true;
  m.orphans_ = !m.active_.empty();
  orphans->waits.push_back(std::move(m.news_));
  m.news_ = std::make_unique<std::condition_variable>();
  m.hasNews_ = false;
  m.stopping_ = false;
  m.mutex_.unlock();
}

}  // namespace engine
