/*
 * Separates the agent from the engine: the agent sees only IWebRequestAgentHelper, while the
 * engine component behind it owns the transfer. An agent adds its two handlers, calls Request, and
 * later gets one of the two events from the component's per-frame Update. Reset drops the transfer
 * and keeps the handlers, so the helper can serve the next task.
 */
#pragma once
// The engine binding of a web request agent: sends one request at a time and
// raises complete or error once it is done. WebRequestAgentHelperBase is the
// engine component every helper derives from (tests install fakes the same way).

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/Delegate.h"
#include "net/web/WebRequestEventArgs.h"
#include "net/web/WebRequestTask.h"

namespace engine {
// A forward declaration is enough for the unique_ptr member, as long as constructor and destructor
// are defined in the source file.
class WebRequest;
}

namespace GameFramework {

using WebRequestAgentHelperCompleteHandler = Delegate<void(WebRequestAgentHelperCompleteEventArgs&)>;
using WebRequestAgentHelperErrorHandler = Delegate<void(WebRequestAgentHelperErrorEventArgs&)>;

// Removal takes the same delegate that was added. The two Request overloads differ in the body:
// one sends none, the other posts the given bytes.
class IWebRequestAgentHelper {
 public:
  virtual ~IWebRequestAgentHelper() = default;
  virtual void AddWebRequestAgentHelperComplete(WebRequestAgentHelperCompleteHandler h) = 0;
  virtual void RemoveWebRequestAgentHelperComplete(const WebRequestAgentHelperCompleteHandler& h) = 0;
  virtual void AddWebRequestAgentHelperError(WebRequestAgentHelperErrorHandler h) = 0;
  virtual void RemoveWebRequestAgentHelperError(const WebRequestAgentHelperErrorHandler& h) = 0;
  virtual void Request(const std::string& uri, const std::optional<HeaderMap>& headers) = 0;
  virtual void Request(const std::string& uri, const ByteArray& postData, const std::optional<HeaderMap>& headers) = 0;
  virtual void Reset() = 0;
  virtual void Shutdown() = 0;
};

// Joins the engine's component life cycle with the helper interface, so an agent can hold any
// helper as an engine object.
class WebRequestAgentHelperBase : public engine::Behaviour, public IWebRequestAgentHelper {
 public:
  void Awake() override;
};

class EngineWebRequestAgentHelper : public WebRequestAgentHelperBase {
 public:
  EngineWebRequestAgentHelper();
  ~EngineWebRequestAgentHelper() override;

  void AddWebRequestAgentHelperComplete(WebRequestAgentHelperCompleteHandler h) override {
    complete_.Add(std::move(h));
  }
  void RemoveWebRequestAgentHelperComplete(const WebRequestAgentHelperCompleteHandler& h) override {
    // Takes off a single matching entry, so a handler added twice needs two removals.
    complete_.RemoveLast(h);
  }
  void AddWebRequestAgentHelperError(WebRequestAgentHelperErrorHandler h) override { error_.Add(std::move(h)); }
  void RemoveWebRequestAgentHelperError(const WebRequestAgentHelperErrorHandler& h) override { error_.RemoveLast(h); }
  void Request(const std::string& uri, const std::optional<HeaderMap>& headers) override;
  void Request(const std::string& uri, const ByteArray& postData, const std::optional<HeaderMap>& headers) override;
  void Reset() override;
  void Shutdown() override;

  // The engine's per-frame call: polls the request in flight.
  void Update() override;
  // True from Send until Update handles the end or the request is dropped.
  bool HasRequest() const { return request_ != nullptr; }

 private:
  // Takes ownership of the request and starts it.
  void Send(std::unique_ptr<engine::WebRequest> request, const std::optional<HeaderMap>& headers);
  void Dispose();

  std::unique_ptr<engine::WebRequest> request_;
  // Reply bytes received so far; moved into the complete event on success.
  ByteArray body_;
  // Set by the sink when it refuses a chunk, so that Update can tell this from other failures.
  bool tooLarge_ = false;
  // Startup time in seconds when the request was sent, for the reported duration.
  float sentAt_ = 0;
  bool disposed_ = false;
  MulticastDelegate<void(WebRequestAgentHelperCompleteEventArgs&)> complete_;
  MulticastDelegate<void(WebRequestAgentHelperErrorEventArgs&)> error_;
};

}  // namespace GameFramework
