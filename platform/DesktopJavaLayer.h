#pragma once
// The Java layer of a desktop run: answers every static call from a settings
// file (content/platform/desktop-java.json) and sends the scripted messages
// back through JavaMessageQueue. What the file does not name answers with the
// zero value of the result type (false, 0, 0.0, empty).
//
// File format (see docs/java-bridge.md):
//   {
//     "classes": ["com.common.game.GameActHelper"],          // optional
//     "answers": { "com.common.game.GameActHelper.getPackageName": "com.x",
//                  "*.isShowShare": true,                       // "*" = any class
//                  "*.getOnlineConfigParams": {"byArgument": {"gap": "3"}, "default": ""} },
//     "messages": { "*.downloadGoogleAsset": [
//        {"object": "ZanthSDKManager", "method": "downloadGoogleAssetSuccessCallBack",
//         "message": "{\"moduleName\":\"{0}\"}", "delayFrames": 2}] },
//     "startMessages": [ {"object": "ZanthSDKManager", "method": "showEngineGame",
//                         "message": "{\"gameName\":\"Tolvane\"}", "delayFrames": 1} ]
//   }
// "{0}", "{1}", … in a message stand for the call's arguments, JSON-escaped.
// Built-in answers serve asset packs from platform::AssetPacks by the first
// argument: {"builtin": "assetPackPath" | "assetPackTotalSize" |
// "assetPackDownloadSize"}; a message may carry "when": "assetPackAvailable" or
// "assetPackMissing". {"builtin": "daysSinceFirstRun"} counts whole days since
// the first run stored in the data folder; {"builtin": "installDeviceId"} and
// {"builtin": "installUuid"} answer the install's own id (InstallId), drawn
// once and kept in the data folder; {"builtin": "localeLanguageCode"}
// and {"builtin": "systemLanguage"} answer the desktop's locale
// (platform::DesktopLocale); {"builtin": "firstArgument"} hands the first
// argument back (a text filter with nothing to filter); {"builtin": "openUrl"} hands an
// http(s) address to the opener of "urlOpener" ({"command": ..., "enabled":
// bool}) or only logs it. {"builtin": "reportLog"} appends the call as one JSON
// line to the report log in the data folder ("reportLog": file name, default
// "desktop-reports.jsonl", bounded: ReportLog). Void calls without a built-in
// are logged.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/JavaBridge.h"
#include "platform/JavaMessageQueue.h"

namespace platform {

class DesktopJavaLayer : public JavaBridge {
 public:
  DesktopJavaLayer() = default;

  // Replaces the settings; false (with an error line, no settings) when the
  // file cannot be read or is not a JSON object.
  bool LoadFile(const std::string& path);
  bool LoadText(const std::string& text, const std::string& origin = "desktop-java");
  // Lays the "answers" of a second file over the loaded ones (a run pointed
  // at a server answers its domains so); false, changing nothing, when the
  // file cannot be read or has no "answers" object.
  bool MergeAnswersFile(const std::string& path);
  // Lays answers over the loaded ones; what names them in the log line.
  void MergeAnswers(const nlohmann::json& answers, const std::string& what);

  // Posts the start messages (e.g. the start-game message) to the queue.
  void Start();

  JavaValue CallStatic(const std::string& className, const std::string& methodName,
                       const std::vector<JavaValue>& args, JavaType result) override;

  // The scripted answer for a call as the file states it; nullopt when none.
  std::optional<JavaValue> Answer(const std::string& className, const std::string& methodName,
                                  JavaType result) const;

  // Where the first-run date is kept (default: the persistent data folder).
  void SetFirstRunFile(std::string path) { firstRunFile_ = std::move(path); }
  std::string FirstRunFile() const;

  // Where the install's own device id is kept (the persistent data folder).
  std::string InstallIdFile() const;

  // Where the reports are written, one JSON line each (default: the data folder).
  void SetReportLogFile(std::string path) { reportLogFile_ = std::move(path); }
  std::string ReportLogFile() const;

  // The default location of the settings file below a content folder.
  static std::string DefaultPath(const std::string& contentRoot);

 protected:
  bool CreateInstance(const std::string& className) override;

 private:
  bool KnowsClass(const std::string& className) const;
  const nlohmann::json* Find(const nlohmann::json& table, const std::string& className,
                             const std::string& methodName) const;
  JavaValue Builtin(const nlohmann::json& v, const std::vector<JavaValue>& args, JavaType result);
  void SendMessagesFor(const std::string& className, const std::string& methodName,
                       const std::vector<JavaValue>& args);

  nlohmann::json settings_ = nlohmann::json::object();
  std::optional<std::set<std::string>> classes_;
  std::string origin_ = "desktop-java";
  std::set<std::string> warned_;
  std::string firstRunFile_;
  std::string reportLogFile_;
  std::string methodOf_;
  void AppendReport(const std::string& method, const std::vector<JavaValue>& args);
};

}  // namespace platform
