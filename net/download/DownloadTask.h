#pragma once
// One queued download of the download manager.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/pools/PoolTaskBase.h"

namespace GameFramework {

enum class DownloadTaskStatus : unsigned char { Todo = 0, Doing = 1, Done = 2, Error = 3 };

class DownloadTask final : public PoolTaskBase {
 public:
  DownloadTaskStatus Status = DownloadTaskStatus::Todo;
  std::string DownloadPath;
  std::string DownloadUri;
  std::int64_t FlushSize = 0;
  float Timeout = 0;
  std::any UserData;
  // The most bytes the file may have; a transfer past it fails at once.
  std::optional<std::uint64_t> ByteLimit;

  static std::unique_ptr<DownloadTask> Create(std::string path, std::string uri, int priority, std::int64_t flushSize,
                                              float timeout, std::any userData, std::optional<std::uint64_t> byteLimit);

  std::string Description() const override { return DownloadPath; }
  void Clear() override;
};

}  // namespace GameFramework
