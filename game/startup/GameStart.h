#pragma once
// The game's start-up script beside the framework's start entry in
// "MineGameMain": loading step, configuration, project settings, procedure
// and logic-control registration, and the first procedure.

#include "framework/IGameStart.h"

namespace Tolvane {

class GameStart : public GameFramework::IGameStart {
 public:
  void InitPatchManager() override;
  void InitConfig(GameFramework::ResourcesInfo* info) override;
  void InitConfig_newRes() override;
  void StartGame() override;
  void MnieGameProjectSetting() override;
  void RegisterProcedure() override;
  void RegisterLogicCtr() override;
  void SetLayerCollisionMatrix() override {}
};

}  // namespace Tolvane
