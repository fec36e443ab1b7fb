/*
 * Connects the ad control, its data managers and the ad SDK to the interfaces the rest of the game
 * calls. AdControlServices forwards pacing and level reports to the one AdControl, while timed
 * interstitials, videos, banner size and item records go directly to the SDK. A level start does
 * more than report: it also prepares the per-level ad state. Install registers managers and button
 * types first, then the control and the service objects.
 */
#include "game/ads/AdsInstall.h"

#include <memory>

#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "game/ads/control/AdControl.h"
#include "game/ads/data/ADManager.h"
#include "game/ads/online/FeatureParameters.h"
#include "game/ads/services/AdGame.h"
#include "game/ads/services/AdSdk.h"
#include "game/ads/video/UIVideoBtn.h"
#include "game/ads/video/VideoBtnManager.h"
#include "game/ads/video/VideoBtnTypes.h"
#include "game/foundation/services/AdServices.h"
#include "game/startup/LogicControlList.h"
#include "sdk/core/services/SdkGameServices.h"
#include "sdk/services/ads/AdsManager.h"

namespace Tolvane {

namespace {

// The instance is asked for on each call rather than kept, so no pointer from before a dispose
// stays in use here.
AdControl& Ad() { return *AdControl::I(); }

// A normal level starts (or restarts): a new tube-count decision and one more
// level start counted, then the start report.
void LevelStarts() {
  Ad().SharePlayScreenSettings();  // the play screen's controller may be new
  // Allows the tube-count decision again for this level; while the flag is set,
  // ShowQyxGamingInsertControlInsertAD returns at once.
  Ad().haveShowQyxGamingInsertControlData = false;
  // The setter ignores this outside the normal mode; otherwise it also updates the gaps of the
  // tube-count and pour-count interstitials.
  Ad().SetCulLevelNumStart(Ad().CulLevelNumStart() + 1);
  Ad().ReportStartLeve(false);
}

// The game's one answer of the ad pacing and its reports.
class AdControlServices final : public IAdServices {
 public:
  void ShowInsertAD(bool restart, bool skip) override { Ad().ShowInsertAD(restart, skip); }
  void ShowCupComInsertADByTime() override { Ad().ShowCupComInsertADByTime(); }
  void ShowQyxGamingInsertControlInsertAD() override { Ad().ShowQyxGamingInsertControlInsertAD(); }
  void CheckShowQyxGamingInsertControlInsertAD() override { Ad().CheckShowQyxGamingInsertControlInsertAD(); }
  void ShowQyxEndlessInsertInsertAD() override { Ad().ShowQyxEndlessInsertInsertAD(); }
  void ShowQyxTimingInsertControlInsertAD() override { Ad().ShowQyxTimingInsertControlInsertAD(); }
  void ShowTimerInterst(const std::string& key, bool pauseGame) override { AdSdk().ShowTimerInterst(key, pauseGame); }
  bool IsCanShowTimerInters() override {
    // Without an SDK manager instance the answer is no.
    return ZanthSDK::AdsManager::Instance && ZanthSDK::AdsManager::Instance->IsCanShowTimerInters();
  }
  bool IsGooglePlatform() override { return AdGame().IsGooglePlatform(); }
  void ShowBanner() override { Ad().ShowBanner(); }
  void HideBanner() override { Ad().HideBanner(); }
  float GetBannerSizeScale(int pos) override { return AdSdk().GetBannerSizeScale(pos); }
  // The relive screen's video is a revive video; any other a reward video.
  void PlayVideo(const char* label, std::function<void(bool)> onResult) override {
    // The null test has to come before the string is built. "relive" gives 1; any other label, or
    // none, gives 0.
    const int flag = label && std::string(label) == "relive" ? 1 : 0;
    // The lambda owns the callback, so it stays valid if the result arrives after PlayVideo has
    // returned.
    AdSdk().ShowVide(flag, [cb = std::move(onResult)](const std::string&, bool ok) {
      // Calling an empty std::function throws, so this test lets a screen pass no callback.
      if (cb) cb(ok);
    });
  }
  void ShowEvaluate() override { Ad().ShowEvaluate(); }
  // Both overloads drop their argument, so each call counts as one more level start.
  void ReportStartLeve(int) override { LevelStarts(); }
  void ReportStartLeve(bool) override { LevelStarts(); }
  void ReportLevelFail(int) override { Ad().ReportLevelFail(); }
  void ReportLevelSucceed() override { Ad().ReportLevelSucceed(); }
  void ReportLevelPause() override { Ad().ReportLevelPause(); }
  void ReportLevelContinue(bool resume) override { Ad().ReportLevelContinue(resume); }
  void ReportLevelRelive() override { Ad().ReportLevelRelive(); }
  void ReportGameQuit() override { Ad().ReportGameQuit(); }
  // The last argument is not passed on, here and in ReportItemCost.
  void ReportItemGet(int type, int amount, int balance, int) override { Ad().ReportItemGet(type, amount, balance); }
  void ReportItemCost(int type, int amount, int balance, int) override { Ad().ReportItemCost(type, amount, balance); }
  // Bypasses AdControl: the numbers are stored as text and the record goes to the SDK under the
  // event name with "NewReport_" in front.
  void NewReport(const ItemReport& r) override {
    AdReport record;
    record.eventKey = r.eventName;
    record.Set("item_id", std::to_string(r.itemId)).Set("mode_level", std::to_string(r.level));
    record.Set("item_type1", std::to_string(r.itemType)).Set("item_number", std::to_string(r.num));
    record.Set("item_count", std::to_string(r.count));
    AdSdk().Report("NewReport_" + r.eventName, record, 0);
  }
  // The number is first turned into a name, because the SDK call takes a name;
  // StartGameModelByName hands one over directly.
  void StartGameModel(int model) override { AdSdk().StartGameModel(MineGameModelName(model)); }
  void StartGameModelByName(const std::string& name) override { AdSdk().StartGameModel(name); }
  void ReportActivityStart(int kind, int a, int b) override {
    // The cast takes the number over unchanged, so kind must be the value of an ActivityLevelType.
    // This holds for the other activity reports too.
    Ad().ReportActivityStart(static_cast<ActivityLevelType>(kind), a, b);
  }
  void ReportActivityCom(int kind) override { Ad().ReportActivityCom(static_cast<ActivityLevelType>(kind)); }
  void ReportActivityReward(int kind, int value) override {
    Ad().ReportActivityReward(static_cast<ActivityLevelType>(kind), value);
  }
  void ReportActivityFail(int kind) override { Ad().ReportActivityFail(static_cast<ActivityLevelType>(kind)); }
  void ReportActivityReset(int kind, int a, int b) override {
    Ad().ReportActivityReset(static_cast<ActivityLevelType>(kind), a, b);
  }
  void ReportActivitySuc(int kind) override { Ad().ReportActivitySuc(static_cast<ActivityLevelType>(kind)); }
  void ReportActivityUnlock(int kind) override { Ad().ReportActivityUnlock(static_cast<ActivityLevelType>(kind)); }
  void ReportActivityWarmUp(int kind) override { Ad().ReportActivityWarmUp(static_cast<ActivityLevelType>(kind)); }
  void ReportAcitivityEnter(int kind) override { Ad().ReportAcitivityEnter(static_cast<ActivityLevelType>(kind)); }
  // A layout's video button carries its own row, cool-downs and reports; the
  // screen only hears the click and the result.
  bool ListenVideoBtn(engine::Button* button, const char*, std::function<void(bool)> onClick,
                      std::function<void(bool)> onResult) override {
    auto* video = dynamic_cast<UIVideoBtn*>(button);
    // Another kind of button, or null, gives false, which tells the caller that nothing was
    // attached.
    if (!video) return false;
    // Old listeners go first, so a screen that binds the same button again does not hear one click
    // twice. With two empty callbacks the call simply unbinds the button.
    video->RemoveVideoBtnListeners();
    if (onClick) video->AddVideoBtnEvent(std::move(onClick));
    if (onResult) video->AddVideoPlayCallBack(std::move(onResult));
    return true;
  }
};

// Lets the SDK side have the video button table reset through an interface, without knowing
// VideoBtnManager.
class AdSdkGame final : public ZanthSDK::ISdkGameServices {
 public:
  void ResetVideoBtnTable() override { VideoBtnManager::ResetLoadState(); }
};

}  // namespace

void AdsInstall::Install() {
  // AdControl::OnInit asks the data manager pool for ADManager, so the managers are registered
  // ahead of the control.
  RegisterAdDataManagers();
  RegisterVideoBtnTypes();
  // Passed as a function, so the list decides when the control is fetched; the cast makes the
  // lambda return the base pointer.
  LogicControlList::SetControl("AdControl", [] { return static_cast<GameFramework::IControl*>(AdControl::I()); });
  AdServices().Install(std::make_unique<AdControlServices>());
  ZanthSDK::SdkGameServices().Install(std::make_unique<AdSdkGame>());
  FeatureParameters::Install();
}

}  // namespace Tolvane
