#pragma once
// The game's start-up script: a component beside GameStartEntry whose hooks
// are the only places where a game plugs into start-up.

#include "engine/core/Behaviour.h"

namespace GameFramework {

class GameStartEntry;
class ResourcesInfo;

class IGameStart : public engine::Behaviour {
 public:
  // The loading step; must end by calling LoadingUIShow().
  virtual void InitPatchManager() = 0;
  // Configuration load of the package pipeline; must end by calling InitConfigOver().
  virtual void InitConfig_newRes() {}
  // Receives the loaded configuration bundle; must have the tables read, then call InitConfigOver().
  virtual void InitConfig(ResourcesInfo* configBundle) = 0;
  virtual void StartGame() = 0;
  virtual void MnieGameProjectSetting() {}
  virtual void RegisterProcedure() {}
  virtual void RegisterLogicCtr() {}
  virtual void SetLayerCollisionMatrix() {}

  // Continue the start-up in the entry.
  void LoadingUIShow();
  void InitConfigOver();

  GameStartEntry* Entry() const { return entry_; }

 private:
  friend class GameStartEntry;
  GameStartEntry* entry_ = nullptr;
};

}  // namespace GameFramework
