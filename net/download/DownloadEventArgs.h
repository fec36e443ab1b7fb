#pragma once
// Event records of the download manager and its agent helpers; made new for
// each event and cleared as soon as the handlers return.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/GameFrameworkEventArgs.h"

namespace GameFramework {

class DownloadBaseEventArgs : public GameFrameworkEventArgs {
 public:
  int SerialId = 0;
  std::string DownloadPath;
  std::string DownloadUri;
  std::int64_t CurrentLength = 0;
  std::any UserData;
  void Clear() override;

 protected:
  void Fill(int serialId, std::string path, std::string uri, std::int64_t currentLength, std::any userData);
};

template <class Self>
class DownloadLengthEventArgs : public DownloadBaseEventArgs {
 public:
  static std::unique_ptr<Self> Create(int serialId, std::string path, std::string uri, std::int64_t currentLength,
                                      std::any userData) {
    auto e = std::make_unique<Self>();
    e->Fill(serialId, std::move(path), std::move(uri), currentLength, std::move(userData));
    return e;
  }
};

class DownloadStartEventArgs final : public DownloadLengthEventArgs<DownloadStartEventArgs> {};
class DownloadUpdateEventArgs final : public DownloadLengthEventArgs<DownloadUpdateEventArgs> {};
class DownloadSuccessEventArgs final : public DownloadLengthEventArgs<DownloadSuccessEventArgs> {};

class DownloadFailureEventArgs final : public DownloadBaseEventArgs {
 public:
  std::string ErrorMessage;
  static std::unique_ptr<DownloadFailureEventArgs> Create(int serialId, std::string path, std::string uri,
                                                          std::string error, std::any userData);
  void Clear() override;
};

class DownloadAgentHelperUpdateBytesEventArgs final : public GameFrameworkEventArgs {
 public:
  // Checks the chunk as the engine hands it over; the bytes are not copied.
  static std::unique_ptr<DownloadAgentHelperUpdateBytesEventArgs> Create(const std::uint8_t* bytes,
                                                                         std::size_t arrayLength, std::int64_t offset,
                                                                         std::int64_t length);
  // A whole chunk whose buffer a handler may keep (a file writer queues it
  // instead of copying it).
  static std::unique_ptr<DownloadAgentHelperUpdateBytesEventArgs> Create(
      std::shared_ptr<const std::vector<std::uint8_t>> chunk);
  const std::uint8_t* GetBytes() const { return bytes_; }
  // The chunk's buffer when it may be kept; null otherwise.
  const std::shared_ptr<const std::vector<std::uint8_t>>& Buffer() const { return buffer_; }
  std::int64_t Offset = 0;
  std::int64_t Length = 0;
  void Clear() override;

 private:
  const std::uint8_t* bytes_ = nullptr;
  std::shared_ptr<const std::vector<std::uint8_t>> buffer_;
};

class DownloadAgentHelperUpdateLengthEventArgs final : public GameFrameworkEventArgs {
 public:
  static std::unique_ptr<DownloadAgentHelperUpdateLengthEventArgs> Create(std::int64_t deltaLength);
  std::int64_t DeltaLength = 0;
  void Clear() override { DeltaLength = 0; }
};

class DownloadAgentHelperCompleteEventArgs final : public GameFrameworkEventArgs {
 public:
  static std::unique_ptr<DownloadAgentHelperCompleteEventArgs> Create(std::int64_t length);
  std::int64_t Length = 0;
  void Clear() override { Length = 0; }
};

class DownloadAgentHelperErrorEventArgs final : public GameFrameworkEventArgs {
 public:
  static std::unique_ptr<DownloadAgentHelperErrorEventArgs> Create(bool deleteDownloading, std::string error);
  bool DeleteDownloading = false;
  std::string ErrorMessage;
  void Clear() override {
    DeleteDownloading = false;
    ErrorMessage.clear();
  }
};

}  // namespace GameFramework
