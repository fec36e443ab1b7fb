// The New Year festival's screens on the real UI module: the page reports the
// visit and doubles today's card only for a finished video, which counts for
// the tasks and the titles; the notice reports the warm-up and the success
// screen the won level before its reward.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/LocalClock.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/meta/activities/dated/DatedInstall.h"
#include "game/meta/activities/dated/FestivalLevels.h"
#include "game/meta/activities/dated/FestivalScreens.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/lang/LangComponents.h"
#include "tests/game/meta/OneAtlasLoader.h"
#include "tests/game/screens/home/HomeStage.h"

namespace hometest {
namespace {

// Reports kept in order; a video finishes or not as the test says.
struct FestivalAds final : NoAds {
  bool videoResult = true;
  void ShowBanner() override {}
  void HideBanner() override {}
  void PlayVideo(const char*, std::function<void(bool)> onResult) override { onResult(videoResult); }
};

class FestivalScreens : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    GameFramework::LocalClock::SetSource([] { return GameFramework::LocalDateTime::FromCivil(2026, 3, 10, 12, 0, 0); });
    auto& s = *ConfigMgr::Instance().settingConfig;
    s.NewYearNoticeShowT = {2026, 3, 1};
    s.NewYearStartT = {2026, 3, 5};
    s.NewYearEndT = {2026, 3, 20};
    s.NewYearLoadRewards = {100, 2005, 3001};
    ProcessControl::I()->curProcessData.isOpenNewYearActivity = true;
    DatedInstall::RegisterDataManagers();
    UI::MainMenu::RegisterFestivalScreens();
    auto a = std::make_unique<FestivalAds>();
    reports = a.get();
    AdServices().Install(std::move(a));
    auto r = std::make_unique<NoRewards>();
    rewards = r.get();
    RewardServices().Install(std::move(r));
    auto k = std::make_unique<NoSkins>();
    skins = k.get();
    SkinServices().Install(std::move(k));
    NewYearLevelControl::ResetInstance();
    NewYearLevelControl::I()->OnInit();
    NewYearLevelControl::I()->CheckInAct();
  }
  void TearDown() override {
    GameFramework::LocalClock::SetSource(nullptr);
    HomeStage::TearDown();
  }
  bool Reported(const std::string& event) const {
    return std::find(reports->events.begin(), reports->events.end(), event) != reports->events.end();
  }
  static std::string Event(const char* name) {
    return std::string(name) + ":" + std::to_string(static_cast<int>(ActivityLevelType::NewYearActivity));
  }
  FestivalAds* reports = nullptr;
  NoRewards* rewards = nullptr;
  NoSkins* skins = nullptr;
};

TEST_F(FestivalScreens, ThePageReportsTheVisitAndDoublesTheCardOnlyForAFinishedVideo) {
  ui->Open("Tolvane.UI.MainMenu", "NewYearActivityUI");
  Frames(30);
  auto page = ui->GetUI("NewYearActivityUI");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Reported(Event("activity_enter")));
  auto* festival = NewYearLevelControl::I();
  struct Case {
    bool finished;
    int cards, videos;
  } cases[] = {{false, 0, 0}, {true, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.finished);
    reports->videoResult = c.finished;
    TapOutlet(*page, "btnGetDouAD");
    Frames(5);
    EXPECT_EQ(festival->LoadGetRewardNum(), c.cards);
    EXPECT_EQ(rewards->videos, c.videos) << "the task counter of videos";
    EXPECT_EQ(skins->videos, c.videos) << "the title counter of videos";
  }
  EXPECT_TRUE(page->Get("objAlreadyGet")->activeSelf()) << "today's card is taken";
}

// The card backs, the coin and the in-level booster icons, handed over at once.
class CardAtlases : public metatest::OneAtlasLoader {
 public:
  CardAtlases() : OneAtlasLoader("FestivalActivityUI", {"qyx_xnhd_djd", "qyx_qrjhd_djd"}) {
    coin_.SetTexture(std::make_unique<engine::Texture2D>(128, 128));
    coin_.AddSprite("jb_d", {0, 0, 100, 100});
    boosters_.SetTexture(std::make_unique<engine::Texture2D>(128, 128));
    for (const char* s : {"qyx_yx_slt", "qyx_yx_ts"}) boosters_.AddSprite(s, {0, 0, 100, 100});
  }
  void LoadAtlas(const std::string& path, bool now, std::function<void(engine::SpriteAtlas*)> done) override {
    if (path.find("PublickBK") != std::string::npos) return done(&coin_);
    if (path.find("MainFunUI") != std::string::npos) return done(&boosters_);
    OneAtlasLoader::LoadAtlas(path, now, std::move(done));
  }

 private:
  engine::SpriteAtlas coin_{"PublickBK"}, boosters_{"MainFunUI"};
};

