// The guide pop-ups over a ball level: the demo sticks' balls hop along the
// scripted steps, every loop plays the same picture again, the buttons wait
// for the sticks, and closing at any moment leaves nothing behind.

#include <cmath>
#include <map>

#include "framework/random/RandomHelper.h"
#include "engine/tween/Tweens.h"
#include "game/board/control/GuideBoard.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/control/StickGuideBoard.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/PickItem.h"
#include "game/board/stick/StickItem.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/board/stick/StickStates.h"
#include "game/screens/level/FeaturePopUps.h"
#include "game/screens/level/ItemUseGuideUICtrl.h"
#include "game/screens/level/MainFun_StickModelUI.h"
#include "tests/game/screens/level/DemoReach.h"
#include "tests/game/screens/level/LevelPopStage.h"
#ifdef TOLVANE_WITH_SDL
// The packed-art reader wants the PNG reader first (a static copy per file).
#include "tests/game/board/picture/PackedArt.h"
#endif

namespace screentest {
namespace {

// Where every demo ball stands: its colour, its stick and its place on screen.
struct BallAt {
  int colour = 0;
  int stick = 0;
  float x = 0, y = 0;
};
using Picture = std::vector<BallAt>;

class BallGuideTest : public LevelPopUpsTest {
 protected:
  void SetUp() override {
    LevelPopUpsTest::SetUp();
    ComFsmManager<StickStateCtrl>::managerSource = [this] { return static_cast<GameFramework::IFsmManager*>(fsm.get()); };
    CupStickControl::Instance().isInModel = true;
    level->model = LevelModelType::StickLevel;
    CupCtrl::Instance().cupItem_ABPath = StickItem::kPath;
    SetLevel({3}, 4, {"1/1/2/2", "2/2/1/1", "#"});
    BeforePlayScreen();
    playScreen = ui->Open("Tolvane.UI.MainMenu", "MainFun_StickModelUI");
    for (int f = 0; f < 400 && !(level->loadCom && RealSticksReady()); ++f) Frames(1);
    ASSERT_TRUE(level->loadCom && RealSticksReady()) << "the ball level did not load";
    levelSticks = RealSticks();
  }
  void TearDown() override {
    if (ui) ui->CloseAllNow();
    StickGuideBoard::Instance().Clear();
    if (CupCtrl::HasInstance()) CupCtrl::ResetInstance();
    CupStickControl::ResetInstance();
    LevelPopUpsTest::TearDown();
    ComFsmManager<StickStateCtrl>::managerSource = nullptr;
  }
  // Runs once the stage is up, before the ball screen opens and takes its sprites.
  virtual void BeforePlayScreen() {}
  static bool RealSticksReady() {
    auto& list = CupStickControl::Instance().itemControl->stickItemCtrls;
    if (list.size() != 3) return false;
    for (auto& s : list)
      if (!s || !s->stickFsm) return false;
    return true;
  }
  static std::vector<std::string> RealSticks() {
    std::vector<std::string> out;
    for (auto& s : CupStickControl::Instance().itemControl->stickItemCtrls) {
      std::vector<int> c;
      s->GetCurData(c);
      std::string t;
      for (int v : c) t += std::to_string(v);
      out.push_back(t);
    }
    return out;
  }
  static StickGuideBoard& Demo() { return StickGuideBoard::Instance(); }
  // Every ball of the demo, stick by stick, bottom first; each must sit under its stick's holder.
  static Picture Balls() {
    Picture out;
    const auto& sticks = Demo().stickItemCtrls;
    for (int i = 0; i < static_cast<int>(sticks.size()); ++i) {
      const auto& balls = sticks[static_cast<std::size_t>(i)]->m_BallItems;
      for (int k = balls.Count() - 1; k >= 0; --k) {
        PickItem* p = balls[k];
        EXPECT_EQ(p->transform().parent(), sticks[static_cast<std::size_t>(i)]->BallParent()) << "stick " << i;
        const auto w = p->transform().position();
        out.push_back({p->ColorId, i, w.x, w.y});
      }
    }
    return out;
  }
  static void ExpectSamePicture(const Picture& a, const Picture& b, const std::string& what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].colour, b[i].colour) << what << " ball " << i;
      EXPECT_EQ(a[i].stick, b[i].stick) << what << " ball " << i;
      EXPECT_NEAR(a[i].x, b[i].x, 0.5f) << what << " ball " << i;
      EXPECT_NEAR(a[i].y, b[i].y, 0.5f) << what << " ball " << i;
    }
  }
  std::shared_ptr<GameFramework::BaseUI> playScreen;
  std::vector<std::string> levelSticks;
};

