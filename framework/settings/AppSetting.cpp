/*
 * Holds the run's settings and builds the asset paths and URLs from them. The settings behind
 * accessors live in one function-local State, the plain ones are static members, and ResetSettings
 * puts both back. The streaming paths join a root, the platform folder and the game name passed
 * through KeywordEncryption, so platform and name have to be set before a path is asked for.
 * LoadProjectSetting is a routine that fills PSetting from a JSON file.
 */
#include "framework/settings/AppSetting.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Wait.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/ciphers/KeywordEncryption.h"
#include "framework/files/SafeName.h"
#include "framework/text/StringTools.h"
#include "framework/logging/UtilLog.h"
#include "framework/services/TestResets.h"

namespace GameFramework {
namespace {

struct State {
  bool useNewRes = false;
  EReleasePlatform platform = EReleasePlatform::None;
  bool releaseAB = false;
  bool smallPackage = false;
  bool gameCollection = false;
  std::string mineGameName;
  bool mineGameNamed = false;  // set by the start-up, not derived from a path
  std::string platformName = "Android";
  std::string dataPath;
  bool projectLoaded = false;
  bool xyxLogged = false;
  bool dyWebLogged = false;
  int processFlow = 0;
  // Kept beside platform, not merged into it: SetReleasePlatformChoice leaves EPlatformType() as
  // it was, so the code that reads the choice has to apply it.
  EReleasePlatform platformChoice = EReleasePlatform::None;
};
// Declared ahead because S() registers it while its own body calls S().
void ResetSettings();
State& S() {
  static State s;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("AppSetting", [] { ResetSettings(); });
  return s;
}
// The plain static settings too, so no test inherits another's switches.
void ResetSettings() {
  S() = State{};
  // From here on the values repeat the member initialisers in the header; a changed default has to
  // be written in both places, or a test starts from a different value than the program.
  AppSetting::IsPortrait = false;
  AppSetting::IsBangs = false;
  AppSetting::BangsPixel = 0;
  AppSetting::isHeightCtrWidthFixedWidth = true;
  AppSetting::GameId = 0;
  AppSetting::DynamicABFile.clear();
  AppSetting::DynamicABFileList.clear();
  AppSetting::IsVersionPackage = false;
  AppSetting::IsIgnoreSDK = false;
  AppSetting::PSetting.reset();
  AppSetting::appBuildTestApkVer.clear();
  AppSetting::BundleArtResFolders = {"Textures", "Prefabs", "Materials", "Model"};
  AppSetting::mineGameModel = MineGameModel::None;
  AppSetting::mineGameModelName = "None";
}

std::string AsUrl(const std::string& path) { return path.find("://") == std::string::npos ? "file://" + path : path; }

}  // namespace

bool AppSetting::UseNewRes() { return S().useNewRes; }
void AppSetting::SetUseNewRes(bool on) { S().useNewRes = on; }
EReleasePlatform AppSetting::EPlatformType() { return S().platform; }
void AppSetting::SetEPlatformType(EReleasePlatform p) { S().platform = p; }
int AppSetting::ProcessFlow() { return S().processFlow; }
void AppSetting::SetProcessFlow(int flow) { S().processFlow = flow; }
EReleasePlatform AppSetting::ReleasePlatformChoice() { return S().platformChoice; }
void AppSetting::SetReleasePlatformChoice(EReleasePlatform p) { S().platformChoice = p; }
bool AppSetting::IsReleaseAB() { return S().releaseAB; }
void AppSetting::SetIsReleaseAB(bool on) { S().releaseAB = on; }
bool AppSetting::IsSmallPackage() { return S().smallPackage; }
void AppSetting::SetIsSmallPackage(bool on) { S().smallPackage = on; }
bool AppSetting::IsGameColletion() { return S().gameCollection; }
void AppSetting::SetIsGameColletion(bool on) { S().gameCollection = on; }

// An empty name is taken from the folder above the last one: a data path ending in "/app/Data"
// gives "app". Once stored, it no longer follows SetEngineDataPath; if the check refuses it, the
// name stays empty and the next call tries again. Deriving does not set mineGameNamed. The
// reference is to the live setting, so a later SetMineGameName changes what it reads.
const std::string& AppSetting::MineGameName() {
  if (S().mineGameName.empty()) {
    auto parts = Tools::StringTools::SplitStr(EngineDataPath(), '/').value_or(std::vector<std::string>{});
    if (parts.size() >= 2) {
      const std::string& derived = parts[parts.size() - 2];
      if (SafeName::Check(derived, "game name")) S().mineGameName = derived;
    }
  }
  return S().mineGameName;
}

bool AppSetting::SetMineGameName(const std::string& name) {
  // Checked before anything is stored, so a refused name leaves both the earlier name and the
  // named flag untouched.
  if (!SafeName::Check(name, "game name")) return false;
  S().mineGameName = name;
  S().mineGameNamed = true;
  return true;
}

bool AppSetting::IsMineGameNamed() { return S().mineGameNamed; }

std::string AppSetting::Webgl_dy_RemoteURL() { return FrameworkSettings::Instance().webRemoteUrl; }

const std::string& AppSetting::PlatformName() { return S().platformName; }
void AppSetting::SetPlatformName(const std::string& name) { S().platformName = name; }

std::string AppSetting::EngineDataPath() {
  if (!S().dataPath.empty()) return S().dataPath;
  return engine::Application::persistentDataPath() + "/Data";
}
void AppSetting::SetEngineDataPath(const std::string& path) { S().dataPath = path; }

bool AppSetting::IsXYXNativeMode() {
  bool on = EPlatformType() == EReleasePlatform::RPWebGL_DY;
  if (on && !S().xyxLogged) UtilLog::Log("启动抖音Native模式,SDK接口将转入小游戏DYISDK");
  S().xyxLogged = true;
  return on;
}

bool AppSetting::IsDYResMode_Web() {
  bool on = EPlatformType() == EReleasePlatform::RPWebGL_DY && !Webgl_dy_RemoteURL().empty();
  if (on && !S().dyWebLogged) UtilLog::Log("抖音Native模式，资源选择放在云存储");
  S().dyWebLogged = true;
  return on;
}

// Ends in a slash, so a file name can be appended directly.
std::string AppSetting::StreamingAssetsPath() {
  return engine::Application::streamingAssetsPath() + "/" + PlatformName() + "/" +
         KeywordEncryption::GetValue(MineGameName()) + "/";
}

// Remote mode swaps only the root; the platform folder and the name part are the same as in
// StreamingAssetsPath(), so the remote storage has to mirror the packaged layout. Otherwise the
// result is the local path as it stands, with no scheme added.
std::string AppSetting::StreamingAssetsURL() {
  if (EPlatformType() == EReleasePlatform::RPWebGL_DY && IsDYResMode_Web())
    return Webgl_dy_RemoteURL() + "/" + PlatformName() + "/" + KeywordEncryption::GetValue(MineGameName()) + "/";
  return StreamingAssetsPath();
}

std::string AppSetting::PersistentDataPath() {
  return engine::Application::persistentDataPath() + "/" + PlatformName() + "/";
}
std::string AppSetting::PersistentDataURL() { return "file:///" + PersistentDataPath(); }
std::string AppSetting::DataPath() { return EngineDataPath() + "/"; }

// absolute() resolves against the current working directory, so the result depends on where the
// process runs; the folder need not exist.
std::string AppSetting::ExportResBaseDir() {
  return Tools::StringTools::ChangePathFormat(
      std::filesystem::absolute("ProtoConfig/Product/AssetBundles/").string());
}

bool AppSetting::ProjectSettingLoaded() { return S().projectLoaded; }

engine::Routine AppSetting::LoadProjectSetting() {
  if (S().projectLoaded) co_return;
  auto req = engine::WebRequest::Get(AsUrl(engine::Application::streamingAssetsPath() + "/ProjectSetting.json"));
  co_await engine::Await(req->SendWebRequest());
  // Set before the result is looked at: a failed or unreadable load counts as done too and is not
  // tried again. To know whether there are values, test PSetting, not ProjectSettingLoaded().
  S().projectLoaded = true;
  if (req->Result() != engine::WebRequestResult::Success) {
    UtilLog::Warning("工程设置：" + req->Error());
    co_return;
  }
  try {
    // PSetting is assigned only after parsing and conversion succeed, so a throw leaves it as it
    // was. The values arrive unchecked; the validated copies stay 0 until VerifyLangValue() is
    // called.
    PSetting = nlohmann::json::parse(req->DownloadText()).get<ProjectSetting>();
  } catch (const std::exception& e) {
    UtilLog::Warning(std::string("工程设置：") + e.what());
  }
}

}  // namespace GameFramework
