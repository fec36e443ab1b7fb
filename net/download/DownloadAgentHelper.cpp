/*
 * Runs a GET through engine::WebRequest and turns what comes in into the four handler events. The
 * request's sink only queues chunks in pending_; Update() then hands them on, a bytes event and a
 * length event per chunk, and raises complete or error once the request is done. Handlers may call
 * Reset() from inside an event, so state is read or moved out before they run.
 */
#include "net/download/DownloadAgentHelper.h"

#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "framework/CLog.h"

namespace GameFramework {

void DownloadAgentHelperBase::Awake() { engine::Object::DontDestroyOnLoad(&gameObject()); }

EngineDownloadAgentHelper::EngineDownloadAgentHelper() = default;
EngineDownloadAgentHelper::~EngineDownloadAgentHelper() = default;

bool EngineDownloadAgentHelper::HandlersSet() const {
  return !bytes_.Empty() && !length_.Empty() && !complete_.Empty() && !error_.Empty();
}

void EngineDownloadAgentHelper::Download(const std::string& uri, const std::any&) {
  if (!HandlersSet()) {
    CLog::Error("Download agent helper handler is invalid.");
    return;
  }
  Send(uri, {});
}

void EngineDownloadAgentHelper::Download(const std::string& uri, std::int64_t fromPosition, const std::any&) {
  if (!HandlersSet()) return;
  // The end is left open: a position of 500 gives "bytes=500-", which asks for the rest of the
  // file.
  Send(uri, "bytes=" + std::to_string(fromPosition) + "-");
}

void EngineDownloadAgentHelper::Download(const std::string& uri, std::int64_t fromPosition, std::int64_t toPosition,
                                         const std::any&) {
  if (!HandlersSet()) {
    CLog::Error("Download agent helper handler is invalid.");
    return;
  }
  // HTTP counts both ends in: 0 and 99 give "bytes=0-99", which is 100 bytes.
  Send(uri, "bytes=" + std::to_string(fromPosition) + "-" + std::to_string(toPosition));
}

void EngineDownloadAgentHelper::Send(const std::string& uri, const std::string& range) {
  request_ = engine::WebRequest::Get(uri);
  pending_.clear();
  if (!range.empty()) request_->SetRequestHeader("Range", range);
  // Chunks wait here until the frame step: the transfer poll must not run
  // handlers that could abort or start requests.
  request_->SetBodyChunkSink([this](std::vector<std::uint8_t>&& chunk) {
    pending_.push_back(std::make_shared<const std::vector<std::uint8_t>>(std::move(chunk)));
    return true;
  });
  request_->SendWebRequest();
}

bool EngineDownloadAgentHelper::DeliverPending() {
  if (pending_.empty()) return true;
  const std::uint64_t mine = generation_;
  // Taken out of pending_ first, because a handler's Reset() clears that queue while the loop
  // runs.
  auto chunks = std::move(pending_);
  pending_.clear();
  for (auto& chunk : chunks) {
    if (chunk->empty()) continue;
    // The size is read now because the chunk is moved into the bytes event.
    const auto n = static_cast<std::int64_t>(chunk->size());
    auto e = DownloadAgentHelperUpdateBytesEventArgs::Create(std::move(chunk));
    bytes_.Invoke(*e);
    e->Clear();
    if (generation_ != mine) return false;
    auto l = DownloadAgentHelperUpdateLengthEventArgs::Create(n);
    length_.Invoke(*l);
    l->Clear();
    if (generation_ != mine) return false;
  }
  return true;
}

void EngineDownloadAgentHelper::Update() {
  if (!request_) return;
  if (!DeliverPending() || !request_) return;
  if (!request_->IsDone()) return;
  const auto result = request_->Result();
  const long code = request_->ResponseCode();
  const std::string error = request_->Error();
  const auto length = static_cast<std::int64_t>(request_->DownloadedBytes());
  // Dropped before the handlers run, so that one of them can start the next download without its
  // new request being cleared here.
  request_.reset();
  if (result != engine::WebRequestResult::Success) {
    // A 416 answer sets the flag that makes the agent delete its temporary file.
    auto e = DownloadAgentHelperErrorEventArgs::Create(code == RangeNotSatisfiableErrorCode, error);
    error_.Invoke(*e);
    e->Clear();
    return;
  }
  auto e = DownloadAgentHelperCompleteEventArgs::Create(length);
  complete_.Invoke(*e);
  e->Clear();
}

void EngineDownloadAgentHelper::Reset() {
  ++generation_;
  request_.reset();  // aborts a transfer still running
  pending_.clear();
}

void EngineDownloadAgentHelper::Shutdown() {
  if (!disposed_) {
    disposed_ = true;
    Reset();
  }
  if (IsAttached()) engine::Object::Destroy(&gameObject());
}

}  // namespace GameFramework
