#pragma once
// The SDK's start road on a desktop run without the SDK installed: the
// persistent object "ZanthSDKManager" hears the platform layer's start-game
// message "showEngineGame" ({"gameName": ...}) and hands the name to the
// registered start-game callbacks. A name that arrives before any callback is
// registered waits for the first one instead of being lost.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Tolvane {

class SdkStartReceiver : public engine::Behaviour {
 public:
  void Awake() override;
  // Hands a waiting name to the callbacks once there are any.
  void Update() override;
  void OnShowEngineGame(const std::string& message);
};

class SdkStartStandIn {
 public:
  // Creates the receiver object once (persistent across scenes).
  static void InitSDK();
  static void AdddStartGameAction(std::function<void(const std::string&)> callback);
  // The game name of a start-game message; empty when the text is not a JSON
  // object with a non-empty string "gameName".
  static std::string GameNameOf(const std::string& message);

 private:
  friend class SdkStartReceiver;
  static void Deliver(const std::string& gameName);
  static std::string& Pending();
  static std::vector<std::function<void(const std::string&)>>& Actions();
};

}  // namespace Tolvane
