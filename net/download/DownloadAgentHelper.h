/*
 * Splits the transfer from the agent that uses it in three layers: an interface of events and
 * commands, a component base that keeps its object across scene loads, and an implementation on
 * engine::WebRequest. The agent adds its four handlers, calls Download(), and gets bytes and
 * length events followed by complete or error, unless Reset() ends the transfer first. Reset()
 * leaves the handlers in place for the next download; Shutdown() also has the object destroyed.
 */
#pragma once
// The engine binding of a download agent: one streamed GET at a time. Chunks
// the transfer receives are handed on in the helper's frame step (never from
// inside the transfer poll), then complete or error once it is done.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/Delegate.h"
#include "net/download/DownloadEventArgs.h"

namespace engine {
// Declared without its body, which is enough for the unique_ptr member as long as the constructor
// and destructor are defined where the type is complete.
class WebRequest;
}

namespace GameFramework {

using DownloadUpdateBytesHandler = Delegate<void(DownloadAgentHelperUpdateBytesEventArgs&)>;
using DownloadUpdateLengthHandler = Delegate<void(DownloadAgentHelperUpdateLengthEventArgs&)>;
using DownloadCompleteHandler = Delegate<void(DownloadAgentHelperCompleteEventArgs&)>;
using DownloadErrorHandler = Delegate<void(DownloadAgentHelperErrorEventArgs&)>;

class IDownloadAgentHelper {
 public:
  virtual ~IDownloadAgentHelper() = default;
  virtual void AddDownloadAgentHelperUpdateBytes(DownloadUpdateBytesHandler h) = 0;
  virtual void RemoveDownloadAgentHelperUpdateBytes(const DownloadUpdateBytesHandler& h) = 0;
  virtual void AddDownloadAgentHelperUpdateLength(DownloadUpdateLengthHandler h) = 0;
  virtual void RemoveDownloadAgentHelperUpdateLength(const DownloadUpdateLengthHandler& h) = 0;
  virtual void AddDownloadAgentHelperComplete(DownloadCompleteHandler h) = 0;
  virtual void RemoveDownloadAgentHelperComplete(const DownloadCompleteHandler& h) = 0;
  virtual void AddDownloadAgentHelperError(DownloadErrorHandler h) = 0;
  virtual void RemoveDownloadAgentHelperError(const DownloadErrorHandler& h) = 0;
  // Asks for the whole file; the two overloads below ask for a part of it by byte range.
  virtual void Download(const std::string& uri, const std::any& userData) = 0;
  virtual void Download(const std::string& uri, std::int64_t fromPosition, const std::any& userData) = 0;
  virtual void Download(const std::string& uri, std::int64_t fromPosition, std::int64_t toPosition,
                        const std::any& userData) = 0;
  virtual void Reset() = 0;
  virtual void Shutdown() = 0;
};

class DownloadAgentHelperBase : public engine::Behaviour, public IDownloadAgentHelper {
 public:
  // HTTP's answer to a range outside the file; the error event then asks for the partial file to
  // be deleted.
  static constexpr long RangeNotSatisfiableErrorCode = 416;
  void Awake() override;
};

// A download is refused unless all four events have a handler, so subscribe first. The three
// Download() overloads ignore userData.
class EngineDownloadAgentHelper : public DownloadAgentHelperBase {
 public:
  EngineDownloadAgentHelper();
  ~EngineDownloadAgentHelper() override;

  void AddDownloadAgentHelperUpdateBytes(DownloadUpdateBytesHandler h) override { bytes_.Add(std::move(h)); }
  void RemoveDownloadAgentHelperUpdateBytes(const DownloadUpdateBytesHandler& h) override { bytes_.RemoveLast(h); }
  void AddDownloadAgentHelperUpdateLength(DownloadUpdateLengthHandler h) override { length_.Add(std::move(h)); }
  void RemoveDownloadAgentHelperUpdateLength(const DownloadUpdateLengthHandler& h) override { length_.RemoveLast(h); }
  void AddDownloadAgentHelperComplete(DownloadCompleteHandler h) override { complete_.Add(std::move(h)); }
  void RemoveDownloadAgentHelperComplete(const DownloadCompleteHandler& h) override { complete_.RemoveLast(h); }
  void AddDownloadAgentHelperError(DownloadErrorHandler h) override { error_.Add(std::move(h)); }
  void RemoveDownloadAgentHelperError(const DownloadErrorHandler& h) override { error_.RemoveLast(h); }
  void Download(const std::string& uri, const std::any& userData) override;
  void Download(const std::string& uri, std::int64_t fromPosition, const std::any& userData) override;
  void Download(const std::string& uri, std::int64_t fromPosition, std::int64_t toPosition,
                const std::any& userData) override;
  void Reset() override;
  void Shutdown() override;

  // The engine's per-frame call.
  void Update() override;

 private:
  bool HandlersSet() const;
  // An empty range sends no Range header, so the request is for the whole file.
  void Send(const std::string& uri, const std::string& range);
  // Hands the chunks received so far on; false when a handler reset us.
  bool DeliverPending();

  // Null while idle: Send() sets it, and the end of the transfer or Reset() clears it. Update()
  // does nothing without it.
  std::unique_ptr<engine::WebRequest> request_;
  // Chunks as the transfer handed them over, to be kept by the file writer.
  std::deque<std::shared_ptr<const std::vector<std::uint8_t>>> pending_;
  // Raised by Reset(). DeliverPending() compares it after each handler call: if it began at 4 and
  // a handler resets, it reads 5, and the remaining chunks are dropped.
  std::uint64_t generation_ = 0;
  // Keeps a repeated Shutdown() from resetting again; the object's destruction is asked for
  // outside this check.
  bool disposed_ = false;
  MulticastDelegate<void(DownloadAgentHelperUpdateBytesEventArgs&)> bytes_;
  MulticastDelegate<void(DownloadAgentHelperUpdateLengthEventArgs&)> length_;
  MulticastDelegate<void(DownloadAgentHelperCompleteEventArgs&)> complete_;
  MulticastDelegate<void(DownloadAgentHelperErrorEventArgs&)> error_;
};

}  // namespace GameFramework
