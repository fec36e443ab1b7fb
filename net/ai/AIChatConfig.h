#pragma once
// Where the chat service lives and how long a question may take. The host
// and the key are deployment settings read from the environment
// (TOLVANE_AI_CHAT_HOST, TOLVANE_AI_CHAT_KEY); none is built in.

#include <string>

namespace GameFramework::AI {

struct AIChatConfig {
  static constexpr const char* kPath = "/openai/deployments/zanthxz/chat/completions";
  static constexpr const char* kQuery = "api-version=2023-03-15-preview";
  static constexpr const char* kHostVariable = "TOLVANE_AI_CHAT_HOST";
  static constexpr const char* kKeyVariable = "TOLVANE_AI_CHAT_KEY";

  std::string host;    // "https://name.example.com"; empty: no service
  std::string ApiKey;  // sent only in a header, only over HTTPS, never logged
  int Timeout = 10;    // seconds

  // The chat-completions address, or empty without a host.
  std::string Url() const { return host.empty() ? std::string() : host + kPath + "?" + kQuery; }
  static AIChatConfig FromEnvironment();
};

}  // namespace GameFramework::AI
