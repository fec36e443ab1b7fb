#include "net/download/DownloadAgent.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/files/FileManager.h"

namespace GameFramework {

namespace fs = std::filesystem;

DownloadAgent::DownloadAgent(DownloadAgentHelperBase* helper) : helper_(helper) {
  if (!helper) throw GameFrameworkException("Download agent helper is invalid.");
  onBytes_ = DownloadUpdateBytesHandler::Bind(this, &DownloadAgent::OnBytes);
  onLength_ = DownloadUpdateLengthHandler::Bind(this, &DownloadAgent::OnLength);
  onComplete_ = DownloadCompleteHandler::Bind(this, &DownloadAgent::OnComplete);
  onError_ = DownloadErrorHandler::Bind(this, &DownloadAgent::OnError);
}

DownloadAgent::~DownloadAgent() {
  CloseFile();
  Subscribe(false);
}

void DownloadAgent::Subscribe(bool on) {
  auto* h = Helper();
  if (!h) return;
  if (on) {
    h->AddDownloadAgentHelperUpdateBytes(onBytes_);
    h->AddDownloadAgentHelperUpdateLength(onLength_);
    h->AddDownloadAgentHelperComplete(onComplete_);
    h->AddDownloadAgentHelperError(onError_);
  } else {
    h->RemoveDownloadAgentHelperUpdateBytes(onBytes_);
    h->RemoveDownloadAgentHelperUpdateLength(onLength_);
    h->RemoveDownloadAgentHelperComplete(onComplete_);
    h->RemoveDownloadAgentHelperError(onError_);
  }
}

void DownloadAgent::Initialize() { Subscribe(true); }

StartTaskStatus DownloadAgent::Start(DownloadTask* task) {
  if (!task) throw GameFrameworkException("Task is invalid.");
  task_ = task;
  task_->Status = DownloadTaskStatus::Doing;
  try {
    const std::string temp = TempPath(task->DownloadPath);
    std::error_code ec;
    // Every transfer starts from byte 0: a leftover temporary file goes.
    fs::remove(temp, ec);
    const fs::path target(task->DownloadPath);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    file_ = std::fopen(temp.c_str(), "wb");
    if (!file_) throw std::runtime_error("cannot open " + temp + ": " + std::strerror(errno));
    startLength_ = downloadedLength_ = savedLength_ = 0;
    if (DownloadAgentStart) DownloadAgentStart(*this);
    if (task_ != task) return StartTaskStatus::CanResume;
    if (auto* h = Helper()) h->Download(task->DownloadUri, task->UserData);
    return StartTaskStatus::CanResume;
  } catch (const std::exception& e) {
    CLog::DownloadLog(std::string("exception=") + e.what());
    Fail(false, e.what());
    return StartTaskStatus::UnknownError;
  }
}

void DownloadAgent::Update(float, float realElapseSeconds) {
  if (!task_ || task_->Status != DownloadTaskStatus::Doing) return;
  waitTime_ += realElapseSeconds;
  if (waitTime_ >= task_->Timeout) {
    CLog::DownloadLog("任务超时了=" + std::to_string(waitTime_));
    Fail(false, "Timeout");
  }
}

void DownloadAgent::OnBytes(DownloadAgentHelperUpdateBytesEventArgs& e) {
  if (!task_ || !file_) return;
  if (task_->ByteLimit && static_cast<std::uint64_t>(savedLength_ + e.Length) > *task_->ByteLimit) {
    Fail(true, "Download larger than " + std::to_string(*task_->ByteLimit) + " bytes");
    return;
  }
  const auto n = static_cast<std::size_t>(e.Length);
  if (std::fwrite(e.GetBytes() + e.Offset, 1, n, file_) != n) {
    Fail(false, std::string("cannot write ") + TempPath(task_->DownloadPath) + ": " + std::strerror(errno));
    return;
  }
  waitFlushSize_ += e.Length;
  savedLength_ += e.Length;
  if (waitFlushSize_ >= task_->FlushSize) {
    std::fflush(file_);
    waitFlushSize_ = 0;
  }
}

void DownloadAgent::OnLength(DownloadAgentHelperUpdateLengthEventArgs& e) {
  if (!task_) return;
  downloadedLength_ += e.DeltaLength;
  if (DownloadAgentUpdate) DownloadAgentUpdate(*this, e.DeltaLength);
}

void DownloadAgent::OnComplete(DownloadAgentHelperCompleteEventArgs& e) {
  if (!task_) return;
  waitTime_ = 0;
  downloadedLength_ = e.Length;
  // A short or long file fails at once rather than waiting out the time-out.
  if (savedLength_ != startLength_ + e.Length) {
    Fail(true, "Internal download error.");
    return;
  }
  if (auto* h = Helper()) h->Reset();
  CloseFile();
  DownloadTask* task = task_;
  const std::string temp = TempPath(task->DownloadPath);
  if (!Tools::FileManager::Instance().MoveIntoPlace(temp, task->DownloadPath)) {
    CLog::DownloadLog("exception=cannot move the download into place");
    Fail(true, "cannot move the download into place");
    return;
  }
  task->Status = DownloadTaskStatus::Done;
  if (DownloadAgentSuccess) DownloadAgentSuccess(*this, e.Length);
  if (task_ == task) task->SetDone(true);
}

void DownloadAgent::OnError(DownloadAgentHelperErrorEventArgs& e) { Fail(e.DeleteDownloading, e.ErrorMessage); }

void DownloadAgent::Fail(bool deleteDownloading, const std::string& message) {
  if (!task_) return;
  if (auto* h = Helper()) h->Reset();
  CloseFile();
  DownloadTask* task = task_;
  if (deleteDownloading) {
    std::error_code ec;
    fs::remove(TempPath(task->DownloadPath), ec);
  }
  task->Status = DownloadTaskStatus::Error;
  if (DownloadAgentFailure) DownloadAgentFailure(*this, message);
  if (task_ == task) task->SetDone(true);
}

void DownloadAgent::CloseFile() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
}

void DownloadAgent::Reset() {
  if (auto* h = Helper()) h->Reset();
  CloseFile();
  task_ = nullptr;
  waitFlushSize_ = 0;
  waitTime_ = 0;
  startLength_ = downloadedLength_ = savedLength_ = 0;
}

void DownloadAgent::Shutdown() {
  Reset();
  if (disposed_) return;
  disposed_ = true;
  Subscribe(false);
  if (auto* h = Helper()) h->Shutdown();
  helper_.Reset();
}

}  // namespace GameFramework
