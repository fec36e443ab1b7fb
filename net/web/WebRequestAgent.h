/*
 * Connects a task pool, which drives the agent through ITaskAgent, with a helper that performs the
 * transfer. Results go to the owner through three callbacks. The agent holds one task at a time,
 * and a null task_ means that it is idle.
 */
#pragma once
// Runs one web request task at a time on its helper and enforces the task's
// time-out, counted in real seconds from the start.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/pools/PoolTaskBase.h"
#include "net/web/WebRequestAgentHelper.h"
#include "net/web/WebRequestTask.h"

namespace GameFramework {

class WebRequestAgent final : public ITaskAgent<WebRequestTask> {
 public:
  explicit WebRequestAgent(WebRequestAgentHelperBase* helper);
  ~WebRequestAgent() override;

  // Each callback may be left empty. The agent still holds the task while one runs, so Task() is
  // valid at its start.
  std::function<void(WebRequestAgent&)> WebRequestAgentStart;
  std::function<void(WebRequestAgent&, const ByteArray&)> WebRequestAgentSuccess;
  std::function<void(WebRequestAgent&, const std::string&)> WebRequestAgentFailure;

  // Only stored here; the agent's own code does not act on it.
  float FreeWaitTimes() const override { return freeWaitTimes_; }
  void SetFreeWaitTimes(float seconds) override { freeWaitTimes_ = seconds; }
  WebRequestTask* Task() const override { return task_; }
  float WaitTime() const { return waitTime_; }

  void Initialize() override;
  StartTaskStatus Start(WebRequestTask* task) override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Reset() override;
  void Shutdown() override;

 private:
  IWebRequestAgentHelper* Helper() const;
  void OnComplete(WebRequestAgentHelperCompleteEventArgs& e);
  void OnError(WebRequestAgentHelperErrorEventArgs& e);
  void Fail(const std::string& message);

  engine::Ref<WebRequestAgentHelperBase> helper_;
  // Borrowed, not deleted here; Reset sets it to null.
  WebRequestTask* task_ = nullptr;
  // Real seconds added up by Update for the current task.
  float waitTime_ = 0;
  float freeWaitTimes_ = 0;
  WebRequestAgentHelperCompleteHandler onComplete_;
  WebRequestAgentHelperErrorHandler onError_;
};

}  // namespace GameFramework