// The triple-speed row: two mixed sticks sort into two empty ones, one ball a step.
const std::vector<std::vector<std::string>> kSortSteps{
    {"1/2/1/2", "2/1/2/1", "", ""},        {"1/2/1", "2/1/2/1", "2", ""},   {"1/2/1", "2/1/2", "2", "1"},
    {"1/2", "2/1/2", "2", "1/1"},          {"1/2", "2/1", "2/2", "1/1"},    {"1", "2/1", "2/2/2", "1/1"},
    {"1", "2", "2/2/2", "1/1/1"},          {"", "2", "2/2/2", "1/1/1/1"},   {"", "", "2/2/2/2", "1/1/1/1"}};

TEST_F(BallGuideTest, BallsHopStepByStepAndEveryLoopReplaysTheSamePicture) {
  // A paused level's clock stands still; the demo runs on real time.
  engine::Time::SetTimeScale(0);
  auto s = ui->Open("Tolvane.UI.MainMenu", "ThreeRatioPopUI");
  ASSERT_TRUE(s);
  struct Shot {
    Picture balls;
    bool cap2 = false, cap3 = false;
  };
  auto capOn = [](int i) { return Demo().Stick(i)->m_cupItem->capAlpha() > 0; };
  // The stick strings as they change, and the frame before each change.
  std::vector<std::vector<std::string>> seen;
  std::vector<Shot> history;
  std::map<std::size_t, Shot> pauseBefore, lastBefore;
  const std::size_t steps = kSortSteps.size() - 1;
  for (int f = 0; f < 900 && seen.size() < 2 * steps + 2; ++f) {
    Frames(1);
    if (!Demo().Loaded()) continue;
    history.push_back({Balls(), capOn(2), capOn(3)});
    const auto now = Demo().StickStrings();
    if (!seen.empty() && now == seen.back()) continue;
    seen.push_back(now);
    // Three frames back the balls were resting between two steps.
    if (history.size() > 3) pauseBefore[seen.size() - 1] = history[history.size() - 4];
    if (history.size() > 1) lastBefore[seen.size() - 1] = history[history.size() - 2];
  }
  // One ball a step; after the last step the next loop starts from the loaded sticks again.
  std::vector<std::vector<std::string>> want(kSortSteps.begin(), kSortSteps.end());
  want.insert(want.end(), kSortSteps.begin() + 1, kSortSteps.end());
  want.push_back(kSortSteps[1]);
  ASSERT_EQ(seen, want);
  // Loop two rests in the same places as loop one, step for step.
  for (std::size_t k = 2; k <= steps; ++k) {
    ASSERT_TRUE(pauseBefore.count(k) && pauseBefore.count(k + steps)) << k;
    ExpectSamePicture(pauseBefore[k].balls, pauseBefore[k + steps].balls, "before step " + std::to_string(k));
  }
  // Both sorted sticks showed their caps at the end of loop one; loop two starts without them.
  const Shot& end = lastBefore[steps + 1];
  EXPECT_TRUE(end.cap2 && end.cap3);
  EXPECT_FALSE(history.back().cap2 || history.back().cap3);
  EXPECT_FALSE(lastBefore[1].cap2 || lastBefore[1].cap3);
  EXPECT_TRUE(ItemUseGuideUICtrl::Instance().isGuideAniming);
  EXPECT_TRUE(ItemUseGuideUICtrl::Instance().stickSequence().IsPlaying());
  EXPECT_EQ(RealSticks(), levelSticks) << "the level's own sticks stay as they are";
  EXPECT_TRUE(level->records.empty()) << "a demo hop is no move of the level";
}

