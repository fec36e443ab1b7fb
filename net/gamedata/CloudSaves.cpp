/*
 * Passes the saves' cloud calls on to the version table and the HTTP client, unless a running
 * login sync holds the key back.
 */
#include "net/gamedata/CloudSaves.h"

#include "net/gamedata/GameDataVersionMgr.h"
#include "net/http/HttpManager.h"

namespace GameFramework {

void CloudSaves::AddGameVer(const std::string& dataKey) {
  auto& versions = GameDataVersionMgr::Instance();
  if (!versions.HoldSave(dataKey)) versions.AddGameVer(dataKey);
}

void CloudSaves::QueueUploadPlayerData(const std::string& dataKey, const std::string& text) {
  if (GameDataVersionMgr::Instance().HoldSave(dataKey)) return;
  if (auto* http = HttpManager::Instance()) http->QueueUploadPlayerData(dataKey, text);
}

// True means that the request was handed on, not that data came; false means that there is no
// initialised client to ask.
bool CloudSaves::RequestPlayerData(const std::string& dataKey) {
  auto* http = HttpManager::Existing();
  if (!http || !http->IsInit()) return false;
  GameDataVersionMgr::Instance().RequestPlayerData({dataKey});
  return true;
}

}  // namespace GameFramework
