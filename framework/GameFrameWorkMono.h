#pragma once
// The pause arbiter: merges pause requests of three sources of rising
// precedence (application focus, application pause, explicit request) into
// one state, announcing each change as "GF_NewGamePause" and each focus change
// as "GF_GameFocus". Also holds the domain table.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/DomainData.h"

namespace engine {
class WebRequest;
}

namespace GameFramework {

enum class PauseState : int { Normal = 0, Pause = 1 };
enum class PauseSource : int { AppFocus = 0, AppPause = 1, ActiveTriggerPause = 2 };
const char* PauseSourceName(PauseSource source);

class GameFrameWorkMono : public engine::Behaviour {
 public:
  ~GameFrameWorkMono() override;

  // The cached component; finds or creates the persistent object "GameFrameWorkMono".
  static GameFrameWorkMono* Instance();
  // Once, from the application's load hook: marks the arbiter ready and records the main thread.
  static void Init();

  void SetPause(bool pause, PauseSource source);
  PauseState State() const { return state_; }
  PauseSource Source() const { return source_; }
  bool IsInitialized() const { return initialized_; }
  bool HasFocus() const { return focus_; }

  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

  static void LoadDomainConfig();
  static std::string GetDomain(const std::string& gameName, DType type, const std::string& businessName);
  const DomainData& Domains() const { return domains_; }
  // Takes a downloaded table: deciphers, parses, replaces the current one;
  // a bad table is logged and the old one stays.
  void AcceptDomainTable(const std::vector<std::uint8_t>& bytes);

 private:
  PauseState state_ = PauseState::Normal;
  PauseSource source_ = PauseSource::AppFocus;
  bool initialized_ = false;
  bool focus_ = true;
  DomainData domains_;
  std::unique_ptr<engine::WebRequest> domainRequest_;
};

}  // namespace GameFramework
