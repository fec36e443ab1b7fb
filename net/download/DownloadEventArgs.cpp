/*
 * Builds and clears the records handed to download event handlers. Records about a task share the
 * fields set by Fill, while the helper's byte and length records check their arguments in Create
 * and throw before a record is allocated. Clear puts a record back to its empty state, so a
 * handler that needs a value later has to copy it.
 */
#include "net/download/DownloadEventArgs.h"

#include "framework/base/GameFrameworkException.h"

namespace GameFramework {

void DownloadBaseEventArgs::Clear() {
  SerialId = 0;
  DownloadPath.clear();
  DownloadUri.clear();
  CurrentLength = 0;
  UserData.reset();
}

void DownloadBaseEventArgs::Fill(int serialId, std::string path, std::string uri, std::int64_t currentLength,
                                 std::any userData) {
  SerialId = serialId;
  DownloadPath = std::move(path);
  DownloadUri = std::move(uri);
  CurrentLength = currentLength;
  UserData = std::move(userData);
}

std::unique_ptr<DownloadFailureEventArgs> DownloadFailureEventArgs::Create(int serialId, std::string path,
                                                                           std::string uri, std::string error,
                                                                           std::any userData) {
  auto e = std::make_unique<DownloadFailureEventArgs>();
  // A failure record reports a length of 0, however many bytes had arrived.
  e->Fill(serialId, std::move(path), std::move(uri), 0, std::move(userData));
  e->ErrorMessage = std::move(error);
  return e;
}

void DownloadFailureEventArgs::Clear() {
  // The shared task fields are cleared by the base; only the message is added here.
  DownloadBaseEventArgs::Clear();
  ErrorMessage.clear();
}

std::unique_ptr<DownloadAgentHelperUpdateBytesEventArgs> DownloadAgentHelperUpdateBytesEventArgs::Create(
    const std::uint8_t* bytes, std::size_t arrayLength, std::int64_t offset, std::int64_t length) {
  if (!bytes) throw GameFrameworkException("Create DownloadAgentHelperUpdateBytesEventArgs: Bytes is invalid.");
  // Signed like offset and length, so the range checks below compare without conversion.
  const auto size = static_cast<std::int64_t>(arrayLength);
  // The offset must name an existing byte, so an empty array has no valid offset.
  if (offset < 0 || offset >= size)
    throw GameFrameworkException("Create DownloadAgentHelperUpdateBytesEventArgs: Offset is invalid.");
  // The range may end exactly at the array's end: with 10 bytes and offset 4, length 6 passes and
  // 7 throws.
  if (length < 1 || offset + length > size)
    throw GameFrameworkException("Create DownloadAgentHelperUpdateBytesEventArgs: Length is invalid.");
  auto e = std::make_unique<DownloadAgentHelperUpdateBytesEventArgs>();
  // Only the pointer is stored here, so the caller's bytes must outlive the record's use.
  e->bytes_ = bytes;
  e->Offset = offset;
  e->Length = length;
  return e;
}

std::unique_ptr<DownloadAgentHelperUpdateBytesEventArgs> DownloadAgentHelperUpdateBytesEventArgs::Create(
    std::shared_ptr<const std::vector<std::uint8_t>> chunk) {
  if (!chunk) throw GameFrameworkException("Create DownloadAgentHelperUpdateBytesEventArgs: Bytes is invalid.");
  // An empty chunk throws in this call, since offset 0 is not below size 0 (or data() is null).
  auto e = Create(chunk->data(), chunk->size(), 0, static_cast<std::int64_t>(chunk->size()));
  // Moving the shared pointer leaves the vector where it is, so bytes_ stays valid and is now kept
  // alive by buffer_.
  e->buffer_ = std::move(chunk);
  return e;
}

void DownloadAgentHelperUpdateBytesEventArgs::Clear() {
  bytes_ = nullptr;
  buffer_.reset();
  Offset = 0;
  Length = 0;
}

std::unique_ptr<DownloadAgentHelperUpdateLengthEventArgs> DownloadAgentHelperUpdateLengthEventArgs::Create(
    std::int64_t deltaLength) {
  // Zero is refused because an update stands for progress.
  if (deltaLength <= 0)
    throw GameFrameworkException("Create DownloadAgentHelperUpdateLengthEventArgs: Delta length is invalid.");
  auto e = std::make_unique<DownloadAgentHelperUpdateLengthEventArgs>();
  e->DeltaLength = deltaLength;
  return e;
}

std::unique_ptr<DownloadAgentHelperCompleteEventArgs> DownloadAgentHelperCompleteEventArgs::Create(
    std::int64_t length) {
  // Unlike a delta, zero is accepted here: a transfer may complete without any bytes.
  if (length < 0) throw GameFrameworkException("DownloadAgentHelperCompleteEventArgs下载的长度是无效的");
  auto e = std::make_unique<DownloadAgentHelperCompleteEventArgs>();
  e->Length = length;
  return e;
}

std::unique_ptr<DownloadAgentHelperErrorEventArgs> DownloadAgentHelperErrorEventArgs::Create(bool deleteDownloading,
                                                                                             std::string error) {
  auto e = std::make_unique<DownloadAgentHelperErrorEventArgs>();
  e->DeleteDownloading = deleteDownloading;
  e->ErrorMessage = std::move(error);
  return e;
}

}  // namespace GameFramework
