/*
 * Gives callers a handle on one transfer, whose whole state sits in a WebTransfer shared with the
 * WebRequestManager. The setters fill that state until SendWebRequest hands it to the manager;
 * from then on Locked turns them away. The manager's poll writes the result, headers, body and
 * counters on the main thread, and the getters here just read them, so they take no lock and
 * change only from poll to poll. Destroying the handle early aborts the transfer, while the shared
 * pointer keeps the state alive for as long as the manager needs it.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/net/WebRequestManager.h"
#include "engine/net/WebTransfer.h"

namespace engine {

namespace {
bool SameName(const std::string& a, const std::string& b) {
  return !HeaderNameLess{}(a, b) && !HeaderNameLess{}(b, a);
}

void SetHeader(detail::WebTransfer& t, const std::string& name, const std::string& value) {
  auto it = std::find_if(t.headers.begin(), t.headers.end(), [&](auto& h) { return SameName(h.first, name); });
  if (it != t.headers.end()) {
    // Replaces the value in place, so a name is sent once, at its first position and in its first
    // spelling.
    it->second = value;
  } else {
    t.headers.emplace_back(name, value);
  }
}

float Fraction(curl_off_t now, curl_off_t total) {
  // An unknown size comes as zero or less; this also keeps the division from a zero total. 50 of
  // 200 gives 0.25.
  if (total <= 0) return 0.0f;
  return std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.0f, 1.0f);
}
}  // namespace

WebRequest::WebRequest(std::string url, std::string method) : t_(std::make_shared<detail::WebTransfer>()) {
  t_->url = std::move(url);
  t_->method = std::move(method);
}

WebRequest::~WebRequest() {
  // A request never sent is in none of the manager's lists, and a finished one has already
  // completed its operation, so only one in flight needs the abort.
  if (t_->sent && !t_->done) WebRequestManager::Instance().Abort(t_);
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::make_unique<WebRequest>(std::move(url), kGet);
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  auto r = std::make_unique<WebRequest>(std::move(url), kPost);
  // Post always sets a content type; Put passes an empty one on, and SetUploadData then adds no
  // header.
  r->SetUploadData(std::move(body),
                   contentType.empty() ? std::string("application/x-www-form-urlencoded") : std::move(contentType));
  return r;
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string url, std::string body, std::string contentType) {
  auto r = std::make_unique<WebRequest>(std::move(url), kPut);
  r->SetUploadData(std::move(body), std::move(contentType));
  return r;
}

std::unique_ptr<WebRequest> WebRequest::Head(std::string url) {
  return std::make_unique<WebRequest>(std::move(url), kHead);
}

std::unique_ptr<WebRequest> WebRequest::Delete(std::string url) {
  return std::make_unique<WebRequest>(std::move(url), kDelete);
}

bool WebRequest::Locked(const char* what) const {
  // done without sent is a request aborted before sending: its outcome is fixed, so it takes no
  // more changes either.
  if (!t_->sent && !t_->done) return false;
  Debug::LogError(std::string("WebRequest: ") + what + " after the request was sent is ignored");
  return true;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  if (Locked("SetRequestHeader")) return;
  if (!HttpText::IsSafeHeaderName(name) || !HttpText::IsSafeHeaderValue(value)) {
    Debug::LogError("WebRequest: refused header \"" + name + "\" with a line break or an invalid name");
    // A refused header leaves any earlier value of that name as it was.
    return;
  }
  SetHeader(*t_, name, value);
}

std::string WebRequest::GetRequestHeader(const std::string& name) const {
  for (auto& [n, v] : t_->headers)
    if (SameName(n, name)) return v;
  return {};
}

// Negative values become 0, which sets no time limit.
void WebRequest::SetTimeout(int seconds) { SetTimeoutMilliseconds(std::max(0, seconds) * 1000L); }

void WebRequest::SetTimeoutMilliseconds(long milliseconds) {
  if (Locked("SetTimeout")) return;
  t_->timeoutMs = std::max(0L, milliseconds);
}

// Rounds down to whole seconds: 1500 ms reads as 1, and 500 ms as 0 although its limit still
// applies.
int WebRequest::Timeout() const { return static_cast<int>(t_->timeoutMs / 1000); }

void WebRequest::SetUploadData(std::string body, std::string contentType) {
  if (Locked("SetUploadData")) return;
  t_->upload = std::move(body);
  // Set for an empty body too: the manager goes by this flag, not by the size, when it decides
  // whether to send one.
  t_->hasUpload = true;
  if (!contentType.empty()) SetRequestHeader("Content-Type", contentType);
}

void WebRequest::SetDownloadFile(std::string path) {
  if (Locked("SetDownloadFile")) return;
  t_->filePath = std::move(path);
}

void WebRequest::SetRedirectLimit(int limit) {
  if (Locked("SetRedirectLimit")) return;
  // At 0 the manager does not follow redirects: a 302 is then the final response and, being below
  // 400, counts as a success.
  t_->redirectLimit = std::max(0, limit);
}

void WebRequest::SetBodySink(std::function<bool(const char*, std::size_t)> sink) {
  if (Locked("SetBodySink")) return;
  t_->sink = std::move(sink);
}

void WebRequest::SetBodyChunkSink(std::function<bool(std::vector<std::uint8_t>&&)> sink) {
  if (Locked("SetBodyChunkSink")) return;
  // When both kinds of sink are set, the manager hands chunks to this one only.
  t_->chunkSink = std::move(sink);
}

AsyncOperationPtr WebRequest::SendWebRequest() {
  if (t_->op) return t_->op;
  // The operation must exist before Start, which completes it at once when the web library or the
  // download file cannot be opened.
  t_->op = std::make_shared<AsyncOperation>();
  t_->sent = true;
  if (t_->done) {
    // Aborted before it was sent.
    t_->op->Complete();
    return t_->op;
  }
  WebRequestManager::Instance().Start(t_);
  return t_->op;
}

void WebRequest::Abort() {
  // Works before sending as well: the manager marks the request done with "Request aborted", and
  // as there is no operation yet, a later SendWebRequest completes one at once.
  if (t_->done) return;
  WebRequestManager::Instance().Abort(t_);
}

const std::string& WebRequest::Url() const { return t_->url; }
const std::string& WebRequest::Method() const { return t_->method; }
bool WebRequest::IsDone() const { return t_->done; }
WebRequestResult WebRequest::Result() const { return t_->result; }
const std::string& WebRequest::Error() const { return t_->error; }
long WebRequest::ResponseCode() const { return t_->responseCode; }

std::string WebRequest::GetResponseHeader(const std::string& name) const {
  // The map's ordering makes the lookup ignore case. A missing header and an empty one both give
  // an empty string.
  auto it = t_->responseHeaders.find(name);
  return it == t_->responseHeaders.end() ? std::string() : it->second;
}

// The reference is into the shared state: a poll replaces the contents when new headers arrive,
// for instance after a redirect, so copy what must last.
const WebHeaders& WebRequest::GetResponseHeaders() const { return t_->responseHeaders; }

float WebRequest::DownloadProgress() const {
  if (t_->done) return 1.0f;
  // For bodies kept in memory or given to a sink, downloaded counts the bytes already handed over
  // by the poll, so it can trail what the thread has received.
  return Fraction(static_cast<curl_off_t>(t_->downloaded), t_->dlTotal);
}

float WebRequest::UploadProgress() const {
  if (t_->done) return 1.0f;
  return Fraction(t_->ulNow, t_->ulTotal);
}

std::uint64_t WebRequest::DownloadedBytes() const { return t_->downloaded; }
// The clamp comes before the cast, as a negative count would turn into a huge unsigned one.
std::uint64_t WebRequest::UploadedBytes() const { return static_cast<std::uint64_t>(std::max<curl_off_t>(0, t_->ulNow)); }

// Copies the whole body on each call, byte for byte with no charset conversion; DownloadData gives
// the same bytes without a copy. Both are empty when a sink took the body.
std::string WebRequest::DownloadText() const { return std::string(t_->body.begin(), t_->body.end()); }
const std::vector<std::uint8_t>& WebRequest::DownloadData() const { return t_->body; }

}  // namespace engine
