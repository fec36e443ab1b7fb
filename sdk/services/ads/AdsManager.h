/*
 * Declares the component that carries ad requests from the game to the platform and brings the
 * results back. The game-facing functions apply the rules, such as removed ads, first show time
 * and video spacing, and then call the pass-through group, which applies none of them. Results
 * arrive later through the callback group, which feeds the listener lists, the stored video
 * callback and the feed placeholder. The public fields hold the state that links a request to its
 * answer, so changing them between the two affects the answer still to come.
 */
#pragma once
// The SDK's ad service, one component on the SDK object: banner,
// interstitials (settle "0" and timed "1") behind one gate with the optional
// half-second pause, rewarded and draw videos, feed ads over a placeholder of
// the game's UI, and the remove-ads state (platform or the SDK's own cache).
// The platform answers by callback messages to the SDK object.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/routine/Routine.h"

namespace engine {
class RectTransform;
class GameObject;
}  // namespace engine

namespace ZanthSDK {

// The numeric value goes to the platform as an int and comes back to the caller as text: Flag2 is
// sent as 1 and answered as "1" where the SDK settles the request itself.
enum class VideFlag { Flag1 = 0, Flag2 = 1, Flag3 = 2 };

class AdsManager : public engine::Behaviour {
 public:
  // Null until Awake has run and again after the component is destroyed, so users have to test it.
  static inline AdsManager* Instance = nullptr;

  AdsManager();
  ~AdsManager() override;
  void Awake() override;
  void OnDestroy() override;

  // --- game-facing ---
  void ShowBanner(int Pos, bool filterHighMemorySDK);
  void HideBanner();
  void ShowInterst(bool IsPauseGame);
  void ShowInterstNew(const std::string& interName, bool IsPauseGame);
  void ShowTimerInterst(const std::string& interName, bool IsPauseGame);
  bool IsCanShowInters();
  bool IsCanShowTimerInters();
  // The returned number is the handle for the matching Remove call, so a listener that can go away
  // before this component has to keep it. The argument is true when the interstitial opened.
  int AddInterstPlayCallBack(std::function<void(bool)> fn) { return m_InterstPlayCallBack.Add(std::move(fn)); }
  void RemoveInterstPlayCallBack(int id) { m_InterstPlayCallBack.Remove(id); }
  int AddInterstCloseCallBack(std::function<void()> fn) { return m_InterstCloseCallBack.Add(std::move(fn)); }
  void RemoveInterstCloseCallBack(int id) { m_InterstCloseCallBack.Remove(id); }
  void SetFirstInterstTimes(float tiems) { FirstInterstTimes = tiems; }
  bool isVideoReady();
  bool IsCanShowVideo();
  // Plays a rewarded video; the result (flag text, success) comes through CallBack.
  void ShowVide(VideFlag videFlag, std::function<void(const std::string&, bool)> CallBack);
  void SetRemoveAds_M();
  int GetRemoveAdsState_Override();
  // Uses the combined state of platform and cache, while IsOpenRemoveAds further down forwards a
  // separate question to the platform.
  bool IsOpenRemoveAds_Override() { return GetRemoveAdsState_Override() == 1; }
  void SetRestoreAdsStatic_Override();
  // Stores three colours as red, green and blue: title, action background and action text. They
  // are sent when a feed is placed, so one already on screen keeps its old colours until it is
  // placed again.
  void SetInformationFlowUIColor(int tr, int tg, int tb, int abr, int abg, int abb, int ar, int ag, int ab);
  int ShowInformationFlow(engine::RectTransform* InformationFlowRoot);
  int ShowInformationFlowNew(engine::RectTransform* InformationFlowRoot, int SceneId);
  void RemoveInformationFlow(int id);
  float GetBannerSizeScale(int pos);
  int GetDrawVideoButtonStatusStatic();
  void ShowDrawVideoStatic();
  void NotifyScreenSizeChanged();

