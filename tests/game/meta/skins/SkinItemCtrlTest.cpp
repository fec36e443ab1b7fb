// The skin cells: each follows its kind within one frame (an unlock or a use
// made elsewhere), a tap puts its skin in use, an empty cell ignores taps.

#include <memory>
#include <string>
#include <vector>

#include "framework/FsmManager.h"
#include "game/meta/skins/SkinItemCtrl.h"
#include "tests/game/meta/skins/SkinTestSupport.h"

namespace skins_test {
namespace {

using State = NewSkinConst::SkinItemState;

struct FakeItemView final : INewSkinItemView {
  std::vector<State> shown;
  bool empty = false;
  std::string iconName;
  void SetSize(float, float) override {}
  void SetData(NewSkinConst::SkinType) override { empty = true; }
  void SetData(int, NewSkinConst::SkinType) override {}
  void SetIconSprite(engine::Sprite*) override {}
  void SetIconSprite(const std::string& name, const std::string&) override { iconName = name; }
  void RefreshStateShow(State s) override { shown.push_back(s); }
  void Recycle() override {}
  void Tap(int id) {
    if (auto tap = onClick) tap(id);
  }
};

class SkinItemCtrlTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    ComFsmManager<SkinItemCtrl>::managerSource = [this] { return static_cast<GameFramework::IFsmManager*>(&fsm); };
  }
  void TearDown() override {
    cells.clear();
    ComFsmManager<SkinItemCtrl>::managerSource = nullptr;
    SkinTest::TearDown();
  }
  FakeItemView* Cell(SkinType type, int id) {
    Skins().pictures.loadTexture = [this](const std::string& path, std::function<void(engine::Object*)> done) {
      loaded.push_back(path);
      done(nullptr);
    };
    auto view = std::make_unique<FakeItemView>();
    FakeItemView* raw = view.get();
    cells.push_back(std::make_unique<SkinItemCtrl>(std::move(view), type, id));
    return raw;
  }
  void Frame() { fsm.Update(0.016f, 0.016f); }
  GameFramework::FsmManager fsm;
  std::vector<std::unique_ptr<SkinItemCtrl>> cells;
  std::vector<std::string> loaded;
};

TEST_F(SkinItemCtrlTest, TappingAnOwnedSkinPutsItInUseAndTheOldCellLetsGo) {
  Skins().cupSkinControl->AddUnlockSkinId(102);
  FakeItemView* used = Cell(SkinType::cupSkin, 101);
  FakeItemView* owned = Cell(SkinType::cupSkin, 102);
  EXPECT_EQ(used->shown.back(), State::Select);
  EXPECT_EQ(owned->shown.back(), State::Unlock);
  EXPECT_FALSE(used->onClick) << "the skin in use ignores taps";
  owned->Tap(102);
  EXPECT_EQ(owned->shown.back(), State::Select);
  EXPECT_EQ(Skins().cupSkinControl->CurUseSkinId(), 102);
  Frame();
  EXPECT_EQ(used->shown.back(), State::Unlock);
}

TEST_F(SkinItemCtrlTest, ALockedSkinGrantedElsewhereFollowsWithinFrames) {
  FakeItemView* cell = Cell(SkinType::cupSkin, 103);
  EXPECT_EQ(loaded, std::vector<std::string>{"SkinImgs/iconCup_03.png"});
  EXPECT_EQ(cell->shown.back(), State::Lock);
  EXPECT_FALSE(cell->onClick);
  Skins().cupSkinControl->UnlockSkin(103, nullptr);  // a reward
  Frame();
  EXPECT_EQ(cell->shown.back(), State::Unlock);
  Frame();
  EXPECT_EQ(cell->shown.back(), State::Select);
}

TEST_F(SkinItemCtrlTest, ASkinPutInUseWhileLockedIsOwnedOnceItsCellSelectsIt) {
  Skins().cupSkinControl->SetCurUseSkinId(105);
  FakeItemView* cell = Cell(SkinType::cupSkin, 105);
  EXPECT_EQ(cell->shown.back(), State::Select);
  EXPECT_TRUE(Skins().cupSkinControl->CheckIsUnlock(105));
}

TEST_F(SkinItemCtrlTest, AnEmptyCellHasNoStatesAndHeadsNameTheirPictures) {
  FakeItemView* empty = Cell(SkinType::cupSkin, -1);
  EXPECT_TRUE(empty->empty);
  EXPECT_TRUE(empty->shown.empty());
  EXPECT_FALSE(empty->onClick);
  FakeItemView* head = Cell(SkinType::headSkin, 305);
  EXPECT_EQ(head->iconName, "head_05");
}

}  // namespace
}  // namespace skins_test
