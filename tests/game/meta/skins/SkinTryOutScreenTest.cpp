// The festival's try-out offer on its shipped layout: the video button's
// three answers (no video can start, a failed video, a watched one) and the
// decline button that must stay reachable after the first two, with the ads
// owner's video button and with a plain one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/meta/skins/SkinPopUps.h"
#include "tests/game/screens/home/HomeStage.h"
#include "ui/input/UIExtension.h"

namespace hometest {
namespace {

// A video can start or not and finishes or not as the test says. As the ads
// owner, it wires the layout's button: every click is heard with whether a
// video can start, and only a started video answers.
struct TryoutAds final : Tolvane::NoAds {
  bool ownsButtons = true, videoCanStart = true, videoResult = true;
  int videos = 0;
  void ShowBanner() override {}
  void HideBanner() override {}
  void PlayVideo(const char*, std::function<void(bool)> onResult) override {
    ++videos;
    onResult(videoResult);
  }
  bool ListenVideoBtn(engine::Button* button, const char* label, std::function<void(bool)> onClick,
                      std::function<void(bool)> onResult) override {
    if (!ownsButtons) return false;
    GameFramework::UIExtension::AddClick(button, [this, name = std::string(label), onClick, onResult] {
      onClick(videoCanStart);
      if (videoCanStart) PlayVideo(name.c_str(), onResult);
    });
    return true;
  }
};

struct TryoutActivities final : StageActivities {
  int started = -1;
  void DragonStartTryOutSkin(int kind) override { started = kind; }
};

class SkinTryOutScreen : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    UI::MainMenu::SkinTryOutUI::Register();
    auto a = std::make_unique<TryoutAds>();
    ads = a.get();
    Tolvane::AdServices().Install(std::move(a));
    auto f = std::make_unique<TryoutActivities>();
    festival = f.get();
    Tolvane::ActivityServices().Install(std::move(f));
    auto r = std::make_unique<Tolvane::NoRewards>();
    rewards = r.get();
    Tolvane::RewardServices().Install(std::move(r));
    auto s = std::make_unique<Tolvane::NoSkins>();
    skins = s.get();
    Tolvane::SkinServices().Install(std::move(s));
    Tolvane::ConfigMgr::Instance().settingConfig->noTryBtnShowDelayT = 500;
  }
  TryoutAds* ads = nullptr;
  TryoutActivities* festival = nullptr;
  Tolvane::NoRewards* rewards = nullptr;
  Tolvane::NoSkins* skins = nullptr;
};

TEST_F(SkinTryOutScreen, AVideoThatCannotStartOrFailsLeavesTheOfferDeclinableAndAWatchedOneStartsTheTryOut) {
  struct Case {
    const char* what;
    bool ownerButton, videoCanStart, watched;
  };
  for (const Case& c : {Case{"no video can start", true, false, false}, Case{"the video failed", true, true, false},
                        Case{"the video was watched", true, true, true},
                        Case{"a plain button, no video can start", false, false, false},
                        Case{"a plain button, the video was watched", false, true, true}}) {
    SCOPED_TRACE(c.what);
    festival->started = -1;
    rewards->videos = skins->videos = 0;
    ads->ownsButtons = c.ownerButton;
    ads->videoCanStart = c.videoCanStart;
    ads->videoResult = c.watched;
    Tolvane::TryoutUIInfo info;
    info.skinID = 204;
    info.isFirst = true;
    auto offer = ui->Open("Tolvane.UI.MainMenu", "SkinTryOutUI", {info});
    ASSERT_NE(offer, nullptr);
    Frames(50);  // past the decline button's delay
    ASSERT_TRUE(offer->Get("texNoGet")->activeSelf()) << "the decline shows after its delay";
    auto* button = offer->Get<engine::Button>("btnGetAD");
    ASSERT_NE(button, nullptr);
    if (!c.ownerButton) button->SetInteractable(c.videoCanStart);
    TapOutlet(*offer, "btnGetAD");
    Frames(5);
    if (c.watched) {
      EXPECT_EQ(ui->GetUI("SkinTryOutUI"), nullptr) << "the offer closes";
      EXPECT_EQ(festival->started, 1) << "the background's try-out starts";
      EXPECT_EQ(rewards->videos, 1) << "counted for the tasks";
      EXPECT_EQ(skins->videos, 1) << "counted for the titles";
      continue;
    }
    ASSERT_NE(ui->GetUI("SkinTryOutUI"), nullptr) << "the offer stays";
    EXPECT_EQ(festival->started, -1);
    EXPECT_EQ(rewards->videos + skins->videos, 0) << "an unwatched video counts nothing";
    auto* group = offer->Get("objBtn")->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->blocksRaycasts()) << "the buttons still take taps";
    TapOutlet(*offer, "texNoGet");
    Frames(5);
    EXPECT_EQ(ui->GetUI("SkinTryOutUI"), nullptr) << "declined";
    EXPECT_EQ(festival->started, -1);
  }
  EXPECT_EQ(ads->videos, 3) << "a video played only where one could start";
}

}  // namespace
}  // namespace hometest
