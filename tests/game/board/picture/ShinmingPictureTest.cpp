// A level with mystery colours: their layers shine with the flicker material
// of the settings row, the others do not, and the board's picture is compared
// with tests/game/board/reference/ShinmingLevel.png
// (TOLVANE_UPDATE_REFERENCE=1 rewrites it).

#include "engine/assets/Material.h"
#include "engine/ui/Mask.h"
#include "game/board/control/BoardFeatureSwitches.h"
#include "game/board/water/ShinmingLook.h"
#include "tests/game/board/BoardFixture.h"

#ifdef TOLVANE_WITH_SDL
#include "tests/game/board/picture/PictureFixture.h"
#endif

namespace boardtest {
namespace {

// Shared by the behaviour tests here and, through PictureFixture, by the picture test, so a change
// to the level changes the compared picture too.
class ShinmingLevel : public BoardFixture {
 protected:
  // Call before Load, which deals the level set here. Colours 2 and 5 are the mysteries; each
  // filled tube mixes them with plain 1 and 3, so both outcomes appear side by side.
  void UseMysteryLevel() {
    CupCtrl::Switches().isOpenShinmingLevel = true;
    level->model = LevelModelType::NormalModel;
    level->shinming = {2, 5};
    SetLevel({5}, 4, {"1/2/5/2", "5/3/3/1", "2/1/5/3", "3/2/1/5", "#"});
  }
  static bool Shines(int tube, int slot) {
    // A layer may have no shine object; that counts as not shining.
    auto* obj = Tube(tube).waterItemCtrl->At(slot)->ShineObject();
    return obj && obj->activeSelf();
  }
};

TEST_F(ShinmingLevel, MysteryLayersShineWithTheFlickerMaterialOfTheSettings) {
  UseMysteryLevel();
  Load();
  ASSERT_TRUE(Settle());
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  ASSERT_NE(s, nullptr);
  // The fifth tube starts empty and has no layers to check.
  for (int t = 0; t < 4; ++t) {
    const auto record = RecordOf(t);
    for (int slot = 0; slot < static_cast<int>(record.size()); ++slot) {
      const int colour = record[static_cast<std::size_t>(slot)];
      const bool mystery = colour == 2 || colour == 5;
      EXPECT_EQ(Shines(t, slot), mystery) << "tube " << t << " slot " << slot;
      // Plain layers must carry the material too; just its colour is left unchecked for them.
      auto* mat = Tube(t).waterItemCtrl->At(slot)->ShineMaterial();
      ASSERT_NE(mat, nullptr);
      EXPECT_EQ(mat->shaderName(), ShinmingLook::kShader);
      // The setting counts in tenths, so 15 would become 1.5. Further down the step numbers run
      // crosswise: _Float2 takes Step02 and _Float3 takes Step01.
      EXPECT_FLOAT_EQ(mat->GetFloat("_Float0"), static_cast<float>(s->shnimingEff_Time) / 10.0f);
      EXPECT_FLOAT_EQ(mat->GetFloat("_Float1"), static_cast<float>(s->shnimingEff_Tiling01));
      EXPECT_FLOAT_EQ(mat->GetFloat("_Float2"), static_cast<float>(s->shnimingEff_Step02));
      EXPECT_FLOAT_EQ(mat->GetFloat("_Float3"), static_cast<float>(s->shnimingEff_Step01));
      EXPECT_FLOAT_EQ(mat->GetFloat("_Float4"), static_cast<float>(s->shnimingEff_Tiling02));
      if (mystery) {
        const engine::Color want = ConfigHelper::Instance().NameToShinmingColor(colour);
        const engine::Color got = mat->GetColor("_Color0");
        EXPECT_NEAR(got.r, want.r, 1e-4);
        EXPECT_NEAR(got.g, want.g, 1e-4);
        EXPECT_NEAR(got.b, want.b, 1e-4);
      }
    }
  }
  // Outside the normal line no colour is a mystery.
  level->model = LevelModelType::StickLevel;
  // Slot 1 already holds colour 2 and shone above; setting it again makes the layer decide anew
  // under the changed model.
  Tube(0).waterItemCtrl->At(1)->SetColorID(2);
  EXPECT_FALSE(Shines(0, 1));
}

// The pour line shimmers while a mystery colour falls and stops with it; with
// the switch off nothing is shown and the tube's mask stays on.
TEST_F(ShinmingLevel, ThePourLineShimmersForAMysteryColourOnly) {
  UseMysteryLevel();
  Load();
  ASSERT_TRUE(Settle());
  auto* view = Tube(1).m_cupItem;
  auto* shimmer = view->MidLineShinming();
  ASSERT_NE(shimmer, nullptr);
  view->SetMidLineShinming(5, true);
  EXPECT_TRUE(shimmer->gameObject().activeSelf());
  const engine::Color want = ConfigHelper::Instance().NameToShinmingColor(5);
  EXPECT_NEAR(view->MidLineShinmingMaterial()->GetColor("_Color0").g, want.g, 1e-4);
  view->RefreshMidLineShinming(3);
  EXPECT_FALSE(shimmer->gameObject().activeSelf()) << "3 is no mystery colour";
  // A refresh can bring the shimmer back after hiding it, without another SetMidLineShinming call.
  view->RefreshMidLineShinming(2);
  EXPECT_TRUE(shimmer->gameObject().activeSelf());
  view->SetMidLineShow(false);
  EXPECT_FALSE(shimmer->gameObject().activeSelf());

  // Turned off after loading, so the switch has to be read when the shimmer is asked for, not just
  // at load.
  CupCtrl::Switches().isOpenShinmingLevel = false;
  auto* mask = shimmer->gameObject().GetComponentInParent<engine::Mask>(true);
  view->SetMidLineShinming(5, true);
  EXPECT_FALSE(shimmer->gameObject().activeSelf());
  if (mask) { EXPECT_TRUE(mask->enabled()); }
}

#ifdef TOLVANE_WITH_SDL
class ShinmingPicture : public PictureFixture<ShinmingLevel> {};

TEST_F(ShinmingPicture, AMysteryLevelMatchesTheReference) {
  // The art lookups go in before Load, so that the board's pictures come from the pack and
  // art.missing can name a bundle that was not found.
  WearTubeArt();
  UseMysteryLevel();
  Load();
  ASSERT_TRUE(art.missing.empty()) << "art not packed: " << art.missing.front();
  ASSERT_TRUE(Settle());
  ShootAndCompare("ShinmingLevel.png");
}
#endif

}  // namespace
}  // namespace boardtest
