/*
 * Takes a task from Start to its end: the request goes to the helper, and the helper's events or
 * the time-out in Update finish it as Done or Error. Both endings reset the helper, call the
 * owner's callback and then mark the task done. Initialize must run before Start, since it
 * connects the helper's events. Callbacks may remove the task, so task_ is compared again after
 * they return.
 */
#include "net/web/WebRequestAgent.h"

#include "engine/core/Object.h"
#include "framework/base/GameFrameworkException.h"
#include "net/web/NetReport.h"

namespace GameFramework {

WebRequestAgent::WebRequestAgent(WebRequestAgentHelperBase* helper) : helper_(helper) {
  if (!helper) throw GameFrameworkException("Web request agent helper is invalid.");
  // Kept as members because removal needs the same delegates that Initialize adds.
  onComplete_ = WebRequestAgentHelperCompleteHandler::Bind(this, &WebRequestAgent::OnComplete);
  onError_ = WebRequestAgentHelperErrorHandler::Bind(this, &WebRequestAgent::OnError);
}

WebRequestAgent::~WebRequestAgent() {
  // The helper may outlive a pool torn down without Shutdown.
  if (auto* h = Helper()) {
    h->RemoveWebRequestAgentHelperComplete(onComplete_);
    h->RemoveWebRequestAgentHelperError(onError_);
  }
}

IWebRequestAgentHelper* WebRequestAgent::Helper() const { return helper_.Get(); }

void WebRequestAgent::Initialize() {
  if (auto* h = Helper()) {
    h->AddWebRequestAgentHelperComplete(onComplete_);
    h->AddWebRequestAgentHelperError(onError_);
  }
}

StartTaskStatus WebRequestAgent::Start(WebRequestTask* task) {
  if (!task) throw GameFrameworkException("Task is invalid.");
  // Set before the start callback, which reads the task through Task().
  task_ = task;
  task_->Status = WebRequestTaskStatus::Doing;
  if (WebRequestAgentStart) WebRequestAgentStart(*this);
  // The start handler may have removed the task.
  if (task_ != task) return StartTaskStatus::CanResume;
  if (auto* h = Helper()) {
    if (task->PostDatas)
      h->Request(task->WebRequestUri, *task->PostDatas, task->HttpHead);
    else
      h->Request(task->WebRequestUri, task->HttpHead);
  }
  waitTime_ = 0;
  return StartTaskStatus::CanResume;
}

void WebRequestAgent::Update(float, float realElapseSeconds) {
  // A finished task may still be held here until it is freed; the status check keeps it from
  // timing out as well.
  if (!task_ || task_->Status != WebRequestTaskStatus::Doing) return;
  waitTime_ += realElapseSeconds;
  if (waitTime_ >= task_->Timeout) {
    // Reports the limit and not the measured wait: a Timeout of 30 is sent as 30000 ms.
    NetReport::GameNetInfo(0, task_->WebRequestUri, "0", 0, "Timeout", static_cast<int>(task_->Timeout * 1000.0f));
    Fail("Timeout");
  }
}

void WebRequestAgent::OnComplete(WebRequestAgentHelperCompleteEventArgs& e) {
  // An event that arrives after Reset has no task and is ignored.
  if (!task_) return;
  // The response bytes belong to the event, so clearing the helper first does not lose them.
  if (auto* h = Helper()) h->Reset();
  WebRequestTask* task = task_;
  task->Status = WebRequestTaskStatus::Done;
  if (WebRequestAgentSuccess) WebRequestAgentSuccess(*this, e.GetWebResponseBytes());
  // Set even when the handler failed, so the pool frees this agent.
  if (task_ == task) task->SetDone(true);
}

void WebRequestAgent::OnError(WebRequestAgentHelperErrorEventArgs& e) { Fail(e.ErrorMessage); }

void WebRequestAgent::Fail(const std::string& message) {
  if (!task_) return;
  if (auto* h = Helper()) h->Reset();
  WebRequestTask* task = task_;
  task->Status = WebRequestTaskStatus::Error;
  if (WebRequestAgentFailure) WebRequestAgentFailure(*this, message);
  // The saved pointer is only compared until it proves current, as the callback may have led to
  // the task's removal.
  if (task_ == task) task->SetDone(true);
}

void WebRequestAgent::Reset() {
  if (auto* h = Helper()) h->Reset();
  task_ = nullptr;
  waitTime_ = 0;
}

// Handlers are taken off before the helper shuts down; emptying helper_ afterwards leaves the
// destructor nothing to detach.
void WebRequestAgent::Shutdown() {
  Reset();
  if (auto* h = Helper()) {
    h->RemoveWebRequestAgentHelperComplete(onComplete_);
    h->RemoveWebRequestAgentHelperError(onError_);
    h->Shutdown();
  }
  helper_.Reset();
}

}  // namespace GameFramework
