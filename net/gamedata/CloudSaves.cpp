#include "net/gamedata/CloudSaves.h"

#include "net/gamedata/GameDataVersionMgr.h"
#include "net/http/HttpManager.h"

namespace GameFramework {

void CloudSaves::AddGameVer(const std::string& dataKey) { GameDataVersionMgr::Instance().AddGameVer(dataKey); }

void CloudSaves::QueueUploadPlayerData(const std::string& dataKey, const std::string& text) {
  if (auto* http = HttpManager::Instance()) http->QueueUploadPlayerData(dataKey, text);
}

bool CloudSaves::RequestPlayerData(const std::string& dataKey) {
  auto* http = HttpManager::Existing();
  if (!http || !http->IsInit()) return false;
  GameDataVersionMgr::Instance().RequestPlayerData({dataKey});
  return true;
}

}  // namespace GameFramework
