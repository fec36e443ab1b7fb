/*
 * Gives the game one place for its global settings. Stored ones are read from and written to
 * UserDataPrefs on each call, with the default supplied at the read; the others are plain statics
 * that last as long as the process. The login id gets special care because it selects the folder
 * of the account's records: it is recovered from disk after a damaged settings file, and withheld
 * when it is not usable as a folder name. CheckNewDay compares the stored day with the SDK's day
 * count and announces a change.
 */
#include "game/foundation/data/GlobalData.h"

#include <any>
#include <filesystem>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/files/GamePath.h"
#include "framework/MsgDispatcher.h"
#include "framework/settings/AppSetting.h"
#include "framework/files/SafeName.h"
#include "framework/services/SdkServices.h"
#include "game/foundation/data/UserDataKey.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
// Process-wide statics: their reset is registered when the program starts.
[[maybe_unused]] const bool kReset = GameFramework::TestResets::Add("GlobalData", [] {
  // Only the in-memory values are put back here; settings stored through UserDataPrefs are not
  // touched. A new static needs a line here, or its value leaks from one test into the next.
  GlobalData::IsUseApplicationFocus = true;
  GlobalData::MineAppName = "-1";
  GlobalData::appDefaultLangType = ELangType::ZH_CN;
  GlobalData::curLangType = ELangType::ZH_CN;
  GlobalData::localELangLibrary = 1;
  GlobalData::IsFirstStartGame = true;
  GlobalData::EngineType = 0;
  GlobalData::GameName.clear();
  GlobalData::UseGameCollectionNetVersion = false;
  GlobalData::IsLookVideo = false;
  GlobalData::SetHideVideo(false);
  GlobalData::SetJumpVideo(false);
});
}  // namespace

using P = UserDataPrefs;
using K = UserDataKey;

// The default of 1 applies until a value has been stored, so a fresh player starts with sound on.
float GlobalData::MusicGameVolume() { return P::GetFloat(K::MusicGameVolume, 1); }
void GlobalData::SetMusicGameVolume(float v) { P::SetFloat(K::MusicGameVolume, v); }
float GlobalData::SoundGameVolume() { return P::GetFloat(K::SoundGameVolume, 1); }
void GlobalData::SetSoundGameVolume(float v) { P::SetFloat(K::SoundGameVolume, v); }
int GlobalData::Vibration() { return P::GetInt(K::Vibration, 0); }
void GlobalData::SetVibration(int v) { P::SetInt(K::Vibration, v); }
std::string GlobalData::MineGameMainGame() { return P::GetString(K::MineGameMainGame, ""); }
void GlobalData::SetMineGameMainGame(const std::string& v) { P::SetString(K::MineGameMainGame, v); }
int GlobalData::IsFirstStart() { return P::GetInt(K::FirstStart, 0); }
void GlobalData::SetIsFirstStart(int v) { P::SetInt(K::FirstStart, v); }
int GlobalData::Day() { return P::GetInt(K::Day, 0); }
void GlobalData::SetDay(int v) { P::SetInt(K::Day, v); }
int GlobalData::CommonGold() { return P::GetInt(K::CommonGold, 0); }
void GlobalData::SetCommonGold(int v) { P::SetInt(K::CommonGold, v); }
int GlobalData::IsShowEvaluate() { return P::GetInt(K::IsShowEvaluate, 0); }
void GlobalData::SetIsShowEvaluate(int v) { P::SetInt(K::IsShowEvaluate, v); }
// The default is -1, not 0, so that "not shown yet" differs from a stored day 0.
int GlobalData::LastShowEvaluateUIDay() { return P::GetInt(K::LastShowEvaluateUIDay, -1); }
void GlobalData::SetLastShowEvaluateUIDay(int v) { P::SetInt(K::LastShowEvaluateUIDay, v); }
int GlobalData::ShowEvaluateUICount() { return P::GetInt(K::ShowEvaluateUICount, 0); }
void GlobalData::SetShowEvaluateUICount(int v) { P::SetInt(K::ShowEvaluateUICount, v); }
int GlobalData::ClickUserProtocol() { return P::GetInt(K::ClickUserProtocol, 0); }
void GlobalData::SetClickUserProtocol(int v) { P::SetInt(K::ClickUserProtocol, v); }
std::string GlobalData::IDFATouchtime() { return P::GetString(K::IDFA_Touchtime, ""); }
void GlobalData::SetIDFATouchtime(const std::string& v) { P::SetString(K::IDFA_Touchtime, v); }
std::string GlobalData::NoticeTouchtime() { return P::GetString(K::Notice_Touchtime, ""); }
void GlobalData::SetNoticeTouchtime(const std::string& v) { P::SetString(K::Notice_Touchtime, v); }
int GlobalData::NoticeCount() { return P::GetInt(K::NoticeCount, 0); }
void GlobalData::SetNoticeCount(int v) { P::SetInt(K::NoticeCount, v); }
int GlobalData::IDFAIsOpen() { return P::GetInt(K::IDFAIsOpen, 0); }
void GlobalData::SetIDFAIsOpen(int v) { P::SetInt(K::IDFAIsOpen, v); }
int GlobalData::IDFAReceiveAward() { return P::GetInt(K::IDFAReceiveAward, 0); }
void GlobalData::SetIDFAReceiveAward(int v) { P::SetInt(K::IDFAReceiveAward, v); }