TEST_F(FestivalScreens, TheDailyCardsStandOnTheFestivalsCardAndShowTheirAmounts) {
  auto loader = std::make_unique<CardAtlases>();
  auto* cards = loader.get();
  GameFramework::UIAssets::Install(std::move(loader));
  ui->Open("Tolvane.UI.MainMenu", "NewYearActivityUI");
  Frames(30);
  auto page = ui->GetUI("NewYearActivityUI");
  ASSERT_NE(page, nullptr);
  auto* row = page->Get("objRewardLoadCards");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->transform().childCount(), 3);
  const char* amounts[] = {"100", "5", "1"};  // type * 1000 + amount
  const char* icons[] = {"jb_d", "qyx_yx_slt", "qyx_yx_ts"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto& card = *row->transform().GetChild(i);
    auto* icon = card.Find("imgItemIcon")->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(icon->sprite(), nullptr);
    EXPECT_EQ(icon->sprite()->Name(), icons[i]) << "a pooled cell may come from another card";
    auto* bg = card.Find("imBg")->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(bg->sprite(), nullptr);
    EXPECT_EQ(bg->sprite()->Name(), "qyx_xnhd_djd");
    EXPECT_EQ(bg->type(), engine::Image::Type::Sliced) << "the card keeps its corners";
    EXPECT_EQ(card.Find("texNum")->gameObject().GetComponent<engine::Text>()->text(), amounts[i]);
  }
  EXPECT_GT(cards->requests, 0);
}

TEST_F(FestivalScreens, ValentinesSecondTipShrinksToFitButInTheLanguagesThatFitAlready) {
  using GameFramework::ELangType;
  const struct {
    ELangType lang;
    bool shrinks;
  } cases[] = {{ELangType::ZH_CN, false}, {ELangType::ZH_TW, false}, {ELangType::JA, false},
               {ELangType::Th, false},    {ELangType::EN, true},     {ELangType::RU, true}};
  const auto before = GameFramework::GlobalData::curLangType;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.lang));
    GameFramework::GlobalData::curLangType = c.lang;
    ui->Open("Tolvane.UI.MainMenu", "ValentineNoticeUI");
    Frames(3);
    auto notice = ui->GetUI("ValentineNoticeUI");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Get<engine::Text>("TEX_tip02")->resizeTextForBestFit(), c.shrinks);
    ui->CloseAllNow();
    Frames(2);
  }
  GameFramework::GlobalData::curLangType = before;
}

// The Valentine screens share the New Year's layouts' look, not its greetings.
TEST_F(FestivalScreens, EachFestivalsScreensGreetTheirOwnFestival) {
  const struct {
    const char* screen;
    const char* path;
    const char* key;
  } cases[] = {
      {"NewYearActivityUI", "obj/title/Label", "NewYearActi_Title"},
      {"NewYearNoticeUI", "obj/title/Label", "NewYearActi_Title"},
      {"NewYearNoticeUI", "obj/texTip", "NewYearActi_Tip"},
      {"ValentineActivityUI", "obj/title/Label", "ValentineActi_Title03"},
      {"ValentineNoticeUI", "obj/title/Label", "ValentineActi_Title03"},
      {"ValentineNoticeUI", "obj/texTip", "ValentineActi_Tip"},
      {"ValentineNoticeUI", "obj/TEX_tip02", "ValentineActi_Tip02"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.path);
    ui->Open("Tolvane.UI.MainMenu", c.screen);
    Frames(3);
    auto screen = ui->GetUI(c.screen);
    ASSERT_NE(screen, nullptr);
    auto* node = screen->gameObject()->transform().Find(c.path);
    ASSERT_NE(node, nullptr);
    auto* lang = node->gameObject().GetComponent<GameFramework::UILangText>();
    ASSERT_NE(lang, nullptr) << "the text is localised";
    EXPECT_EQ(lang->key, c.key);
    ui->CloseAllNow();
    Frames(2);
  }
}

TEST_F(FestivalScreens, TheNoticeReportsTheWarmUpAndTheSuccessScreenTheWinBeforeItsReward) {
  ui->Open("Tolvane.UI.MainMenu", "NewYearNoticeUI");
  Frames(30);
  auto notice = std::dynamic_pointer_cast<UI::MainMenu::NewYearNoticeUI>(ui->GetUI("NewYearNoticeUI"));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(Reported(Event("activity_warmup")));
  EXPECT_TRUE(notice->buttonsBound()) << "its buttons answer once the body has scaled in";
  EXPECT_TRUE(notice->Get("obj")->activeSelf());
  ui->CloseForName("NewYearNoticeUI");
  Frames(5);
  NewYearLevelControl::I()->SetIsCupLevel(true);
  ui->Open("Tolvane.UI.MainMenu", "NewYearLvGameSucUI");
  Frames(30);
  ASSERT_NE(ui->GetUI("NewYearLvGameSucUI"), nullptr);
  const auto success = std::find(reports->events.begin(), reports->events.end(), Event("activity_success"));
  const auto reward = std::find(reports->events.begin(), reports->events.end(), Event("activity_reward") + ":-1");
  ASSERT_NE(success, reports->events.end());
  ASSERT_NE(reward, reports->events.end());
  EXPECT_LT(success, reward);
  EXPECT_TRUE(NewYearLevelControl::I()->IsComCupLevel());
}

}  // namespace
}  // namespace hometest
