// Water layers: hidden layers and their reveal, the colour-blind numbers, the
// tilt that keeps a layer's area, and the saved board string.

#include <cmath>

#include "engine/ui/Text.h"
#include "game/board/pour/PushWaterStrategyBase.h"
#include "game/board/water/TiltWaterLevel.h"
#include "tests/game/board/BoardFixture.h"

namespace boardtest {
namespace {

class BoardLayersTest : public BoardFixture {
 protected:
  static bool Hidden(int tube, int slot) { return Tube(tube).waterItemCtrl->At(slot)->HasMaskFsm(); }
  void ExpectSoundTilts(int layers);
};

TEST_F(BoardLayersTest, HiddenLayersRevealAsTheirRunReachesATubeEnd) {
  level->mask = true;
  SetLevel({3}, 4, {"1/2/2/3", "3", "#"});
  Load();
  ASSERT_TRUE(Settle());
  // Idle: the top run of each tube is read and so revealed; what lies under it stays hidden.
  EXPECT_TRUE(Hidden(0, 0));
  EXPECT_TRUE(Hidden(0, 1));
  EXPECT_TRUE(Hidden(0, 2));
  EXPECT_FALSE(Hidden(0, 3));
  EXPECT_TRUE(Tube(0).waterItemCtrl->At(1)->MaskCover()->activeSelf());
  EXPECT_FALSE(Hidden(1, 0));

  Tap(0);
  Frames(12);
  Tap(1);
  bool iconHiddenWhileTilted = false;
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    auto* layer = Tube(0).waterItemCtrl->At(1);
    if (layer->HasMaskFsm() && std::fabs(Tube(0).CupSignedZ()) > 5.0f && layer->MaskIcon()->color().a == 0.0f)
      iconHiddenWhileTilted = true;
    if (Items().CheckAllCupIsIdel()) break;
  }
  EXPECT_TRUE(iconHiddenWhileTilted) << "a tilted hidden layer shows its cover without the icon";
  EXPECT_TRUE(Logged("OnEnter:MaskNoIconShowState"));
  EXPECT_TRUE(Logged("OnEnter:MaskFadeShowState"));
  // Back at rest the new top run (2, 2) is revealed, the 1 under it is not.
  EXPECT_FALSE(Hidden(0, 1));
  EXPECT_FALSE(Hidden(0, 2));
  EXPECT_TRUE(Hidden(0, 0));
  EXPECT_FALSE(Tube(0).waterItemCtrl->At(2)->MaskCover()->activeSelf());
  // The emptied slot lost its machine.
  EXPECT_FALSE(Hidden(0, 3));
  // The saved board names the hidden slot.
  EXPECT_EQ(Items().GetCurCupStrA(), (std::vector<std::string>{"1_1/2_0/2_0/0_0", "3_0/3_0/0_0/0_0", ""}));
}

TEST_F(BoardLayersTest, ColourBlindLevelsNumberFilledLayersAndKeepTheirIds) {
  level->blind = true;
  testsupport::InstallFake<testsupport::LookupLevel>(ConfigHelperServices()).blind = true;
  SetLevel({3}, 4, {"1/2", "3", "#"});
  Load();
  auto text = [](int tube, int slot) { return Tube(tube).waterItemCtrl->At(slot)->ColorIdText()->text(); };
  EXPECT_EQ(text(0, 0), "1");
  EXPECT_EQ(text(0, 1), "2");
  EXPECT_EQ(text(0, 2), "");
  EXPECT_EQ(text(1, 0), "3");
  // Every blind colour draws the same grey; the layer still knows its id.
  WaterItem& layer = *Tube(0).waterItemCtrl->At(1);
  EXPECT_EQ(layer.WaterImg()->color(), Tube(0).waterItemCtrl->At(0)->WaterImg()->color());
  EXPECT_EQ(layer.ColorId(), 2);
  EXPECT_EQ(Tube(0).waterItemCtrl->At(0)->ColorId(), 1);
  // A number shows from half a layer on.
  layer.SetFillValue(0.49f);
  layer.SetColorID(2);
  EXPECT_EQ(layer.ColorIdText()->text(), "");
  layer.SetFillValue(0.5f);
  layer.SetColorID(2);
  EXPECT_EQ(layer.ColorIdText()->text(), "2");
  layer.SetData(0, 1, -1.0f, false);
  EXPECT_EQ(layer.ColorIdText()->text(), "");
}

TEST_F(BoardLayersTest, ATiltedLayerKeepsItsArea) {
  SetLevel({2}, 4, {"1/2/3", "#"});
  Load();
  auto& size = *CupCtrl::Instance().cupSizeAdpatSystem;
  const float w = size.CurCupWRemoveMinGap();
  WaterItem& upper = *Tube(0).waterItemCtrl->At(1);
  const float area = upper.initArea;
  ASSERT_GT(area, 0.0f);
  for (float a : {10.0f, 30.0f, 55.0f, -40.0f}) {
    upper.SetLocalEulerAng({0, 0, a}, false);
    const float rad = std::fabs(a) * 3.14159265f / 180.0f;
    EXPECT_NEAR(upper.CurWaterH() * (w / std::cos(rad)), area, area * 1e-4f) << a;
  }
  // 200 degrees reads as 160.
  upper.SetLocalEulerAng({0, 0, 200}, false);
  const float h200 = upper.CurWaterH();
  upper.SetLocalEulerAng({0, 0, 160}, false);
  EXPECT_NEAR(upper.CurWaterH(), h200, 1e-3f);
  WaterItem& bottom = *Tube(0).waterItemCtrl->At(0);
  bottom.SetLocalEulerAng({0, 0, 0}, false);
  EXPECT_NEAR(bottom.CurWaterH(), bottom.waterH, 1e-3f);
}

// Every tilt a pour reaches, and past it: the layers keep a height, sit in
// order and hold no more water than the tube was given.
void BoardLayersTest::ExpectSoundTilts(int n) {
  auto& size = *CupCtrl::Instance().cupSizeAdpatSystem;
  const double w = size.CurCupWRemoveMinGap(), H = size.CupRealH();
  auto& column = *Tube(0).waterItemCtrl;
  double given = 0;
  for (int i = 0; i < n; ++i) given += column.At(i)->initArea;
  for (float a : {0.0f, 10.0f, 30.0f, 46.0f, 48.0f, 60.0f, 62.0f, 74.0f, 84.0f, 89.0f, 90.0f, 92.0f, 120.0f, -92.0f}) {
    column.SetLocalEulerAng({0, 0, a});
    double total = 0;
    for (int i = 0; i < n; ++i) {
      WaterItem& layer = *column.At(i);
      const float h = layer.CurWaterH();
      EXPECT_TRUE(std::isfinite(h) && h > 0.0f) << a << " layer " << i << " height " << h;
      total += h;
      if (i == 0) continue;
      const float y = layer.rect()->anchoredPosition().y, yb = column.At(i - 1)->rect()->anchoredPosition().y;
      EXPECT_TRUE(std::isfinite(y) && y >= yb) << a << " layer " << i << " sits below the one under it";
    }
    EXPECT_LE(TiltWaterLevel::AreaBelow(w, H, a, total), given * 1.0001) << a;
  }
  column.SetLocalEulerAng({0, 0, 0});
  for (int i = 0; i < n; ++i) EXPECT_EQ(column.At(i)->CurWaterH(), column.At(i)->waterH) << i;
}

TEST_F(BoardLayersTest, TiltedLayersOfAFourTubeStaySoundUpToAndPastTheQuarterTurn) {
  SetLevel({2}, 4, {"1/2/3/4", "#"});
  Load();
  ExpectSoundTilts(4);
}

TEST_F(BoardLayersTest, TiltedLayersOfAFiveTubeStaySoundUpToAndPastTheQuarterTurn) {
  SetLevel({2}, 5, {"1/2/3/4/5", "#"});
  Load();
  ExpectSoundTilts(5);
}

TEST_F(BoardLayersTest, TheTapBoosterPoursTheBottomRunUprightAndIsSpent) {
  screens->tapUsing = true;
  SetLevel({2}, 4, {"2/2/7", "4/2"});
  Load();
  Tap(0);
  Frames(12);
  Tap(1);
  Frames(2);
  EXPECT_EQ(level->records, std::vector<std::string>{"0_1_2_2_1_4_0"});
  EXPECT_EQ(RecordOf(0), (std::vector<int>{7}));
  EXPECT_EQ(RecordOf(1), (std::vector<int>{4, 2, 2, 2}));
  EXPECT_TRUE(screens->tapOpera);
  float maxTilt = 0.0f;
  for (int i = 0; i < 600 && !Items().CheckAllCupIsIdel(); ++i) {
    Frames(1);
    maxTilt = std::max(maxTilt, std::fabs(Tube(0).CupSignedZ()));
  }
  EXPECT_EQ(maxTilt, 0.0f) << "the tap pour stays upright";
  EXPECT_EQ(ViewsOf(0), (std::vector<int>{7}));
  EXPECT_EQ(ViewsOf(1), (std::vector<int>{4, 2, 2, 2}));
  EXPECT_FALSE(screens->tapUsing) << "the booster use ended";
  EXPECT_EQ(Tube(0).pushWaterStrategy->CurPushWaterType(), PushWaterType::NormalPush);
}

}  // namespace
}  // namespace boardtest
