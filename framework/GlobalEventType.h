#pragma once
// Well-known event names of the bus.

namespace GameFramework {

struct GlobalEventType {
  static constexpr const char* VideoButtonStatus = "VideoButtonStatus";
  static constexpr const char* ApplicationWillResignActive = "GF_ApplicationWillResignActive";
  static constexpr const char* ShowAdsVideo = "GF_ShowAdsVideo";
  static constexpr const char* AdsPlayCallBack = "GF_AdsPlayCallBack";
  static constexpr const char* ShowInterst = "GF_ShowInterst";
  static constexpr const char* GlobalVolumeChange = "GlobalVolumeChange";
  static constexpr const char* GamePause = "GamePause";
  static constexpr const char* NewGamePause = "GF_NewGamePause";
  static constexpr const char* GameFocus = "GF_GameFocus";
  static constexpr const char* PreLoadStart = "PreLoadStart";
  static constexpr const char* AudioPlayStart = "AudioPlayStart";
  static constexpr const char* AudioPlayEnd = "AudioPlayEnd";
  static constexpr const char* SceneLoadOver = "SceneLoadOver";
  static constexpr const char* EnterGame = "EnterGame";
  static constexpr const char* ReadyExitGame = "ReadyExitGame";
  static constexpr const char* MineGameExitLogic = "MineGameExitLogic";
  static constexpr const char* ExitGame = "ExitGame";
  static constexpr const char* BackGameCollection = "BackGameCollection";
  static constexpr const char* AndroidBackKey = "AndroidBackKey";
  static constexpr const char* AppChangeTestMode = "AppChangeTestMode";
  static constexpr const char* OpenUI = "OpenUI";
  static constexpr const char* CloseUI = "CloseUI";
  static constexpr const char* GameEnterNewDay = "GameEnterNewDay";
  static constexpr const char* CutoverLoginSuccess = "GF_CutoverLoginSuccess";
  static constexpr const char* GF_UIButtonClick = "GF_UIButtonClick";
  static constexpr const char* GF_CloseBefore = "GF_CloseBefore";
  static constexpr const char* GF_LoadUIOver = "GF_LoadUIOver";
  static constexpr const char* GF_VisibleUI = "GF_VisibleUI";
  static constexpr const char* GMWindowShow = "GF_GMWindowShow";
  static constexpr const char* HttpWebRequestError = "GF_HttpWebRequestError";
  static constexpr const char* HttpServerErrorCode = "GF_HttpServerErrorCode";
  static constexpr const char* ReceiveServerTime = "GF_ReceiveServerTime";
  static constexpr const char* ReceiveLogin = "GF_ReceiveLogin";
  static constexpr const char* ReceiveLoginOut = "GF_ReceiveLoginOut";
  static constexpr const char* ReceiveGameDataVer = "GF_ReceiveGameDataVer";
  static constexpr const char* LoginSynDataOver = "GF_LoginSynDataOver";
  static constexpr const char* ReceiveDataUploaded = "GF_ReceiveDataUploaded";
  static constexpr const char* ReceiveGetOtherGameData = "GF_ReceiveGetOtherGameData";
  static constexpr const char* ReceiveUserAttachment = "GF_ReceiveUserAttachment";
  static constexpr const char* ServerBindOver = "GF_ServerBindOver";
  static constexpr const char* LoginForcedbind = "GF_LoginForcedbind";
};

}  // namespace GameFramework
