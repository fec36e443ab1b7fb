/*
 * Carries the outcome of a request in two stages. The helper events bring raw bytes or an error
 * text to the agent; the manager's events add the serial id, address and user data of the task for
 * the caller's callback. The Create functions return a unique_ptr, so the code that raises an
 * event owns it and frees it after the call.
 */
#pragma once
// Event records of the web request manager and its agent helpers. Each is
// made new for one event and cleared as soon as the handlers return, so a
// handler copies what it keeps.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/GameFrameworkEventArgs.h"

namespace GameFramework {

using ByteArray = std::vector<std::uint8_t>;

// The part common to the manager's events, which lets a callback identify its request whatever the
// outcome.
class WebRequestBaseEventArgs : public GameFrameworkEventArgs {
 public:
  int SerialId = 0;
  std::string WebRequestUri;
  std::any UserData;
  void Clear() override {
    SerialId = 0;
    WebRequestUri.clear();
    // Destroys the held value, so a shared pointer kept in it is released here.
    UserData.reset();
  }
};

class WebRequestStartEventArgs final : public WebRequestBaseEventArgs {
 public:
  // Strings and user data are taken by value and moved in, so the event has its own copies and
  // does not depend on the task.
  static std::unique_ptr<WebRequestStartEventArgs> Create(int serialId, std::string uri, std::any userData) {
    auto e = std::make_unique<WebRequestStartEventArgs>();
    e->SerialId = serialId;
    e->WebRequestUri = std::move(uri);
    e->UserData = std::move(userData);
    return e;
  }
};

class WebRequestSuccessEventArgs final : public WebRequestBaseEventArgs {
 public:
  static std::unique_ptr<WebRequestSuccessEventArgs> Create(int serialId, std::string uri, ByteArray bytes,
                                                            std::any userData) {
    auto e = std::make_unique<WebRequestSuccessEventArgs>();
    e->SerialId = serialId;
    e->WebRequestUri = std::move(uri);
    // Only the vector's buffer changes hands; the bytes are not copied again.
    e->bytes_ = std::move(bytes);
    e->UserData = std::move(userData);
    return e;
  }
  // The reference is valid only while the event lives, and its content only until Clear.
  const ByteArray& GetWebResponseBytes() const { return bytes_; }
  void Clear() override {
    // The base fields are cleared by the base; an override that left this out would keep the user
    // data.
    WebRequestBaseEventArgs::Clear();
    bytes_.clear();
  }

 private:
  ByteArray bytes_;
};

class WebRequestFailureEventArgs final : public WebRequestBaseEventArgs {
 public:
  // The helper's error text, or "Timeout" when the agent's limit was reached.
  std::string ErrorMessage;
  static std::unique_ptr<WebRequestFailureEventArgs> Create(int serialId, std::string uri, std::string error,
                                                            std::any userData) {
    auto e = std::make_unique<WebRequestFailureEventArgs>();
    e->SerialId = serialId;
    e->WebRequestUri = std::move(uri);
    e->ErrorMessage = std::move(error);
    e->UserData = std::move(userData);
    return e;
  }
  void Clear() override {
    WebRequestBaseEventArgs::Clear();
    ErrorMessage.clear();
  }
};

// Has no serial id, because a helper knows only the transfer and not the task behind it.
class WebRequestAgentHelperCompleteEventArgs final : public GameFrameworkEventArgs {
 public:
  static std::unique_ptr<WebRequestAgentHelperCompleteEventArgs> Create(ByteArray bytes) {
    auto e = std::make_unique<WebRequestAgentHelperCompleteEventArgs>();
    e->bytes_ = std::move(bytes);
    return e;
  }
  const ByteArray& GetWebResponseBytes() const { return bytes_; }
  // Changes made through this are seen by handlers that run later for the same event.
  ByteArray& MutableBytes() { return bytes_; }
  void Clear() override { bytes_.clear(); }

 private:
  ByteArray bytes_;
};

// The failure counterpart on the helper's side; the agent passes the text on to its own failure
// callback.
class WebRequestAgentHelperErrorEventArgs final : public GameFrameworkEventArgs {
 public:
  std::string ErrorMessage;
  static std::unique_ptr<WebRequestAgentHelperErrorEventArgs> Create(std::string error) {
    auto e = std::make_unique<WebRequestAgentHelperErrorEventArgs>();
    e->ErrorMessage = std::move(error);
    return e;
  }
  void Clear() override { ErrorMessage.clear(); }
};

}  // namespace GameFramework