  // --- platform pass-through ---
  void ShowBannerStatic(int pos);
  void ShowBannerStatic(int pos, bool filterHighMemorySDK);
  void HideBannerStatic();
  void ShowInterstitialStatic(const std::string& game);
  bool IsShowVideoStatic();
  bool IsVideoReadyStatic();
  void ShowVideoStatic(int flag);
  int GetAdsStatusStatic(int scene, int id);
  int ShowAdsStatic(int scene, int id, const std::vector<int>& rootRect, const std::vector<int>& pictureRect,
                    const std::vector<int>& footerRect, const std::vector<int>& titleColor,
                    const std::vector<int>& actionBackgroundColor, const std::vector<int>& actionColor);
  void RemoveAdsWidgetStatic(int index);
  void SetAdsVisibleStatic(int index, bool visible);
  void SetRemoveAdsStatic();
  int GetRemoveAdsState();
  bool IsOpenRemoveAds();
  void SetRestoreAdsStatic();
  int GetVideoStatus();
  bool DelayShowBigAdsStatic();
  void RequestGameOverBigAdsStatic();
  bool ShowInterstitialResult(const std::string& game, const std::string& interName, const std::string& mtype);
  bool IsInterstitialReadyStatic(const std::string& game, const std::string& mtype);
  void RequestVideoStatic(int flag);
  bool IsCustomVideoReadyStatic(int flag);
  void SetRemoveVideoAdsStatic();
  int GetRemoveVideoAdsState();
  void SetRestoreVideoAdsStatic();
  bool IsVideoDefaultShowStatic();

  // --- callback messages of the platform ---
  void showInterstitialResult(const std::string& data);
  void showInterstitialClose(const std::string& data);
  void afterVideo(const std::string& data);
  void setVideoButtonStatus(const std::string& data);
  void requestGameOverBigAdsCallback(const std::string& data);

  // Four screen corners (top-left, bottom-left, top-right, bottom-right) as
  // the platform's x, y from the top, width and height.
  static std::vector<int> CalculationPlatformRect(const std::vector<engine::Vector2>& points, float screenHeight);

  // Sent along with the interstitial requests and readiness questions. It must be the same for
  // both, or the readiness would be asked for another name than the one shown.
  std::string GameName = "SDKTest";
  // Callback of the latest video request, called by afterVideo. It is not cleared after the call,
  // so it stays until the next request replaces it.
  std::function<void(const std::string&, bool)> videoPlayAction;
  bool IsOpenAdsRepory = false;
  // Earliest run time of the app at which an interstitial may show; 0 lets the first one through
  // at once.
  float FirstInterstTimes = 0;
  // A point in unscaled time and not a length: video requests before it are turned away.
  float ShowVideoInterval = 0;
  std::array<int, 3> TitleColor{};
  std::array<int, 3> ActionBackgroundColor{};
  std::array<int, 3> ActionColor{};
  // Scene used by ShowInformationFlow; ShowInformationFlowNew takes its scene from the caller.
  // Both use the same InformationFlowID.
  int InformationFlowscene = 2;
  int InformationFlowID = 99;
  // Records which of the two layouts was shown last, because later callbacks must look up the
  // parts in the same way.
  bool isUseNewInfoFlow = false;
  // Id the platform gave for the feed on screen; a negative value means there is none.
  int currInformationFlowId = -1;
  // Does not own the placeholder, which belongs to the game's UI and may disappear first, so test
  // it at each use.
  engine::Ref<engine::RectTransform> LstInformationFlowRoot;

 private:
  bool CheckCanShowInterst();
  void ShowInterstByType(const std::string& interName, bool IsPauseGame, const char* mtype);
  // These routines touch members after their waits, so they are started with this component as
  // their owner.
  engine::Routine Wait05();
  engine::Routine PlayVideo(int flag, std::function<void(const std::string&, bool)> CallBack);
  engine::Routine ReplaceInformationFlow();
  int PlaceInformationFlow(engine::RectTransform* root, engine::RectTransform* picture, engine::RectTransform* footer,
                           int scene);
  void SwitchSnowflakeOff();

  engine::Multicast<bool> m_InterstPlayCallBack;
  engine::Multicast<> m_InterstCloseCallBack;
  // The event system object switched off by the pause, held until the pause ends and switches it
  // on again.
  engine::Ref<engine::GameObject> eventSystem;
};

}  // namespace ZanthSDK
