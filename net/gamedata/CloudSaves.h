#pragma once
// The cloud-save face of the saves, answered by the synchronisation and the
// game-server client once the online run has started them.

#include "game/foundation/services/AccountServices.h"

namespace GameFramework {

class CloudSaves final : public ICloudSaveServices {
 public:
  void AddGameVer(const std::string& dataKey) override;
  void QueueUploadPlayerData(const std::string& dataKey, const std::string& text) override;
  bool RequestPlayerData(const std::string& dataKey) override;
};

}  // namespace GameFramework
