/*
 * Drives one task from its first byte to a file in place. The helper's events feed it: bytes go to
 * the DownloadFile writer, lengths to the progress callback, and complete or error ends the
 * transfer. Completion has two steps: OnComplete() asks the writer to finish, then a later
 * Update() sees it done and calls MoveIntoPlace(). Failures go through Fail(). Both ends set the
 * task's Status, call the owner's callback and then mark the task done. Call Initialize() before
 * Start(), and Reset() before the next task.
 */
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
  // Bound once and stored, so that Subscribe(false) removes the same handlers that Subscribe(true)
  // added.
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
    // Every transfer starts from byte 0: the writer replaces a leftover
    // temporary file (and makes its folder) off the frame.
    file_ = DownloadFile::Open(TempPath(task->DownloadPath));
    // The time-out and flush counters are not cleared here: they rely on Reset() having run since
    // the last task.
    startLength_ = downloadedLength_ = savedLength_ = 0;
    if (DownloadAgentStart) DownloadAgentStart(*this);
    // The start callback may have reset the agent or given it another task; this download must
    // then not begin.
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
  // The time-out is not counted while the writer finishes, because this branch returns first.
  if (finishing_) {
    if (file_ && file_->Done()) MoveIntoPlace();
    return;
  }
  if (FailedToWrite()) return;
  waitTime_ += realElapseSeconds;
  if (waitTime_ >= task_->Timeout) {
    CLog::DownloadLog("任务超时了=" + std::to_string(waitTime_));
    Fail(false, "Timeout");
  }
}

void DownloadAgent::OnBytes(DownloadAgentHelperUpdateBytesEventArgs& e) {
  if (!task_ || !file_) return;
  // Checked before the write, so the file stays within the limit: with 90 bytes saved and a limit
  // of 100, a chunk of 10 passes and one of 11 fails.
  if (task_->ByteLimit && static_cast<std::uint64_t>(savedLength_ + e.Length) > *task_->ByteLimit) {
    Fail(true, "Download larger than " + std::to_string(*task_->ByteLimit) + " bytes");
    return;
  }
  if (FailedToWrite()) return;
  // A whole chunk's buffer is queued as it is: the frame copies nothing.
  if (const auto& chunk = e.Buffer(); chunk && e.Offset == 0 && static_cast<std::size_t>(e.Length) == chunk->size())
    file_->Write(chunk);
  else
    file_->Write(e.GetBytes() + e.Offset, static_cast<std::size_t>(e.Length));
  waitFlushSize_ += e.Length;
  savedLength_ += e.Length;
  // The counter restarts at 0 instead of keeping the excess: with a FlushSize of 1000, two chunks
  // of 600 flush once at 1200, and the next flush needs 1000 more.
  if (waitFlushSize_ >= task_->FlushSize) {
    file_->Flush();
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
  // Resets the helper alone; task_ and file_ are still needed to finish.
  if (auto* h = Helper()) h->Reset();
  finishing_ = true;
  finishedLength_ = e.Length;
  if (file_) file_->Finish(task_->DownloadPath);
  else MoveIntoPlace();
}

void DownloadAgent::MoveIntoPlace() {
  finishing_ = false;
  // The file's worker moved it already; without a file (never opened) there
  // is nothing to move.
  const bool moved = file_ && file_->Moved();
  // CloseFile() lets go of file_, which is why moved is read before it.
  if (const std::string error = CloseFile(); !error.empty()) {
    Fail(false, error);
    return;
  }
  DownloadTask* task = task_;
  if (!moved) {
    CLog::DownloadLog("exception=cannot move the download into place");
    Fail(true, "cannot move the download into place");
    return;
  }
  task->Status = DownloadTaskStatus::Done;
  if (DownloadAgentSuccess) DownloadAgentSuccess(*this, finishedLength_);
  // The callback may have reset the agent, which clears task_; the old task is then not touched
  // again.
  if (task_ == task) task->SetDone(true);
}

void DownloadAgent::OnError(DownloadAgentHelperErrorEventArgs& e) { Fail(e.DeleteDownloading, e.ErrorMessage); }

// Stops the helper first so that no more chunks arrive, then closes the writer before its
// temporary file is removed.
void DownloadAgent::Fail(bool deleteDownloading, const std::string& message) {
  if (!task_) return;
  finishing_ = false;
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

std::string DownloadAgent::CloseFile() {
  if (!file_) return {};
  std::string error = file_->Close();
  file_.reset();
  return error;
}

bool DownloadAgent::FailedToWrite() {
  if (!file_) return false;
  std::string error = file_->Error();
  if (error.empty()) return false;
  // With position 0, rfind matches only a message that begins with these words; other errors reach
  // the failure callback without this log line.
  if (error.rfind("cannot open", 0) == 0) CLog::DownloadLog("exception=" + error);
  Fail(false, error);
  return true;
}

void DownloadAgent::Reset() {
  if (auto* h = Helper()) h->Reset();
  CloseFile();
  task_ = nullptr;
  finishing_ = false;
  waitFlushSize_ = 0;
  waitTime_ = 0;
  startLength_ = downloadedLength_ = savedLength_ = 0;
}

void DownloadAgent::Shutdown() {
  Reset();
  // A second call stops here, since the handlers are already removed and helper_ is empty.
  if (disposed_) return;
  disposed_ = true;
  Subscribe(false);
  if (auto* h = Helper()) h->Shutdown();
  helper_.Reset();
}

}  // namespace GameFramework
