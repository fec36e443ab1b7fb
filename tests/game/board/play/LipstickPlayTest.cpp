// A lipstick level through the level loading road: lipstick tubes in place of
// glass ones, no pour line, the receive wave, and the cross-fade completion
// before the settle screen of the lipstick line.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/board/lipstick/LipStickCupItem.h"
#include "game/foundation/effects/EffectPlayer.h"
#include "tests/game/board/BoardFixture.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/game/board/SolverPath.h"

namespace boardtest {
namespace {

// Stands in for the effect player and keeps the ids in the order they were asked for, so a test
// can count one id or check that nothing was shown.
struct CountingEffects final : IEffectPlayer {
  std::vector<int> shown;
  int ShowEffect(int id, const std::any&, engine::GameObject*, int, int) override {
    shown.push_back(id);
    // The size is taken after the push, so the first effect gets handle 1, the second 2, and no
    // two calls share one.
    return static_cast<int>(shown.size());
  }
  void CloseEffect(int) override {}
};

class LipstickPlayTest : public BoardFixture {
 protected:
  // The base SetUp runs first because level is used right after it. The raw pointer is taken
  // before the move, since e is null afterwards.
  void SetUp() override {
    BoardFixture::SetUp();
    auto e = std::make_unique<CountingEffects>();
    effects = e.get();
    EffectPlayer().Install(std::move(e));
    level->model = LevelModelType::LipstickLevel;
    CupCtrl::Instance().cupItem_ABPath = LipStickCupItem::kPath;
  }
  // Gives null when the tube wears another kind of view, so tests assert on it before they read
  // lipstick state.
  LipStickCupItem* Lip(int i) { return dynamic_cast<LipStickCupItem*>(Tube(i).m_cupItem); }
  CountingEffects* effects = nullptr;
};

TEST_F(LipstickPlayTest, ALipstickLevelIsPlayedToItsSettleScreen) {
  SetLevel({4}, 4, {});
  // SetLevel gets no tube strings here; the four tubes come from savedBoard. Colours 1 and 2
  // appear four times each, enough to fill two tubes of four.
  level->savedBoard = {"1/2/1/2", "2/1/2/1", "#", "#"};
  Load();
  ASSERT_TRUE(Settle());
  for (int i = 0; i < 4; ++i) ASSERT_NE(Lip(i), nullptr) << "tube " << i << " is not a lipstick";

  const auto path = SolverPath(CupCtrl::Instance().levelDataRecoder->curCupDatas(), 4);
  ASSERT_FALSE(path.empty());
  bool waveSeen = false;
  bool rippleSeen = false;
  for (auto [from, to] : path) {
    Tap(from);
    Frames(12);
    Tap(to);
    // Steps one frame at a time instead of calling Settle, because the wave and its ripple exist
    // only while a pour runs and would be missed afterwards. A frame passes before the first idle
    // check.
    for (int f = 0; f < 600; ++f) {
      Frames(1);
      auto* line = Tube(from).m_cupItem->Child("imgMidLine");
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->gameObject().GetComponent<engine::Image>()->color().a, 0.0f) << "a lipstick shows no pour line";
      if (auto* wave = Lip(to)->imgReceiveWaveRect(); wave && wave->gameObject().activeInHierarchy()) waveSeen = true;
      if (auto* ripple = Lip(to)->waveParticle()) {
        rippleSeen = true;
        EXPECT_EQ(ripple->transform().parent(), Lip(to)->imgReceiveWaveRect());
      }
      bool idle = true;
      for (auto& c : Items().cupItemCtrls) idle = idle && c->cupStateCtrl->CurCupIsIdelState();
      if (idle) break;
    }
  }
  EXPECT_TRUE(waveSeen) << "the receiving tube shows its wave";
  EXPECT_TRUE(rippleSeen) << "and its ripple particles";
  // Asked only after the whole path, when every tube is idle again; a ripple left on a tube would
  // still be found here.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Lip(i)->waveParticle(), nullptr) << "ripples go back when the wave hides";
  EXPECT_TRUE(CupCtrl::Instance().levelDataRecoder->levelCom());
  for (int i = 0; i < 300 && ui->opened.empty(); ++i) Frames(1);
  EXPECT_EQ(ui->opened, std::vector<std::string>{"GameSettle_LipstickUI"});
  int completed = 0;
  for (int i = 0; i < 4; ++i) {
    if (!Tube(i).cupItemData.isFillCom) continue;
    ++completed;
    EXPECT_FLOAT_EQ(Lip(i)->comLookAlpha(), 1.0f) << i;
    EXPECT_FLOAT_EQ(Lip(i)->bodyAlpha(), 0.0f) << i;
  }
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(std::count(effects->shown.begin(), effects->shown.end(), 1022), 2) << "the completion light";
  EXPECT_EQ(std::count(effects->shown.begin(), effects->shown.end(), 1002), 2) << "the cap effect";
}

TEST_F(LipstickPlayTest, ATubeCompleteAtLoadShowsTheCompletedLookAtOnce) {
  SetLevel({3}, 4, {});
  level->savedBoard = {"3/3/3/3", "1/2", "2/1"};
  Load();
  // Only two frames, so that a cross-fade started by the load would still be running and would
  // show in the alphas below.
  Frames(2);
  ASSERT_NE(Lip(0), nullptr);
  EXPECT_FLOAT_EQ(Lip(0)->comLookAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(Lip(0)->bodyAlpha(), 0.0f);
  EXPECT_FALSE(Lip(0)->comAnimRunning()) << "no cross-fade for a tube that was complete";
  EXPECT_TRUE(effects->shown.empty());
  EXPECT_FLOAT_EQ(Lip(1)->comLookAlpha(), 0.0f);
}

TEST_F(LipstickPlayTest, TheGuideFormTakesNoTapsAndDrawsOnTheAlertLayer) {
  engine::GameObject* go = pool.Spawn(LipStickCupItem::kPath);
  ASSERT_NE(go, nullptr);
  go->transform().SetParent(area, false);
  auto view = std::make_unique<LipStickCupItem>(go);
  CupItemData data;
  data.index = 0;
  data.waterDates = "1/1";
  data.waterNum = 4;
  auto ctrl = view->SetData(data, std::string("guide"));
  ASSERT_NE(ctrl, nullptr);
  // The guide form carries no raycaster, so touches cannot land on it, and the sorting layer below
  // decides what it is drawn over.
  EXPECT_EQ(go->GetComponent<engine::GraphicRaycaster>(), nullptr);
  ASSERT_NE(view->canvas(), nullptr);
  EXPECT_EQ(view->canvas()->sortingLayerName(), "UIAlert");
  ctrl->Recycle();
}

}  // namespace
}  // namespace boardtest