// "." is refused separately because, joined to a folder, it names that same folder, and an account
// would then share the game's own records.
bool GlobalData::IsSafePathName(const std::string& name) { return name != "." && SafeName::IsSafe(name); }

namespace {
// Limits the search for a lost account to one per process, until a test reset.
bool& AccountLookedFor() {
  static bool looked = false;
  [[maybe_unused]] static const bool reset = TestResets::Add("GlobalData.account", [] { AccountLookedFor() = false; });
  return looked;
}

// The account whose records were saved last: the account folder whose
// version file (written with every save of a logged-in account) is newest.
std::string LastAccountOnDisk() {
  namespace fs = std::filesystem;
  const auto game = GamePath::Instance().GameDataFolder("");
  if (!game) return {};
  std::error_code ec;
  std::string best;
  fs::file_time_type newest{};
  // The error_code forms keep a failing directory read from throwing; the loop ends and the best
  // account found so far is used.
  for (fs::directory_iterator it(*game, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const fs::path versions = it->path() / "GameDataVer.txt";
    std::error_code e;
    // Plain files, unusable names and folders without a version file are passed over, so a folder
    // that merely exists does not count as an account.
    if (!it->is_directory(e) || !GlobalData::IsSafePathName(name) || !fs::is_regular_file(versions, e)) continue;
    const auto when = fs::last_write_time(versions, e);
    // With version files from 10:00 in folder A and 12:00 in folder B, B wins. On equal times the
    // folder seen first stays, and a time that cannot be read is skipped.
    if (!e && (best.empty() || when > newest)) best = name, newest = when;
  }
  return best;
}
}  // namespace

std::string GlobalData::LoginUserID() {
  std::string id = P::GetString(K::LoginUserID, "");
  // A damaged settings file must not forget the account: the start goes on
  // with the last account's records, never the device's older ones.
  if (id.empty() && P::FileWasUnreadable() && !AccountLookedFor()) {
    // Set before the search, so a search that finds nothing is not repeated on each later call.
    AccountLookedFor() = true;
    id = LastAccountOnDisk();
    if (!id.empty()) {
      CLog::Warning("UserData.txt was damaged: the start goes on with the last account's records");
      // Storing the id lets the next call find it in the settings without going to disk.
      P::SetString(K::LoginUserID, id);
    }
  }
  // An id that fails the name check is answered as empty, so records go to the folder used without
  // a login; the stored value itself is left as it is.
  return id.empty() || IsSafePathName(id) ? id : std::string();
}

void GlobalData::SetLoginUserID(const std::string& id) {
  // The report needs the old id, which is read from the settings, so it must come before the new
  // one is stored.
  SdkAppServices()->ReportLoginUserIDChange(P::GetString(K::LoginUserID, ""), id);
  P::SetString(K::LoginUserID, id);
}

int GlobalData::IsSynLocalData() { return P::GetInt(K::LoginUserID, 0); }
void GlobalData::SetIsSynLocalData(int v) { P::SetInt(K::LoginUserID, v); }

bool GlobalData::IsReleaseVersion() {
  // Either condition is enough: a debug build needs the package flag off and the SDK reporting
  // debug.
  return AppSetting::IsVersionPackage || !SdkAppServices()->IsDebugVer();
}
// The flag can be set in a release version too, but it reads as false there. JumpVideo follows the
// same rule.
bool GlobalData::HideVideo() { return !IsReleaseVersion() && hideVideo_; }
void GlobalData::SetHideVideo(bool on) { hideVideo_ = on; }
bool GlobalData::JumpVideo() { return !IsReleaseVersion() && jumpVideo_; }
void GlobalData::SetJumpVideo(bool on) { jumpVideo_ = on; }

bool GlobalData::IsGamePause() { return GameFrameEntry::IsPauseGame(); }
void GlobalData::PauseGame(bool pause) { GameFrameEntry::PauseGame(pause, true); }
bool GlobalData::ActiveVideoBtn() { return SdkAppServices()->IsAdsVideoOpen(); }
int GlobalData::InstallDay() { return SdkAppServices()->GetDaysByFirstLaunch(); }

void GlobalData::CheckNewDay() {
  int install = InstallDay();
  int old = Day();
  // Any difference counts, including a smaller number. Going from day 3 to day 5 sends one message
  // with 5 and 3, not one for each day; a fresh player on day 0 gets none, as the stored default
  // is 0.
  if (old == install) return;
  // Stored before the message goes out, so a receiver that reads Day or calls CheckNewDay again
  // sees the new day and does not trigger a second message.
  SetDay(install);
  // Receivers take the arguments by position: the new day first, then the old one, both as int.
  MsgDispatcher::SendMessage("GameEnterNewDay", ArgList{std::any(install), std::any(old)});
}

}  // namespace GameFramework
