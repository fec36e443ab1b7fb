#include "game/meta/skins/NewSkinData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/CLog.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"

namespace Tolvane {

std::optional<NewSkinData> NewSkinData::FromJson(const std::string& text) {
  try {
    const auto j = nlohmann::json::parse(text);
    if (!j.is_object()) return std::nullopt;
    NewSkinData d;
    if (auto it = j.find("curUseSkinId"); it != j.end() && !it->is_null()) d.curUseSkinId = it->get<int>();
    if (auto it = j.find("curUnlockSkinIds"); it != j.end() && !it->is_null()) {
      for (int id : it->get<std::vector<int>>())
        if (std::find(d.curUnlockSkinIds.begin(), d.curUnlockSkinIds.end(), id) == d.curUnlockSkinIds.end())
          d.curUnlockSkinIds.push_back(id);
    }
    return d;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string NewSkinData::ToJson() const {
  return nlohmann::json{{"curUseSkinId", curUseSkinId}, {"curUnlockSkinIds", curUnlockSkinIds}}.dump();
}

void NewSkinManagerBase::UpdateDataCallBack(const std::string& text) {
  DataManagerBase::UpdateDataCallBack(text);
  std::optional<NewSkinData> read;
  if (!text.empty()) read = NewSkinData::FromJson(text);
  isLoadSuccess = text.empty() || read.has_value();
  if (!isLoadSuccess) {
    GameFramework::CLog::Error("NewSkinManager数据解析出错：" + text);
    MarkLocalDataDamaged();
  }
  record = read ? *read : NewSkinData{};
}

void NewSkinManagerBase::OnSave() {
  if (!record || !isLoadSuccess) return;
  SaveLocalData(record->ToJson());
}

void RegisterSkinDataManagers() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  using GameFramework::DataManagerPool;
  DataManagerPool::RegisterType<CupSkinManager>("CupSkinManager", game);
  DataManagerPool::RegisterType<BgSkinManager>("BgSkinManager", game);
  DataManagerPool::RegisterType<HeadSkinManager>("HeadSkinManager", game);
  DataManagerPool::RegisterType<HeadFrameSkinManager>("HeadFrameSkinManager", game);
  DataManagerPool::RegisterType<ComEffectSkinManager>("ComEffectSkinManager", game);
}

}  // namespace Tolvane
