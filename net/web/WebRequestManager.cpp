/*
 * Queues web requests in a task pool and brings their results to the callers' callbacks. The
 * AddWebRequest overloads turn their bodies into optional bytes and end in one method, which adds
 * an agent when none is free and returns the task's serial id. Update steps the pool; agents call
 * back into the OnAgent methods, which build an event and pass it to Call. Removals asked for
 * during a step are held until it ends, so the pool does not change under its own loop.
 */
#include "net/web/WebRequestManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/scene/EngineExtension.h"
#include "net/base/NetLogMask.h"
#include "net/base/PersistentComponent.h"

namespace GameFramework {

namespace {
// Copies the bytes as they are, without converting the encoding.
ByteArray Utf8(const std::string& text) { return ByteArray(text.begin(), text.end()); }
}  // namespace

WebRequestManager* WebRequestManager::Instance() {
  return PersistentComponent<WebRequestManager>::Instance("WebRequestManager");
}

WebRequestManager* WebRequestManager::Existing() { return PersistentComponent<WebRequestManager>::Existing(); }

WebRequestManager::WebRequestManager() : pool_(std::make_unique<TaskPool<WebRequestTask>>()) {}

WebRequestManager::~WebRequestManager() = default;

void WebRequestManager::AddAgent() {
  // The check comes before the helper is created, so a refused call leaves no unused engine object
  // behind.
  if (TotalAgentCount() >= WorkingTaskCapacity()) {
    CLog::FrameworkLog("当前任务池最大任务代理数量为[" + std::to_string(WorkingTaskCapacity()) + "],已达到最大上线");
    return;
  }
  auto* helper = Helper::CreateHelper<EngineWebRequestAgentHelper>("EngineWebRequestAgentHelper");
  auto agent = std::make_unique<WebRequestAgent>(helper);
  // The callbacks capture this manager, so it must outlive the agents in its pool.
  agent->WebRequestAgentStart = [this](WebRequestAgent& a) { OnAgentStart(a); };
  agent->WebRequestAgentSuccess = [this](WebRequestAgent& a, const ByteArray& b) { OnAgentSuccess(a, b); };
  agent->WebRequestAgentFailure = [this](WebRequestAgent& a, const std::string& e) { OnAgentFailure(a, e); };
  pool_->AddAgent(std::move(agent));
}

int WebRequestManager::AddWebRequest(const std::string& uri, PostData postData, int priority, std::any userData,
                                     CallBack callBack) {
  // Rejected before anything is created, so a throw leaves the pool unchanged.
  if (uri.empty()) throw GameFrameworkException("无效的web地址");
  // Agents are made on demand. With a capacity of 3 and 3 busy agents the condition still holds,
  // but AddAgent only logs and returns; the task is added to the pool all the same.
  if (WorkingTaskCapacity() >= TotalAgentCount() && FreeAgentCount() == 0) AddAgent();
  // Uses the time-out and headers in force at this call.
  auto task = WebRequestTask::Create(uri, std::move(postData), priority, timeout_, std::move(userData),
                                     std::move(callBack), headers_);
  // Read before the move, which leaves task empty.
  const int id = task->SerialId();
  pool_->AddTask(std::move(task));
  return id;
}

int WebRequestManager::AddWebRequest(const std::string& uri, CallBack callBack) {
  return AddWebRequest(uri, std::nullopt, WebRequestDefine::DefaultPriority, {}, std::move(callBack));
}
int WebRequestManager::AddWebRequest(const std::string& uri, int priority, CallBack callBack) {
  return AddWebRequest(uri, std::nullopt, priority, {}, std::move(callBack));
}
int WebRequestManager::AddWebRequest(const std::string& uri, std::any userData, CallBack callBack) {
  return AddWebRequest(uri, std::nullopt, WebRequestDefine::DefaultPriority, std::move(userData), std::move(callBack));
}
int WebRequestManager::AddWebRequest(const std::string& uri, const ByteArray& postData, CallBack callBack) {
  // Wraps the bytes as present even when the array is empty, so this is still a request with a
  // body.
  return AddWebRequest(uri, PostData(postData), WebRequestDefine::DefaultPriority, {}, std::move(callBack));
}
int WebRequestManager::AddWebRequest(const std::string& uri, const ByteArray& postData, int priority,
                                     CallBack callBack) {
  return AddWebRequest(uri, PostData(postData), priority, {}, std::move(callBack));
}

int WebRequestManager::AddWebRequest(const std::string& uri, const nlohmann::json& body, int priority,
                                     CallBack callBack) {
  PostData data;
  // JSON null means no body, whereas an empty object is sent as "{}".
  if (!body.is_null()) data = Utf8(body.dump());
  return AddWebRequest(uri, std::move(data), priority, {}, std::move(callBack));
}

int WebRequestManager::AddWebRequest(const std::string& uri, const nlohmann::json& body, CallBack callBack,
                                     std::any userData) {
  // Dumping a non-null value gives at least one character, so the empty text can stand for null
  // without ambiguity.
  return AddJsonText(uri, body.is_null() ? std::string() : body.dump(), std::move(callBack), std::move(userData));
}

// ordered_json keeps its keys in insertion order, so the text sent follows the order in which the
// caller filled it.
int WebRequestManager::AddWebRequest(const std::string& uri, const nlohmann::ordered_json& body, CallBack callBack,
                                     std::any userData) {
  return AddJsonText(uri, body.is_null() ? std::string() : body.dump(), std::move(callBack), std::move(userData));
}

// An empty text is the null record: no body.
int WebRequestManager::AddJsonText(const std::string& uri, const std::string& json, CallBack callBack,
                                   std::any userData) {
  PostData data;
  if (!json.empty()) {
    CLog::Log("AddWebRequest:" + NetLogMask::MaskText(json));
    data = Utf8(json);
    // Only a warning, given while logging is on; the request goes out whatever its size.
    if (CLog::IsShowLog() && data->size() > kBodyWarnBytes)
      CLog::Error(uri + "传输的数据大于10KB，请优化数据存储:" + NetLogMask::MaskText(json));
  }
  return AddWebRequest(uri, std::move(data), WebRequestDefine::DefaultPriority, std::move(userData),
                       std::move(callBack));
}

int WebRequestManager::AddWebRequest(const std::string& uri, const std::string& body, CallBack callBack,
                                     std::any userData) {
  PostData data;
  // An empty string counts as no body, unlike an empty byte array.
  if (!body.empty()) data = Utf8(body);
  return AddWebRequest(uri, std::move(data), WebRequestDefine::DefaultPriority, std::move(userData),
                       std::move(callBack));
}

// A string literal matches this overload directly; without it the conversions to std::string and
// to JSON would compete. A null pointer is treated like an empty text.
int WebRequestManager::AddWebRequest(const std::string& uri, const char* body, CallBack callBack, std::any userData) {
  return AddWebRequest(uri, std::string(body ? body : ""), std::move(callBack), std::move(userData));
}

bool WebRequestManager::RemoveWebRequest(int serialId) {
  if (stepping_) {
    // The answer must be given now although the removal comes later, so the pool is asked whether
    // it has the task.
    if (!pool_->HaveDownTask(serialId)) return false;
    deferredRemovals_.push_back(serialId);
    return true;
  }
  return pool_->RemoveTask(serialId);
}

void WebRequestManager::RemoveAllWebRequests() {
  if (stepping_) {
    // A flag is enough, since repeated requests within one step have the same effect as one.
    deferredRemoveAll_ = true;
    return;
  }
  pool_->RemoveAllTasks();
}

std::vector<TaskInfo> WebRequestManager::GetAllWebRequestInfos() const { return pool_->GetAllTaskInfos(); }

void WebRequestManager::SetRequestHeader(const std::string& name, const std::string& value) {
  // Values of secret and id headers are masked in the log; the stored value stays complete.
  CLog::NetLog("设置Header[" + name + "]：" + (NetLogMask::IsSecretName(name) || NetLogMask::IsIdName(name) ? NetLogMask::MaskValue(value) : value));
  // The map is created with the first header, and setting a name again replaces its value.
  if (!headers_) headers_.emplace();
  (*headers_)[name] = value;
}

void WebRequestManager::ClearRequestHeader() {
  // Leaves an empty map and not an absent one.
  if (headers_) headers_->clear();
}

void WebRequestManager::Update() {
  // Covers only callbacks raised within the pool's step, such as a time-out. Helpers report
  // completion from their own Update, where a removal takes effect at once.
  stepping_ = true;
  pool_->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
  stepping_ = false;
  if (deferredRemoveAll_) {
    deferredRemoveAll_ = false;
    // Removing everything includes the single removals, so their list is dropped.
    deferredRemovals_.clear();
    pool_->RemoveAllTasks();
  }
  // The list is moved to a local first, so that the loop does not run over the member while it may
  // change.
  auto removals = std::move(deferredRemovals_);
  deferredRemovals_.clear();
  for (int id : removals) pool_->RemoveTask(id);
}

void WebRequestManager::Shutdown() {
  pool_->Shutdown();
  // Forgotten before the object is destroyed, so that the stored instance does not outlast it.
  PersistentComponent<WebRequestManager>::Forget(this);
  if (IsAttached()) engine::Object::Destroy(&gameObject());
}

// Repeats the pool shutdown and Forget for a destruction that did not come through Shutdown.
void WebRequestManager::OnDestroy() {
  pool_->Shutdown();
  PersistentComponent<WebRequestManager>::Forget(this);
}

void WebRequestManager::Call(const WebRequestTask& task, int code, GameFrameworkEventArgs& args) {
  // A task without a callback is valid; its result is dropped.
  const auto& callBack = task.GetResultCallBack();
  if (!callBack) return;
  // A failing caller must not keep the agent busy or stop the frame.
  try {
    // The event is passed by address and cleared after the return, so the callback must not keep
    // the pointer.
    callBack(code, &args);
  } catch (const std::exception& e) {
    CLog::Error("WebRequest callback failed for " + task.WebRequestUri + ": " + e.what());
  } catch (...) {
    CLog::Error("WebRequest callback failed for " + task.WebRequestUri);
  }
}

void WebRequestManager::OnAgentStart(WebRequestAgent& agent) {
  // The agent calls this with its task set, so Task() is not null here.
  const WebRequestTask& t = *agent.Task();
  auto e = WebRequestStartEventArgs::Create(t.SerialId(), t.WebRequestUri, t.UserData);
  Call(t, kStart, *e);
  e->Clear();
}

void WebRequestManager::OnAgentSuccess(WebRequestAgent& agent, const ByteArray& bytes) {
  const WebRequestTask& t = *agent.Task();
  // The bytes are copied, because the agent's event still owns the originals.
  auto e = WebRequestSuccessEventArgs::Create(t.SerialId(), t.WebRequestUri, bytes, t.UserData);
  Call(t, kSuccess, *e);
  e->Clear();
}

void WebRequestManager::OnAgentFailure(WebRequestAgent& agent, const std::string& error) {
  const WebRequestTask& t = *agent.Task();
  auto e = WebRequestFailureEventArgs::Create(t.SerialId(), t.WebRequestUri, error, t.UserData);
  // Time-outs and helper errors both arrive here and differ only in the text.
  Call(t, kFailure, *e);
  e->Clear();
}

}  // namespace GameFramework
