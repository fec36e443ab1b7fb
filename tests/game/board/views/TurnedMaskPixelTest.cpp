// A tube tilted to pour, as the board draws it from its shipped layout: the
// glass mask turns with the tube while the layers and the pour wave inside are
// turned back level and made far wider than the glass. Drawn through SDL's
// offscreen renderer, no layer pixel may fall outside the glass, from its
// floor to its mouth, whatever the angle.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/board/lipstick/LipStickCupItem.h"
#include "game/board/stick/CupStickControl.h"
#include "tests/game/board/BoardFixture.h"

#ifdef TOLVANE_WITH_SDL
#include "tests/game/board/picture/PictureFixture.h"
#include "tests/support/OffscreenRender.h"
#endif

namespace boardtest {
namespace {

#ifdef TOLVANE_WITH_SDL
// The glass of the tube skins' frame picture (140 x 640): its walls run from
// 28 units above the picture's bottom up to its mouth, 14 units below the top.
constexpr float kFrameH = 640, kGlassFloor = 28, kGlassMouth = 14;

struct Tilt {
  const char* layout;
  float degrees;  // counter-clockwise, a pour to the left
};

void PrintTo(const Tilt& t, std::ostream* os) { *os << t.layout << " at " << t.degrees << " degrees"; }

std::string CaseName(const testing::TestParamInfo<Tilt>& info) {
  std::string s = std::to_string(static_cast<int>(std::lround(info.param.degrees * 10)));
  for (char& c : s)
    if (c == '-') c = 'm';
  return std::string(info.param.layout == std::string(LipStickCupItem::kPath) ? "lipstick" : "tube") + "_deg" + s;
}

class TurnedMaskPixelTest : public testsupport::OffscreenRenderTest<PictureFixture<BoardFixture>>,
                            public testing::WithParamInterface<Tilt> {
 protected:
  TurnedMaskPixelTest() : OffscreenRenderTest(720, 1280) {}
};

TEST_P(TurnedMaskPixelTest, NoLayerPixelFallsOutsideTheTurnedGlass) {
  const Tilt tilt = GetParam();
  const bool lipstick = tilt.layout == std::string(LipStickCupItem::kPath);
  if (lipstick) {
    CupStickControl::Instance().isInModel = false;
    level->model = LevelModelType::LipstickLevel;
    CupCtrl::Instance().cupItem_ABPath = LipStickCupItem::kPath;
  }
  WearTubeArt();
  SetLevel({3}, 4, {"1/2/3/4", "4/3/2/1", "2/1/4/3"});
  level->savedBoard = level->row.waters;  // the lipstick line's tubes start from the saved board
  Load();
  ASSERT_TRUE(art.missing.empty()) << "art not packed: " << art.missing.front();
  ASSERT_TRUE(Settle());

  // A full tube that lies over the board as it turns: a left pour from the
  // left end of the row, a right pour from its right end.
  CupItemCtrl& tube = Tube(tilt.degrees >= 0 ? 0 : 2);
  ASSERT_EQ(ViewsOf(tilt.degrees >= 0 ? 0 : 2).size(), 4u);
  ASSERT_EQ(tube.waterItemCtrl->Count(), 4);
  tube.cupItemData.curPushDir = tilt.degrees >= 0 ? PushDir::Left : PushDir::Right;
  tube.SetCupPivotByPushDir();
  tube.SetCupLocalEulerAng({0, 0, tilt.degrees});
  // The pour wave under the top layer's surface, as a pour shows it.
  WaterItem* top = tube.waterItemCtrl->At(3);
  ASSERT_TRUE(top && top->rect());
  tube.m_cupItem->SetPushWaterPar(true, engine::Color(1, 0, 1, 1), top->rect()->anchoredPosition(),
                                  top->rect()->localEulerAngles());

  const std::string name = "turned_mask_" + CaseName({tilt, 0});
  const std::string withPng = render.ShootUi(name + ".png");
  const testsupport::Shot with = testsupport::OffscreenRender::Load(withPng);
  // The same frame without the layers and the wave: what differs is theirs.
  engine::RectTransform* waters = tube.m_cupItem->WatersParent();
  engine::RectTransform* wave = tube.m_cupItem->Child("imgPushWave");
  ASSERT_TRUE(waters && wave);
  waters->gameObject().SetActive(false);
  wave->gameObject().SetActive(false);
  const std::string barePng = render.ShootUi(name + "_bare.png");
  const testsupport::Shot bare = testsupport::OffscreenRender::Load(barePng);
  ASSERT_EQ(with.w, 720);
  ASSERT_EQ(bare.w, 720);
  ASSERT_EQ(with.h, bare.h);

  // The glass in the frame's own frame: e along its bottom, f up its side.
  auto* frame = tube.m_cupItem->Child("imgFrame");
  ASSERT_NE(frame, nullptr);
  const auto c = frame->GetWorldCorners();
  const float ex = c[3].x - c[0].x, ey = c[3].y - c[0].y, fx = c[1].x - c[0].x, fy = c[1].y - c[0].y;
  const float len = std::hypot(ex, ey), height = std::hypot(fx, fy), det = ex * fy - ey * fx;
  ASSERT_GT(std::fabs(det), 1.0f);
  const float floorAt = height * kGlassFloor / kFrameH, mouthAt = height * (1 - kGlassMouth / kFrameH);
  const float slack = 1.5f;  // the renderer's rounding at the edges
  int inside = 0, outside = 0, pastMouth = 0;
  for (int row = 0; row < with.h; ++row)
    for (int col = 0; col < with.w; ++col) {
      const unsigned char* a = with.At(col, with.h - 1 - row);
      const unsigned char* b = bare.At(col, bare.h - 1 - row);
      int d = 0;
      for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(int(a[k]) - int(b[k])));
      if (d <= 40) continue;
      const float x = col + 0.5f - c[0].x, y = with.h - row - 0.5f - c[0].y;  // y up
      const float s = (x * fy - y * fx) / det * len, t = (ex * y - ey * x) / det * height;
      if (s >= -slack && s <= len + slack && t >= floorAt - slack && t <= mouthAt + slack)
        ++inside;
      else
        ++outside;
      if (t > mouthAt + slack) ++pastMouth;
    }
  EXPECT_EQ(outside, 0) << tilt.degrees << " degrees: " << pastMouth << " of them past the mouth (see "
                        << withPng << " and " << barePng << ")";
  // Below level the layers show; past it a full tube's layers shrink to slivers
  // under the mouth's wall.
  if (std::fabs(tilt.degrees) < 90) {
    EXPECT_GT(inside, static_cast<int>(len * height * 0.03f)) << tilt.degrees << " degrees";
  }
}

std::vector<Tilt> Tilts() {
  std::vector<Tilt> out;
  for (const char* layout : {"ui/MainMenu/items/cupitem", LipStickCupItem::kPath})
    for (float deg : {0.0f, 30.0f, 60.0f, 85.0f, 89.5f, 90.0f, 91.0f, 93.0f, 95.0f, -60.0f, -93.0f})
      out.push_back({layout, deg});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnedMaskPixelTest, testing::ValuesIn(Tilts()), CaseName);
#endif

}  // namespace
}  // namespace boardtest
