#pragma once
// The framework's queue of short HTTP exchanges whose whole reply is held in
// memory: prioritised tasks on up to WorkingTaskCapacity agents, a common
// header set (the login token) copied into every new request, a time-out per
// request, and one callback per request that hears start (0), success (1) and
// failure (2). A singleton component on the persistent object
// "WebRequestManager", stepped once per frame on the main thread.

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/pools/TaskPool.h"
#include "net/web/WebRequestAgent.h"
#include "net/web/WebRequestTask.h"

namespace GameFramework {

class WebRequestManager : public engine::Behaviour {
 public:
  using CallBack = PoolTaskBase::ResultCallBack;
  static constexpr int kStart = 0, kSuccess = 1, kFailure = 2;
  // Bodies above this size are flagged in the log: the protocol sends whole records.
  static constexpr std::size_t kBodyWarnBytes = 10240;

  static WebRequestManager* Instance();
  // The live manager, or nullptr.
  static WebRequestManager* Existing();

  WebRequestManager();
  ~WebRequestManager() override;

  float Timeout() const { return timeout_; }
  void SetTimeout(float seconds) { timeout_ = seconds; }
  int WorkingTaskCapacity() const { return pool_->Capacity(); }
  void SetWorkingTaskCapacity(int capacity) { pool_->SetCapacity(capacity); }
  int TotalAgentCount() const { return pool_->TotalAgentCount(); }
  int FreeAgentCount() const { return pool_->FreeAgentCount(); }
  int WorkingAgentCount() const { return pool_->WorkingAgentCount(); }
  int WaitingTaskCount() const { return pool_->WaitingTaskCount(); }

  // The main form; the others fill in no body, priority 0 or no user data.
  int AddWebRequest(const std::string& uri, PostData postData, int priority, std::any userData, CallBack callBack);
  int AddWebRequest(const std::string& uri, CallBack callBack);
  int AddWebRequest(const std::string& uri, int priority, CallBack callBack);
  int AddWebRequest(const std::string& uri, std::any userData, CallBack callBack);
  int AddWebRequest(const std::string& uri, const ByteArray& postData, CallBack callBack);
  int AddWebRequest(const std::string& uri, const ByteArray& postData, int priority, CallBack callBack);
  // A record body: its JSON text in UTF-8 (no body for a null value).
  int AddWebRequest(const std::string& uri, const nlohmann::json& body, int priority, CallBack callBack);
  // The protocol's form: the JSON is logged and checked for size first.
  int AddWebRequest(const std::string& uri, const nlohmann::json& body, CallBack callBack, std::any userData);
  // The same for a record whose members keep their declared order.
  int AddWebRequest(const std::string& uri, const nlohmann::ordered_json& body, CallBack callBack, std::any userData);
  // A text body; an empty text sends a GET.
  int AddWebRequest(const std::string& uri, const std::string& body, CallBack callBack, std::any userData);
  int AddWebRequest(const std::string& uri, const char* body, CallBack callBack, std::any userData);

  bool RemoveWebRequest(int serialId);
  void RemoveAllWebRequests();
  std::vector<TaskInfo> GetAllWebRequestInfos() const;

  void SetRequestHeader(const std::string& name, const std::string& value);
  void ClearRequestHeader();
  const std::optional<HeaderMap>& RequestHeaders() const { return headers_; }

  void Shutdown();

  void Update() override;
  void OnDestroy() override;

 private:
  int AddJsonText(const std::string& uri, const std::string& json, CallBack callBack, std::any userData);
  void AddAgent();
  void OnAgentStart(WebRequestAgent& agent);
  void OnAgentSuccess(WebRequestAgent& agent, const ByteArray& bytes);
  void OnAgentFailure(WebRequestAgent& agent, const std::string& error);
  static void Call(const WebRequestTask& task, int code, GameFrameworkEventArgs& args);

  std::unique_ptr<TaskPool<WebRequestTask>> pool_;
  float timeout_ = 30.0f;
  std::optional<HeaderMap> headers_;
  // Removals asked for while the pool steps wait until it is done.
  bool stepping_ = false;
  std::vector<int> deferredRemovals_;
  bool deferredRemoveAll_ = false;
};

}  // namespace GameFramework