TEST_F(BallGuideTest, ButtonsBindOnceTheDemoSticksHaveLoaded) {
  auto s = ui->Open("Tolvane.UI.MainMenu", "ThreeRatioPopUI");
  for (int f = 0; f < 30 && !s->Get("btnExit"); ++f) Frames(1);
  ASSERT_FALSE(Demo().Loaded());
  Click(*s, "btnExit");
  Frames(1);
  EXPECT_TRUE(IsOpen("ThreeRatioPopUI")) << "no button before the demo sticks are there";
  for (int f = 0; f < 60 && !Demo().Loaded(); ++f) Frames(1);
  ASSERT_TRUE(Demo().Loaded());
  EXPECT_EQ(Demo().StickStrings(), kSortSteps.front());
  Click(*s, "btnExit");
  Frames(3);
  EXPECT_FALSE(IsOpen("ThreeRatioPopUI"));
}

// Closing while the sticks load, while a ball is in the air, or in the pause between steps.
struct CloseCase {
  const char* when;
  std::function<bool()> ready;
};

TEST_F(BallGuideTest, ClosingAtAnyMomentLeavesNoStickNoTweenAndTheLevelAsItWas) {
  auto inAir = [] {
    const auto& seq = Demo().stickSequence;
    if (!seq.IsPlaying()) return false;
    // A hopping ball is off its resting slot.
    const float h = CupStickControl::Instance().foodRealH();
    for (const auto& st : Demo().stickItemCtrls)
      for (int k = 0; k < st->m_BallItems.Count(); ++k) {
        const int slot = st->m_BallItems.Count() - 1 - k;
        if (std::abs(st->m_BallItems[k]->transform().localPosition().y - slot * h) > 1.0f) return true;
      }
    return false;
  };
  const float gapStart = 3 * StickGuideBoard::kLegT;
  for (const CloseCase& c :
       {CloseCase{"loading", [] { return !Demo().stickItemCtrls.empty() && !Demo().Loaded(); }},
        CloseCase{"in the air", inAir},
        CloseCase{"between steps", [gapStart] {
                    const auto& seq = Demo().stickSequence;
                    const float step = 3 * StickGuideBoard::kLegT + StickGuideBoard::kStepGapT;
                    if (!seq.IsPlaying()) return false;
                    const float t = std::fmod(seq.Elapsed(false), step);
                    return t > gapStart + 0.02f && t < step - 0.02f;
                  }}}) {
    SCOPED_TRACE(c.when);
    const int tweensBefore = engine::Tweens::ActiveCount();
    auto s = ui->Open("Tolvane.UI.MainMenu", "QuickPassPopUI", {false});
    ASSERT_TRUE(s);
    bool reached = false;
    for (int f = 0; f < 600 && !(reached = c.ready()); ++f) Frames(1);
    ASSERT_TRUE(reached);
    std::vector<engine::Ref<engine::GameObject>> demoObjects;
    for (const auto& st : Demo().stickItemCtrls) {
      demoObjects.emplace_back(&st->m_cupItem->gameObject());
      for (int k = 0; k < st->m_BallItems.Count(); ++k) demoObjects.emplace_back(&st->m_BallItems[k]->gameObject());
    }
    const engine::Tween sequence = Demo().stickSequence;
    s->CloseSelf();
    Frames(3);
    EXPECT_TRUE(Demo().stickItemCtrls.empty());
    EXPECT_FALSE(sequence.IsActive()) << "the demo's sequence dies with the pop-up";
    for (const auto& go : demoObjects) {
      ASSERT_TRUE(go);
      EXPECT_FALSE(go->activeSelf()) << go->Name() << " went back to the pool";
    }
    EXPECT_LE(engine::Tweens::ActiveCount(), tweensBefore) << "no tween of the demo is left";
    // Sticks that were still on their way go back to the pool too.
    Frames(30);
    EXPECT_TRUE(Demo().stickItemCtrls.empty());
    EXPECT_FALSE(ItemUseGuideUICtrl::Instance().isGuideAniming);
    EXPECT_FALSE(ItemUseGuideUICtrl::Instance().loadGuideLving);
    EXPECT_TRUE(CupStickControl::Instance().isInModel) << "the ball board stays on";
    EXPECT_EQ(CupCtrl::Instance().cupItem_ABPath, StickItem::kPath);
    EXPECT_EQ(CupCtrl::Instance().levelLoader->rows, std::vector<int>{3}) << "the level's rows come back";
    EXPECT_EQ(RealSticks(), levelSticks);
  }
}

