#pragma once
// The boot scene's component: waits until the platform layer names the game,
// then creates the first resource modules, initialises every framework
// module one per frame in list order and loads the game scene "MineGameMain".

#include <deque>

#include "engine/core/Behaviour.h"

namespace GameFramework {

class GameFrameModule;

class GameFrameworkLoad : public engine::Behaviour {
 public:
  static inline bool firstEntry = true;

  bool isInitialisingModules = false;
  bool moduleInitDone = false;
  std::deque<GameFrameModule*> moduleQueue;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Module start-up: also the body of the SDK's start-game callback.
  void StartModules();

 private:
  void InitNext();
};

}  // namespace GameFramework
