#pragma once
// One HTTP(S) or file:// request, sent over the shared transfer manager: it
// runs on the transfer thread, and what it gets reaches the caller in the
// frame's poll, on the main thread.
//
//   auto req = engine::WebRequest::Get(url);
//   auto op = req->SendWebRequest();      // await op, or poll req->IsDone()
//   if (req->Result() == engine::WebRequestResult::Success) use(req->DownloadText());
//
// While a request is in flight its transfer belongs to the manager; destroying
// the WebRequest aborts the transfer cleanly and completes its operation.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/net/HttpText.h"

namespace engine {

namespace detail {
struct WebTransfer;
}

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class WebRequest {
 public:
  static constexpr const char* kGet = "GET";
  static constexpr const char* kPost = "POST";
  static constexpr const char* kPut = "PUT";
  static constexpr const char* kHead = "HEAD";
  static constexpr const char* kDelete = "DELETE";

  WebRequest(std::string url, std::string method);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  static std::unique_ptr<WebRequest> Get(std::string url);
  // A POST whose body is sent as it is; an empty content type sends
  // "application/x-www-form-urlencoded".
  static std::unique_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType = {});
  static std::unique_ptr<WebRequest> Put(std::string url, std::string body, std::string contentType = {});
  static std::unique_ptr<WebRequest> Head(std::string url);
  static std::unique_ptr<WebRequest> Delete(std::string url);

  // --- set up before sending (ignored with an error line afterwards) ---
  // A header line that could split the request (CR/LF) is refused.
  void SetRequestHeader(const std::string& name, const std::string& value);
  std::string GetRequestHeader(const std::string& name) const;
  // Whole seconds; 0 waits for ever.
  void SetTimeout(int seconds);
  void SetTimeoutMilliseconds(long milliseconds);
  int Timeout() const;
  void SetUploadData(std::string body, std::string contentType = {});
  // Writes the body to this file instead of memory. The file appears only
  // when the download succeeded; a failed one leaves an older file in place.
  void SetDownloadFile(std::string path);
  void SetRedirectLimit(int limit);
  // Hands the body to sink chunk by chunk instead of keeping it (streamed
  // downloads, capped replies); false stops the transfer as a write error.
  // The sink runs inside the frame's transfer poll, on the main thread.
  void SetBodySink(std::function<bool(const char* data, std::size_t size)> sink);
  // The same, handing over each chunk's own buffer to keep (no copy): for
  // streams that keep the bytes a while, like a download's file writes.
  void SetBodyChunkSink(std::function<bool(std::vector<std::uint8_t>&& chunk)> sink);

  // Starts the transfer; a second call returns the same operation.
  AsyncOperationPtr SendWebRequest();
  // Stops the transfer: the request is done with "Request aborted".
  void Abort();

  const std::string& Url() const;
  const std::string& Method() const;
  bool IsDone() const;
  WebRequestResult Result() const;
  // Empty on success; otherwise the engine's text, e.g. "HTTP/1.1 404 Not Found".
  const std::string& Error() const;
  long ResponseCode() const;
  std::string GetResponseHeader(const std::string& name) const;
  const WebHeaders& GetResponseHeaders() const;

  // 0 to 1; 0 while the size is unknown, 1 once done.
  float DownloadProgress() const;
  float UploadProgress() const;
  std::uint64_t DownloadedBytes() const;
  std::uint64_t UploadedBytes() const;
  // The body received (also for a protocol error); empty for file downloads.
  std::string DownloadText() const;
  const std::vector<std::uint8_t>& DownloadData() const;

 private:
  bool Locked(const char* what) const;
  std::shared_ptr<detail::WebTransfer> t_;
};

}  // namespace engine
