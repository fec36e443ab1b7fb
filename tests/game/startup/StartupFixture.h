#pragma once
// A clean process for each start-up test: engine, framework registry, bus,
// log switches, clock, services, the game's singletons; the engine log kept.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/FrameLoop.h"
#include "framework/CLog.h"
#include "framework/ControlBase.h"
#include "framework/GameFrameEntry.h"
#include "framework/GameFrameWorkMono.h"
#include "framework/entry/GameStartEntry.h"
#include "framework/LocalClock.h"
#include "framework/MsgDispatcher.h"
#include "framework/TimeModule.h"
#include "framework/settings/AppSetting.h"
#include "tests/support/ProcessReset.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/ConfigRead.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "game/startup/LogicControlList.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/audio/UIAudioManager.h"
#include "game/startup/boot/GameFrameworkLoad.h"
#include "game/startup/boot/SdkStartStandIn.h"
#include "game/startup/process/ProcessControl.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/OnlineParamServices.h"
#include "game/startup/standins/StandInServices.h"
#include "tests/game/foundation/RoomFixture.h"
#include "tests/support/ConfigNeighbours.h"

namespace startuptest {

inline void ResetAll() { testsupport::ResetProcess(); }

class StartupFixture : public roomtest::RoomFixture {
 protected:
  // The road's desktop answers of the SDK and the absent level hub, home and
  // online parameters; a test installs its own fake over one it watches.
  void InstallAnswers() override {
    Tolvane::InstallStandInServices();
    Tolvane::LevelHubServices().Install(std::make_unique<Tolvane::NoLevelHub>());
    Tolvane::HomeServices().Install(std::make_unique<Tolvane::NoHome>());
    Tolvane::OnlineParamServices().Install(std::make_unique<Tolvane::NoOnlineParams>());
    testsupport::InstallConfigNeighbours();
  }
};

}  // namespace startuptest
