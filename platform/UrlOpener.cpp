/*
 * Checks an address, reads the opener settings and starts the opener as a child process. Open
 * returns false for a refused address, for an opener that is off or unnamed and for a failed
 * start; each of those paths leaves a log line.
 */
#include "platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Debug.h"

extern char** environ;

namespace platform {

bool UrlOpener::IsWebAddress(const std::string& url) {
  // Eight characters are enough for the longer of the two prefixes. Only this copy is lowered, so
  // an upper-case scheme passes and the address itself keeps its case.
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  if (!scheme || url.size() > 4096) return false;
  // Control characters and blanks never belong in an address handed on.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool UrlOpener::Open(const std::string& url, const nlohmann::json& settings) {
  if (!IsWebAddress(url)) {
    engine::Debug::LogWarning("desktop-java: openUrl refused (only http and https addresses): " + url);
    return false;
  }
  const bool enabled = settings.is_object() && settings.value("enabled", false);
  const std::string command = settings.is_object() ? settings.value("command", std::string("xdg-open")) : "xdg-open";
  if (!enabled || command.empty()) {
    engine::Debug::Log("desktop-java: openUrl " + url);
    return false;
  }
  // posix_spawnp wants a null-terminated array of non-const pointers; both strings outlive the
  // call.
  std::vector<char*> argv = {const_cast<char*>(command.c_str()), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, command.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    engine::Debug::LogWarning("desktop-java: cannot start " + command + " for " + url);
    return false;
  }
  engine::Debug::Log("desktop-java: openUrl " + url + " with " + command);
  // The opener hands the address on and ends; reap it without waiting.
  waitpid(pid, nullptr, WNOHANG);
  return true;
}

}  // namespace platform
