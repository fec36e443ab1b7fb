// A loaded twelve-colour level in the headless renderer, wearing the first
// tube skin's packed art, compared with tests/game/board/reference/Level427.png
// (TOLVANE_UPDATE_REFERENCE=1 rewrites it).

#include "tests/game/board/BoardFixture.h"

#ifdef TOLVANE_WITH_SDL
#include "tests/game/board/picture/PictureFixture.h"
#endif

namespace boardtest {
namespace {

#ifdef TOLVANE_WITH_SDL
class BoardPictureTest : public PictureFixture<BoardFixture> {};

TEST_F(BoardPictureTest, TwelveColourLevelMatchesTheReference) {
  WearTubeArt();
  UseShippedLevel(427);
  Load();
  ASSERT_TRUE(art.missing.empty()) << "art not packed: " << art.missing.front();
  ASSERT_TRUE(Settle());
  ShootAndCompare("Level427.png");
  if (IsSkipped() || HasFatalFailure()) return;
  Picture got = LoadPng(shot);
  ASSERT_EQ(got.w, 720);
  ASSERT_EQ(got.h, 1280);

  // Independent of the reference: the bottom layer of the first tube shows its
  // table colour, and just outside the glass wall beside it the background shows.
  const float scale = 720.0f / static_cast<float>(engine::Screen::width());
  auto pixel = [&](float x, float y) {
    const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
    EXPECT_TRUE(px >= 0 && px < 720 && py >= 0 && py < 1280) << px << "," << py;
    return &got.rgba[(static_cast<size_t>(1280 - 1 - std::clamp(py, 0, 1279)) * 720 + std::clamp(px, 0, 719)) * 4];
  };
  auto expectNear = [](const unsigned char* at, engine::Color c, const char* what) {
    EXPECT_NEAR(at[0], c.r * 255, 30) << what;
    EXPECT_NEAR(at[1], c.g * 255, 30) << what;
    EXPECT_NEAR(at[2], c.b * 255, 30) << what;
  };
  auto* layer = Tube(0).waterItemCtrl->At(0)->WaterImg();
  auto corners = static_cast<engine::RectTransform&>(layer->transform()).GetWorldCorners();
  const float cy = (corners[0].y + corners[2].y) / 2.0f;
  expectNear(pixel((corners[0].x + corners[2].x) / 2.0f, cy), ConfigHelper::Instance().NameToColor(RecordOf(0).front()),
             "bottom layer");
  auto* frame = Tube(0).m_cupItem->Child("imgFrame");
  ASSERT_NE(frame, nullptr);
  auto glass = frame->GetWorldCorners();
  expectNear(pixel(glass[0].x - 2.0f / scale, cy), engine::Color(0.16f, 0.2f, 0.3f, 1.0f), "beside the glass");
  // Every tube wears the glass and its inside.
  for (auto& c : Items().cupItemCtrls) {
    auto* f = c->m_cupItem->Child("imgFrame");
    auto* in = c->m_cupItem->Child("imgInside");
    ASSERT_TRUE(f && in);
    EXPECT_NE(f->gameObject().GetComponent<engine::Image>()->sprite(), nullptr);
    EXPECT_TRUE(in->gameObject().activeInHierarchy());
  }
}
#endif

}  // namespace
}  // namespace boardtest
