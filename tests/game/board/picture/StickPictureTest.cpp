// A loaded ball level in the headless renderer with the packed piece art,
// compared with tests/game/board/reference/StickLevel.png
// (TOLVANE_UPDATE_REFERENCE=1 rewrites it).

#include "game/board/lipstick/LipStickCupItem.h"
#include "game/board/views/BoardFind.h"
#include "tests/game/board/StickFixture.h"

#ifdef TOLVANE_WITH_SDL
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include "tests/game/board/picture/PackedArt.h"
#include "tests/support/UiShot.h"
#endif

namespace boardtest {
namespace {

class StickPictureTest : public StickFixture {};

#ifdef TOLVANE_WITH_SDL
TEST_F(StickPictureTest, ABallLevelMatchesTheReference) {
  PackedArt art;
  ui->atlasSprite = [&](const std::string& atlas, const std::string& name) { return art.AtlasSprite(atlas, name); };
  // Seven colours on nine sticks in two rows, one stick complete, one lifted.
  SetLevel({5, 4}, 4,
           {"1/2/3/4", "5/6/7/1", "2/3/4/5", "6/7/1/2", "3/4/5/6", "7/7/7/7", "1/2/3/4", "5/6", "#"});
  GameFramework::RandomHelper::Seed(7);
  LoadSticks();
  ASSERT_TRUE(art.missing.empty()) << "art not packed: " << art.missing.front();
  ASSERT_TRUE(SettleSticks());
  TapStick(0);
  Frames(40);
  ASSERT_EQ(StateOfStick(0), CupState::WaitPush);
  for (auto& s : Sticks().stickItemCtrls)
    for (int k = 0; k < s->m_BallItems.Count(); ++k) {
      auto* img = Tolvane::FindDeepComponent<engine::Image>(&s->m_BallItems[k]->transform(), "Img");
      ASSERT_NE(img, nullptr);
      EXPECT_NE(img->sprite(), nullptr) << "piece without its picture";
    }
  EXPECT_GE(S(5).m_cupItem->capCount(), 1) << "the complete stick wears its caps";

  const std::string shot = testsupport::ShotPath("", "StickLevel.png");
  if (!testsupport::ShootUi(shot)) GTEST_SKIP() << "SDL offscreen video could not start";

  const std::string ref = std::string(TOLVANE_SOURCE_DIR) + "/tests/game/board/reference/StickLevel.png";
  if (const char* up = std::getenv("TOLVANE_UPDATE_REFERENCE"); up && std::string(up) == "1")
    std::filesystem::copy_file(shot, ref, std::filesystem::copy_options::overwrite_existing);
  Picture got = LoadPng(shot), want = LoadPng(ref);
  ASSERT_EQ(got.w, 720);
  ASSERT_EQ(got.h, 1280);
  ASSERT_EQ(want.w, 720) << "reference missing: " << ref;
  int off = 0;
  for (size_t i = 0; i < got.rgba.size(); i += 4)
    for (int k = 0; k < 4; ++k)
      if (std::abs(int(got.rgba[i + k]) - int(want.rgba[i + k])) > 24) {
        ++off;
        break;
      }
  EXPECT_LE(off, 720 * 1280 / 200) << "pixels off: " << off << " (see " << shot << ")";
}

// The lipstick line's tubes: one complete at load, one mid-way, and the rest.
TEST_F(StickPictureTest, LipstickTubesMatchTheReference) {
  PackedArt art;
  CupStickControl::Instance().isInModel = false;
  level->model = LevelModelType::LipstickLevel;
  CupCtrl::Instance().cupItem_ABPath = LipStickCupItem::kPath;
  skins->picture = [&](const std::string& path) { return art.Picture(path); };
  skins->insideAlpha = static_cast<float>(ConfigMgr::Instance().settingConfig->cupInsideAlphs.at(0)) / 255.0f;
  ui->atlasSprite = [&](const std::string& atlas, const std::string& name) { return art.AtlasSprite(atlas, name); };
  SetLevel({5}, 4, {});
  level->savedBoard = {"3/3/3/3", "1/2/1", "2/1/2", "4/4", "#"};
  Load();
  ASSERT_TRUE(art.missing.empty()) << "art not packed: " << art.missing.front();
  ASSERT_TRUE(Settle());
  const std::string shot = testsupport::ShotPath("", "LipstickLevel.png");
  if (!testsupport::ShootUi(shot)) GTEST_SKIP() << "SDL offscreen video could not start";
  const std::string ref = std::string(TOLVANE_SOURCE_DIR) + "/tests/game/board/reference/LipstickLevel.png";
  if (const char* up = std::getenv("TOLVANE_UPDATE_REFERENCE"); up && std::string(up) == "1")
    std::filesystem::copy_file(shot, ref, std::filesystem::copy_options::overwrite_existing);
  Picture got = LoadPng(shot), want = LoadPng(ref);
  ASSERT_EQ(want.w, 720) << "reference missing: " << ref;
  ASSERT_EQ(got.rgba.size(), want.rgba.size());
  int off = 0;
  for (size_t i = 0; i < got.rgba.size(); i += 4)
    for (int k = 0; k < 4; ++k)
      if (std::abs(int(got.rgba[i + k]) - int(want.rgba[i + k])) > 24) {
        ++off;
        break;
      }
  EXPECT_LE(off, 720 * 1280 / 200) << "pixels off: " << off << " (see " << shot << ")";
}
#endif

}  // namespace
}  // namespace boardtest
