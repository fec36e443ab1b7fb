/*
 * Gives GlobalData's stored settings one shared spelling for each key, so a getter and its setter
 * reach the same slot.
 */
#pragma once
// The stored-settings keys of the global data.

namespace GameFramework {

struct UserDataKey {
  // The quoted text is what storage sees: changing it cuts off the value already saved, and the
  // setting reads as its default.
  static constexpr const char* MusicGameVolume = "MusicGameVolume";
  static constexpr const char* SoundGameVolume = "SoundGameVolume";
  static constexpr const char* Vibration = "GF_Vibration";
  static constexpr const char* MineGameMainGame = "GF_MineGameMainGame";
  static constexpr const char* FirstStart = "GF_FirstStart";
  static constexpr const char* Day = "Day";
  static constexpr const char* CommonGold = "GF_CommonGold";
  static constexpr const char* IsShowEvaluate = "GF_IsShowEvaluate";
  static constexpr const char* LastShowEvaluateUIDay = "GF_LastShowEvaluateUIDay";
  static constexpr const char* ShowEvaluateUICount = "GF_ShowEvaluateUICount";
  static constexpr const char* ClickUserProtocol = "GF_ClickUserProtocol";
  static constexpr const char* IDFA_Touchtime = "GF_IDFATouchtime";
  static constexpr const char* Notice_Touchtime = "GF_NoticeTouchtime";
  static constexpr const char* NoticeCount = "GF_NoticeCount";
  static constexpr const char* IDFAIsOpen = "GF_IDFAIsOpen";
  // The text lacks the IDFA part of the constant's name.
  static constexpr const char* IDFAReceiveAward = "GF_ReceiveAward";
  // This entry's int slot also holds IsSynLocalData, which has no key here.
  static constexpr const char* LoginUserID = "GF_LoginUserID";
};

}  // namespace GameFramework
