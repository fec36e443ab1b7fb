#pragma once
// What the utilities call in higher layers (SDK toasts, analytics errors, the
// framework's texts). Those layers register their functions at start-up;
// until then the calls do nothing and texts come back as their keys.

#include <functional>
#include <string>

namespace GameFramework {

struct FrameworkServices {
  std::function<void(const std::string& text)> showToast;
  std::function<void(int errorId, const std::string& message)> reportClientError;
  std::function<std::string(const std::string& key)> langText;
  // The logged-in user's id (empty while nobody is logged in).
  std::function<std::string()> loginUserId;
  // The domain group the platform assigns to the game; unset while the SDK
  // tool manager does not exist.
  std::function<std::string()> gameNetGroup;
  // The SDK's app information (empty until known).
  std::function<std::string()> deviceId;
  std::function<std::string()> appVersion;
  std::function<std::string()> packageName;
  std::function<std::string()> zanthId;
  // Whether the build is a release version (false while unset).
  std::function<bool()> isReleaseVersion;

  static FrameworkServices& Instance();
  static void Reset();

  static void ShowToast(const std::string& text);
  static void ReportClientError(int errorId, const std::string& message);
  static std::string LangText(const std::string& key);
  static std::string LoginUserId();
  static std::string Call(const std::function<std::string()>& f) { return f ? f() : std::string(); }
};

}  // namespace GameFramework
