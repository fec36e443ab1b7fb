#pragma once
// App-wide state outside any game record: in-memory switches, and the stored
// settings read and written through UserDataPrefs under UserDataKey.

#include <string>

#include "framework/lang/ELangType.h"

namespace GameFramework {

class GlobalData {
 public:
  // In memory only.
  static inline bool IsUseApplicationFocus = true;
  static inline std::string MineAppName = "-1";
  static inline ELangType appDefaultLangType = ELangType::ZH_CN;
  // The language in use, chosen at start-up or set later (the language module's LangTypeStatic).
  static inline ELangType curLangType = ELangType::ZH_CN;
  static inline int localELangLibrary = 1;  // ZH_CN
  static inline bool IsFirstStartGame = true;
  static inline int EngineType = 0;
  static inline std::string GameName;
  static inline bool UseGameCollectionNetVersion = false;
  static inline bool IsLookVideo = false;

  // Stored settings (getter: slot with its default; setter: slot).
  static float MusicGameVolume();
  static void SetMusicGameVolume(float v);
  static float SoundGameVolume();
  static void SetSoundGameVolume(float v);
  static int Vibration();
  static void SetVibration(int v);
  static std::string MineGameMainGame();
  static void SetMineGameMainGame(const std::string& v);
  static int IsFirstStart();
  static void SetIsFirstStart(int v);
  static int Day();
  static void SetDay(int v);
  static int CommonGold();
  static void SetCommonGold(int v);
  static int IsShowEvaluate();
  static void SetIsShowEvaluate(int v);
  static int LastShowEvaluateUIDay();
  static void SetLastShowEvaluateUIDay(int v);
  static int ShowEvaluateUICount();
  static void SetShowEvaluateUICount(int v);
  static int ClickUserProtocol();
  static void SetClickUserProtocol(int v);
  static std::string IDFATouchtime();
  static void SetIDFATouchtime(const std::string& v);
  static std::string NoticeTouchtime();
  static void SetNoticeTouchtime(const std::string& v);
  static int NoticeCount();
  static void SetNoticeCount(int v);
  static int IDFAIsOpen();
  static void SetIDFAIsOpen(int v);
  static int IDFAReceiveAward();
  static void SetIDFAReceiveAward(int v);
  // A stored id that is not a safe folder name reads as absent (empty).
  static std::string LoginUserID();
  static void SetLoginUserID(const std::string& id);
  // Kept in the int slot of the login id's entry.
  static int IsSynLocalData();
  static void SetIsSynLocalData(int v);

  // Debug switches: only in a non-release build.
  static bool HideVideo();
  static void SetHideVideo(bool on);
  static bool JumpVideo();
  static void SetJumpVideo(bool on);
  static bool IsReleaseVersion();
  // The framework's pause state; PauseGame pauses with the time scale.
  static bool IsGamePause();
  static void PauseGame(bool pause);
  // The SDK's rewarded-video function (id 5) and days since the first launch
  // (both asked of the SDK's app services, as are the release flag and the
  // login-id change report).
  static bool ActiveVideoBtn();
  static int InstallDay();

  // Sends "GameEnterNewDay" (new day, old day) when the stored day differs
  // from the install day.
  static void CheckNewDay();

  // A name that may form one path segment: [A-Za-z0-9_.-]+, not "." and
  // without "..".
  static bool IsSafePathName(const std::string& name);

 private:
  static inline bool hideVideo_ = false;
  static inline bool jumpVideo_ = false;
};

}  // namespace GameFramework
