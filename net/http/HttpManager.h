/*
 * Declares the client component and the check it can consult before sending. Transmitters are
 * shared objects kept by id, so the frame step and the lookup by id both work from one map.
 */
#pragma once
// The game server's client: the manager route (login), the login
// transmitter for every other request, and the per-frame step of each
// transmitter. A component on the persistent object "HttpManager".

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "net/http/LoginTransmitter.h"

namespace GameFramework {

class IProtocolVerify {
 public:
  virtual ~IProtocolVerify() = default;
  // requestData is null when Send was given no request, so an implementation must allow for that.
  virtual bool VerifyProtocolByRequestData(int protocolId, const IRequesData* requestData) = 0;
};

class HttpManager : public engine::Behaviour {
 public:
  static HttpManager* Instance();
  static HttpManager* Existing();
  ~HttpManager() override;

  void Init(const std::string& baseUrl, IProtocolVerify* verify);
  bool IsInit() const { return initialised_; }
  void Send(int protocolId, const IRequesData* request);

  void RequestServerTime();
  void UploadUserExtNet(const std::string& userExt);
  void QueueUploadPlayerData(const std::string& dataKey, const std::string& json);
  void UpLoadPlayerData(const std::map<std::string, std::string>& datas);
  void RequestPlayerData(const std::vector<std::string>& keys);
  void RequestAllDataVersions();
  void RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId, std::int64_t guestUid);

  BaseHttpNetTransmitter* GetTransmotter(int id) const;
  // T must derive from BaseHttpNetTransmitter and have a default constructor. The caller still has
  // to call InitProtocol, as Init does for the login transmitter.
  template <class T>
  std::shared_ptr<T> CreateTransmotter(const std::string& baseUrl) {
    auto t = std::make_shared<T>();
    // The id is the low 31 bits of the object's address, so it is never negative: 0x180000010
    // gives 0x10, which is 16.
    t->Id = static_cast<int>(reinterpret_cast<std::uintptr_t>(t.get()) & 0x7fffffff);
    t->SetBaseUrl(baseUrl);
    transmitters_[t->Id] = t;
    return t;
  }
  LoginTransmitter* GetLoginTransmitter() const { return loginTransmitter_.get(); }
  void Dispose();

  void Update() override;
  void OnDestroy() override;

 private:
  void OnResponse(int protocolId, int code, GameFrameworkEventArgs* args);

  // A second owner beside transmitters_, typed so that login calls need no lookup or cast.
  std::shared_ptr<LoginTransmitter> loginTransmitter_;
  bool initialised_ = false;
  std::map<int, std::shared_ptr<BaseHttpNetTransmitter>> transmitters_;
  // Borrowed, not owned: it must outlive its use in Send, and may be null.
  IProtocolVerify* verify_ = nullptr;
};

}  // namespace GameFramework
