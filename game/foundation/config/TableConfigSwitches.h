#pragma once
// The flow row chosen by release platform and channel column from the shipped
// channel and flow tables, read with the "= 1 means on" rule. Stands in for
// the feature-switch control until that control installs itself.

#include <string>

#include "framework/settings/AppSetting.h"
#include "game/foundation/config/IConfigSwitches.h"

namespace Tolvane {

class ConfigMgr;

class TableConfigSwitches : public IConfigSwitches {
 public:
  // channelType: 0 ChannelA … 4 ChannelE; any other value reads channelA.
  TableConfigSwitches(ConfigMgr& mgr, GameFramework::EReleasePlatform platform, int channelType = 0)
      : mgr_(mgr), platform_(platform), channelType_(channelType) {}

  // The flow id of a channel row by channel column.
  static int FlowIdOf(const ProcesChannelConfig& row, int channelType);
  static std::string PlatformName(GameFramework::EReleasePlatform platform);
  // The flow row; throws GameFrameworkException naming the platform (and the
  // flow id) when the channel row or the flow row is missing.
  static ProcessDyConfig& GetProcessConfig(ConfigMgr& mgr, GameFramework::EReleasePlatform platform, int channelType);

  void InitChannelData() override;
  ProcessDyConfig* CurProcessRow() override { return row_; }
  bool IsOpenPlayerInfo() override { return On(&ProcessDyConfig::isOpenPlayerInfo); }
  bool IsAddStickModelInL() override { return On(&ProcessDyConfig::isAddStickModelInL); }
  bool IsOpenWorldTraActivity() override { return On(&ProcessDyConfig::isOpenWorldTraActivity); }
  bool IsOpenArchRank() override { return On(&ProcessDyConfig::isOpenArchRank); }
  bool IsOpenArchieve() override { return On(&ProcessDyConfig::isOpenArchieve) || IsOpenArchRank(); }
  int CurRankFlg() override { return row_ ? row_->rankImgFlag : 0; }
  int GetSkinRawIndex(int skinId) override;
  int GetItemRawIndex(const ItemConfig* row) override;

 private:
  bool On(int ProcessDyConfig::*column) const { return row_ && row_->*column == 1; }

  ConfigMgr& mgr_;
  GameFramework::EReleasePlatform platform_;
  int channelType_;
  ProcessDyConfig* row_ = nullptr;
};

}  // namespace Tolvane
