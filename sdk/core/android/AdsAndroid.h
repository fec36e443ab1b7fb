/*
 * Declares the ad operations as static functions, so callers need no object and the class holds no
 * state between calls. Names and parameters follow the ads group of ISDK, but there is no
 * inheritance, so a change to a signature there has to be repeated here by hand.
 */
#pragma once
// Ad calls on the Android route: one static Java call each, logged with the
// ads tag after it returns.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZanthSDK {

class AdsAndroid {
 public:
  static void ShowBannerStatic(int pos);
  // A separate overload, not a default argument: leaving out the filter selects the one-argument
  // Java call instead of sending false.
  static void ShowBannerStatic(int pos, bool filterHighMemorySDK);
  static void HideBannerStatic();
  static void ShowInterstitialStatic(const std::string& game);
  static bool IsShowVideoStatic();
  static bool IsVideoReadyStatic();
  // The flag isn't checked in C++, and no result comes back to show whether a video was played.
  static void ShowVideoStatic(int flag);
  static int GetAdsStatusStatic(int scene, int id);
  static int ShowAdsStatic(int scene, int id, const std::vector<int>& rootRect, const std::vector<int>& pictureRect, const std::vector<int>& footerRect, const std::vector<int>& titleColor, const std::vector<int>& actionBackgroundColor, const std::vector<int>& actionColor);
  static void RemoveAdsWidgetStatic(int index);
  static void SetAdsVisibleStatic(int index, bool visible);
  static void SetRemoveAdsStatic();
  static int GetRemoveAdsState();
  static bool IsOpenRemoveAds();
  static void SetRestoreAdsStatic();
  static int GetVideoStatus();
  static float GetBannerSizeScale(int pos);
  static bool DelayShowBigAdsStatic();
  static void RequestGameOverBigAdsStatic();
  static int GetDrawVideoButtonStatusStatic();
  static void ShowDrawVideoStatic();
  static bool ShowInterstitialResult(const std::string& game, const std::string& interName, const std::string& mtype);
  static bool IsInterstitialReadyStatic(const std::string& game, const std::string& mtype);
  static void RequestVideoStatic(int flag);
  static bool IsCustomVideoReadyStatic(int flag);
  static void SetRemoveVideoAdsStatic();
  static int GetRemoveVideoAdsState();
  static void SetRestoreVideoAdsStatic();
};

}  // namespace ZanthSDK
