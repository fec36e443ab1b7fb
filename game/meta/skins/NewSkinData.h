#pragma once
// The saved record of one skin kind and its data manager, one file per kind
// named after the kind's manager class.

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/data/DataManagerBase.h"

namespace Tolvane {

struct NewSkinData {
  int curUseSkinId = 0;  // 0: none chosen yet
  std::vector<int> curUnlockSkinIds;

  static std::optional<NewSkinData> FromJson(const std::string& text);
  std::string ToJson() const;
};
struct CupSkinData : NewSkinData {};
struct BgSkinData : NewSkinData {};
struct HeadSkinData : NewSkinData {};
struct HeadFrameSkinData : NewSkinData {};
struct ComEffectSkinData : NewSkinData {};

// An unreadable file is marked damaged (a copy is kept before any write) and
// is never written over in this run: the skins in it are the player's.
class NewSkinManagerBase : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override;

  NewSkinData* Data() { return record ? &*record : nullptr; }
  std::optional<NewSkinData> record;
  bool isLoadSuccess = false;
};

template <class T>
class NewSkinManager : public NewSkinManagerBase {};

class CupSkinManager final : public NewSkinManager<CupSkinData> {};
class BgSkinManager final : public NewSkinManager<BgSkinData> {};
class HeadSkinManager final : public NewSkinManager<HeadSkinData> {};
class HeadFrameSkinManager final : public NewSkinManager<HeadFrameSkinData> {};
class ComEffectSkinManager final : public NewSkinManager<ComEffectSkinData> {};

// The five kinds' managers with the data-manager pool, under the game's name.
void RegisterSkinDataManagers();

}  // namespace Tolvane