// The hops pass over the sticks inside the demo's clipped frame: no ball is
// cut at its edge on the way, and the sticks' base shows whole.
TEST_F(BallGuideTest, HopsStayInsideTheClippedFrame) {
  for (const char* screen : {"ThreeRatioPopUI", "ItemUseGuideUI"}) {
    SCOPED_TRACE(screen);
    auto s = ui->Open("Tolvane.UI.MainMenu", screen);
    ASSERT_TRUE(s);
    for (int f = 0; f < 30 && !s->Get("objGIF"); ++f) Frames(1);
    auto* gif = s->Get<engine::RectTransform>("objGIF");
    ASSERT_NE(gif, nullptr);
    auto* mask = gif->GetComponentInParent<engine::RectMask2D>();
    ASSERT_NE(mask, nullptr) << "the demo area clips";
    Frames(30);  // the pop-up has popped in
    const DemoBox frame = WorldBox(*dynamic_cast<engine::RectTransform*>(&mask->transform()));
    DemoBox reach;
    for (int f = 0; f < 300; ++f) {
      Frames(1);
      std::vector<const engine::Transform*> items;
      for (const auto& st : Demo().stickItemCtrls)
        if (st && st->m_cupItem && st->m_cupItem->rect()) items.push_back(st->m_cupItem->rect());
      reach.Add(DrawnReach(items, *mask));
    }
    ASSERT_FALSE(reach.Empty());
    EXPECT_TRUE(reach.Inside(frame)) << "frame " << frame.xMin << " " << frame.yMin << " " << frame.xMax << " "
                                     << frame.yMax << ", demo " << reach.xMin << " " << reach.yMin << " "
                                     << reach.xMax << " " << reach.yMax;
    s->CloseSelf();
    Frames(3);
  }
}

#ifdef TOLVANE_WITH_SDL
// The balls wear the packed art (kept until the stage is down).
class BallGuidePictureTest : public BallGuideTest {
 protected:
  // The ball screen's top bar and the pop-up's panel and buttons name their
  // sprites by atlas: the art is in place before the ball screen opens.
  void BeforePlayScreen() override {
    // Each ball gets a random tilt and size: the same ones every run.
    GameFramework::RandomHelper::Seed(1);
    boardtest::BoardStage::ui->atlasSprite = [this](const std::string& atlas, const std::string& name) {
      return art.AtlasSprite(atlas, name);
    };
    for (const char* atlas : {"PublickBK", "PublickBtn", "PublickIcon"}) art.AtlasSprite(atlas, "");
  }
  boardtest::PackedArt art;
};

TEST_F(BallGuidePictureTest, DemoMidHop) {
  UseLanguage(GameFramework::ELangType::ZH_CN);
  Settings().ThreeRatioTime = 300;  // the offer's five minutes
  ui->Open("Tolvane.UI.MainMenu", "ThreeRatioPopUI");
  // The buttons are in; the seventh step's ball is in the air, one stick is sorted.
  Frames(100);
  EXPECT_TRUE(art.missing.empty()) << art.missing.front();
  Shoot("Level_ThreeRatioPopUI_ball_zh");
}
#endif

}  // namespace
}  // namespace screentest
