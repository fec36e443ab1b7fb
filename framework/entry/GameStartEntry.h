#pragma once
// Starts a game once its main scene has loaded: initialises the framework
// modules in a fixed chain (each step begins in the previous module's
// completion callback; a module that never calls back stops start-up there,
// without a time-out), hands over to the game's IGameStart for loading and
// configuration, runs the pre-game logic and starts the game. Afterwards it
// ticks the module registry every frame, saves on focus loss and quit, and
// tears the game down on "ExitGame".

#include <string>

#include "engine/core/Behaviour.h"
#include "framework/IGameStart.h"
#include "framework/MsgDispatcher.h"

namespace GameFramework {

class GameStartEntry : public engine::Behaviour {
 public:
  GameStartEntry();
  ~GameStartEntry() override;

  // Set before the component wakes (e.g. inside an engine::ConstructionScope).
  bool isShowInitGameLog = true;
  std::string AppName;
  int gameId = 0;
  int langLibrary = 1;         // LocalELangLibrary ZH_CN
  int appDefaultLangType = 0;  // ELangType ZH_CN
  bool m_Fastmode = false;
  IGameStart* gameStart = nullptr;

  static bool EnterGame;

  bool IsStarted() const { return started_; }
  bool IsExiting() const { return exiting_; }
  bool IsResourceTick() const { return resourceTick_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;
  void OnExitGame(const ArgList& args);

 private:
  friend class IGameStart;
  void StartupLog(const std::string& line) const;
  void StepA();
  void StepB();
  void StepC();
  void StepD();
  void LoadingUIShow();
  void ConfigLoaded(ResourcesInfo* info);
  void InitConfigOver();
  void SaveAll();

  bool started_ = false;
  bool exiting_ = false;
  bool resourceTick_ = false;
  MsgDispatcher::EventHandler exitHandler_;
};

}  // namespace GameFramework
