#pragma once
// What the save rules need of the cloud saves while the server is in use:
// record versions, uploads and downloads. Owned by the cloud-save subsystem.

#include <string>

#include "framework/services/Seam.h"

namespace GameFramework {

class ICloudSaveServices {
 public:
  virtual ~ICloudSaveServices() = default;
  // Raises the local version of a record just written.
  virtual void AddGameVer(const std::string& dataKey) = 0;
  virtual void QueueUploadPlayerData(const std::string& dataKey, const std::string& text) = 0;
  // Asks the server for a record; the answer comes through
  // DataManagerPool::ReceiveServerData. False when no request went out, and
  // the record is then read from its local file at once.
  virtual bool RequestPlayerData(const std::string& dataKey) = 0;
};

Seam<ICloudSaveServices>& CloudSaveServices();

// A build without cloud saves: versions and uploads are dropped with a log
// line, and records load from their local files.
class NoCloudSaveServices : public ICloudSaveServices {
 public:
  void AddGameVer(const std::string& dataKey) override;
  void QueueUploadPlayerData(const std::string& dataKey, const std::string& text) override;
  bool RequestPlayerData(const std::string& dataKey) override;
};

}  // namespace GameFramework
