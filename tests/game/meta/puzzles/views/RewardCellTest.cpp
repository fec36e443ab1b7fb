// A reward page cell keeps what it shows inside its frame: a chapter's
// picture and lock within the frame's rim, the name and date lines (and a
// trophy month's name) above its lower border.

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/views/RewardSPuzzleShow.h"
#include "game/screens/home/TrophyChall_insertUICtrl.h"
#include "tests/game/meta/puzzles/PuzzleTestSupport.h"
#include "ui/install/UIFrameworkTypes.h"

namespace puzzles_test {
namespace {

class RewardCellTest : public PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    NoPictures(SpuzzleLevelControl::I()->Pictures());
    tpl = Layout("objRewardSPuzzle", "prefabs/objRewardSPuzzle.prefab.json");
    ASSERT_NE(tpl, nullptr);
  }
  void TearDown() override {
    cell.reset();
    for (auto* go : objects) engine::Object::DestroyImmediate(go);
    PuzzleTest::TearDown();
  }
  engine::GameObject* Cell(float w, float h) {
    auto* go = tpl->Instantiate();
    objects.push_back(go);
    Rect(go)->SetSizeDelta({w, h});
    cell = std::make_unique<RewardSPuzzleShow>(go);
    return go;
  }
  static engine::RectTransform* Rect(engine::GameObject* go) {
    return dynamic_cast<engine::RectTransform*>(&go->transform());
  }
  static engine::GameObject* Child(engine::GameObject* go, const char* name) {
    auto* t = go->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
  }
  // The part's box, in the cell's own units from its top-left corner (y down).
  struct Box {
    float left, top, right, bottom;
  };
  static Box BoxIn(engine::GameObject* cellGo, engine::GameObject* part) {
    const auto c = Rect(cellGo)->GetWorldCorners();
    const auto p = Rect(part)->GetWorldCorners();
    return {p[0].x - c[0].x, c[1].y - p[1].y, p[2].x - c[0].x, c[1].y - p[0].y};
  }
  std::unique_ptr<engine::ObjectTemplate> tpl;
  std::unique_ptr<RewardSPuzzleShow> cell;
  std::vector<engine::GameObject*> objects;
};

TEST_F(RewardCellTest, PicturesAndLinesStayInsideTheCellsFrame) {
  constexpr float rim = RewardSPuzzleShow::kFrameInset, w = 358, h = 456;
  auto within = [&](const Box& b, float ch, const char* what) {
    EXPECT_GE(b.top, rim - 0.01f) << what;
    EXPECT_LE(b.bottom, ch - rim + 0.01f) << what;
  };
  // Lines are as wide as the cell and centre their text: only pictures are held from the sides.
  auto inside = [&](const Box& b, float cw, float ch, const char* what) {
    EXPECT_GE(b.left, rim - 0.01f) << what;
    EXPECT_LE(b.right, cw - rim + 0.01f) << what;
    within(b, ch, what);
  };

  // A collected online picture: the picture arrives at once.
  auto* go = Cell(w, h);
  auto chapter = std::make_shared<ChapterData>();
  chapter->tolvaneNameKey = "OnlineChapter_1";
  chapter->SetShowTex(std::make_shared<engine::Texture2D>(64, 64, "picture"));
  cell->SetData(chapter);
  auto* icon = Child(go, "imgSpuzzleIcon");
  ASSERT_TRUE(icon && icon->activeSelf());
  const Box pic = BoxIn(go, icon);
  inside(pic, w, h, "picture");
  EXPECT_NEAR(pic.left, w - pic.right, 0.01f) << "centred";
  for (const char* line : {"texSpuzzleName", "texGetTime"}) {
    const Box b = BoxIn(go, Child(go, line));
    within(b, h, line);
    EXPECT_GE(b.top, pic.bottom - 0.01f) << line << " below the picture";
  }
  EXPECT_LE(BoxIn(go, Child(go, "texSpuzzleName")).top, BoxIn(go, Child(go, "texGetTime")).top) << "name above date";

  // A chapter still to come: the lock takes the picture's place.
  cell->SetData_M(std::make_shared<ChapterData_S>(ChapterData_S{.isEmpty = true}));
  auto* lock = Child(go, "objLock");
  ASSERT_TRUE(lock && lock->activeSelf());
  inside(BoxIn(go, lock), w, h, "lock");

  // A trophy month in its small cell: the name under the trophy, above the border.
  NoPictures(TrophyChall_insertUICtrl::Instance().sprites());
  auto* month = Cell(180, 222);
  cell->SetData(2026, 3);
  const Box name = BoxIn(month, Child(month, "texGetTime"));
  within(name, 222, "month name");
  EXPECT_GE(name.top, 164 - 0.01f) << "below the trophy";
}

}  // namespace
}  // namespace puzzles_test
