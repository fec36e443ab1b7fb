/*
 * Chooses one flow row from the shipped tables and answers switch questions from it.
 * InitChannelData must run first: it goes from platform to channel row to flow id to flow row and
 * keeps a pointer into ConfigMgr's table. Until then the switches read as off and the raw indexes
 * as 0.
 */
#include "game/foundation/config/TableConfigSwitches.h"

#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/config/ConfigMgr.h"

namespace Tolvane {

using GameFramework::EReleasePlatform;

// Channel type 2 reads channelC, for example, while 0 and any number outside 1 to 4 fall to
// channelA.
int TableConfigSwitches::FlowIdOf(const ProcesChannelConfig& row, int channelType) {
  switch (channelType) {
    case 1: return row.channelB;
    case 2: return row.channelC;
    case 3: return row.channelD;
    case 4: return row.channelE;
    default: return row.channelA;
  }
}

std::string TableConfigSwitches::PlatformName(EReleasePlatform platform) {
  switch (platform) {
    case EReleasePlatform::None: return "None";
    case EReleasePlatform::RPAndroid: return "RPAndroid";
    case EReleasePlatform::RPGoogle: return "RPGoogle";
    case EReleasePlatform::RPIOS: return "RPIOS";
    case EReleasePlatform::RPWebGL: return "RPWebGL";
    case EReleasePlatform::RPWebGL_WX: return "RPWebGL_WX";
    case EReleasePlatform::RPWebGL_DY: return "RPWebGL_DY";
  }
  // A value outside the named platforms is shown as its number, so the error messages can still
  // name it.
  return std::to_string(static_cast<int>(platform));
}

ProcessDyConfig& TableConfigSwitches::GetProcessConfig(ConfigMgr& mgr, EReleasePlatform platform, int channelType) {
  const std::string name = PlatformName(platform) + "(" + std::to_string(static_cast<int>(platform)) + ")";
  const ProcesChannelConfig* channel = mgr.dicProcesChannel.Find(static_cast<int>(platform));
  if (!channel) {
    std::string message = "发布平台[" + name + "]没有渠道配置(ProcesChannelConfig)，无法选择流程";
    GameFramework::CLog::Error(message);
    throw GameFramework::GameFrameworkException(message);
  }
  int flowId = FlowIdOf(*channel, channelType);
  // A mutable row is needed because InitChannelData writes to it.
  ProcessDyConfig* row = mgr.dicProcessDy.FindMutable(flowId);
  if (!row) {
    std::string message = "发布平台[" + name + "]的流程[" + std::to_string(flowId) + "]在ProcessDyConfig中不存在";
    GameFramework::CLog::Error(message);
    throw GameFramework::GameFrameworkException(message);
  }
  return *row;
}

void TableConfigSwitches::InitChannelData() {
  // A missing row throws before the assignment, so row_ keeps its earlier value.
  row_ = &GetProcessConfig(mgr_, platform_, channelType_);
  // This changes the row inside the table itself, so other readers of that row also see 0.
  if (platform_ != EReleasePlatform::RPGoogle) row_->isRemoveHomeUI = 0;
}

int TableConfigSwitches::GetSkinRawIndex(int skinId) {
  const NewSkinConfig* skin = mgr_.dicNewSkin.Find(skinId);
  if (!skin || !row_) return 0;
  switch (row_->skinRawIndex) {
    case 1: return skin->rawIndex01;
    case 2: return skin->rawIndex02;
    case 3: return skin->rawIndex03;
    default: return 0;
  }
}

int TableConfigSwitches::GetItemRawIndex(const ItemConfig* row) {
  if (!row || !row_) return 0;
  switch (row_->ItemRawIndex) {
    case 1: return row->rawIndex01;
    case 2: return row->rawIndex02;
    default: return 0;
  }
}

}  // namespace Tolvane
