#pragma once
// Runs one download task at a time: streams the body into "<path>.download",
// flushed every FlushSize bytes, and moves it onto the target once the whole
// file has arrived. The time-out counts real seconds from the start. The file
// is written off the frame (DownloadFile).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/pools/PoolTaskBase.h"
#include "net/download/DownloadAgentHelper.h"
#include "net/download/DownloadFile.h"
#include "net/download/DownloadTask.h"

namespace GameFramework {

class DownloadAgent final : public ITaskAgent<DownloadTask> {
 public:
  explicit DownloadAgent(DownloadAgentHelperBase* helper);
  ~DownloadAgent() override;

  std::function<void(DownloadAgent&)> DownloadAgentStart;
  std::function<void(DownloadAgent&, std::int64_t)> DownloadAgentUpdate;
  std::function<void(DownloadAgent&, std::int64_t)> DownloadAgentSuccess;
  std::function<void(DownloadAgent&, const std::string&)> DownloadAgentFailure;

  float FreeWaitTimes() const override { return freeWaitTimes_; }
  void SetFreeWaitTimes(float seconds) override { freeWaitTimes_ = seconds; }
  DownloadTask* Task() const override { return task_; }
  float WaitTime() const { return waitTime_; }
  std::int64_t StartLength() const { return startLength_; }
  std::int64_t DownloadedLength() const { return downloadedLength_; }
  std::int64_t SavedLength() const { return savedLength_; }
  std::int64_t CurrentLength() const { return startLength_ + downloadedLength_; }

  void Initialize() override;
  StartTaskStatus Start(DownloadTask* task) override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Reset() override;
  void Shutdown() override;

  static std::string TempPath(const std::string& path) { return path + ".download"; }

 private:
  IDownloadAgentHelper* Helper() const { return helper_.Get(); }
  void OnBytes(DownloadAgentHelperUpdateBytesEventArgs& e);
  void OnLength(DownloadAgentHelperUpdateLengthEventArgs& e);
  void OnComplete(DownloadAgentHelperCompleteEventArgs& e);
  void OnError(DownloadAgentHelperErrorEventArgs& e);
  void Fail(bool deleteDownloading, const std::string& message);
  // Closes the file once what is queued is written; the writer's first error.
  std::string CloseFile();
  // The writer's error so far (a file it cannot open or write), as a failure.
  bool FailedToWrite();
  void MoveIntoPlace();
  void Subscribe(bool on);

  engine::Ref<DownloadAgentHelperBase> helper_;
  DownloadTask* task_ = nullptr;
  std::shared_ptr<DownloadFile> file_;
  // Set once the whole body has come: the file goes to the disk off the
  // frame, and a later Update moves it into place.
  bool finishing_ = false;
  std::int64_t finishedLength_ = 0;
  std::int64_t waitFlushSize_ = 0;
  float waitTime_ = 0;
  std::int64_t startLength_ = 0, downloadedLength_ = 0, savedLength_ = 0;
  float freeWaitTimes_ = 0;
  bool disposed_ = false;
  DownloadUpdateBytesHandler onBytes_;
  DownloadUpdateLengthHandler onLength_;
  DownloadCompleteHandler onComplete_;
  DownloadErrorHandler onError_;
};

}  // namespace GameFramework
