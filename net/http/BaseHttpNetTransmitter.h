#pragma once
// A sender of protocol requests with its own tables of id -> URL and
// id -> handler. Derived classes fill the tables and may batch in Update.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/GameFrameworkEventArgs.h"
#include "net/http/HttpRecords.h"

namespace GameFramework {

class BaseHttpNetTransmitter : public std::enable_shared_from_this<BaseHttpNetTransmitter> {
 public:
  using Handler = std::function<void(const std::string&)>;
  virtual ~BaseHttpNetTransmitter() = default;

  int Id = 0;
  virtual void Dispose();
  virtual void Update() {}
  virtual void InitProtocol() {}
  void SetBaseUrl(std::string url) { m_baseUrl = std::move(url); }
  const std::string& BaseUrl() const { return m_baseUrl; }
  bool IsDisposed() const { return disposed_; }
  // The URL registered for an id; empty when none.
  std::string UrlOf(int protocolId) const;

 protected:
  // No body for a null request (an HTTP GET).
  void Send(int protocolId, const IRequesData* request);
  void AddHttpProtocol(int protocolId, const std::string& url, Handler handler);

  std::string m_baseUrl;

 private:
  void OnResponse(int protocolId, int code, GameFrameworkEventArgs* args);
  std::map<int, std::string> urls_;
  std::map<int, Handler> handlers_;
  bool disposed_ = false;
};

}  // namespace GameFramework
