// The skin cells: each follows its kind within one frame (an unlock or a use
// made elsewhere), a tap puts its skin in use, an empty cell ignores taps.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/FsmManager.h"
#include "game/meta/skins/SkinItemCtrl.h"
#include "tests/game/meta/skins/SkinTestSupport.h"

namespace skins_test {
namespace {

using State = NewSkinConst::SkinItemState;

// Checks the skin cell controllers against a view that records what it is told instead of drawing
// it. A test builds a cell, changes ownership or use through the skin kind or by a tap, and runs
// frames so that the cell's state machine can notice changes made elsewhere. The last recorded
// state is the look of the cell, and the presence of onClick tells whether it takes taps. For
// festival skins the `dragon` stage says what is on trial, and the saved record shows what is
// really owned.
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
  engine::RectTransform* RectTrans() const override { return nullptr; }
  void Tap(int id) {
    if (auto tap = onClick) tap(id);
  }
};

// Owns the state machine manager, the cells and the list of requested pictures. Views belong to
// their controllers, so the tests hold only raw pointers to them.
class SkinItemCtrlTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    // Controllers get their state machines from this static source, so it must be set before the
    // first cell is built and cleared after the last is gone.
    ComFsmManager<SkinItemCtrl>::managerSource = [this] { return static_cast<GameFramework::IFsmManager*>(&fsm); };
  }
  void TearDown() override {
    // Cells are destroyed while the manager source and the skin holder are still there for them.
    cells.clear();
    ComFsmManager<SkinItemCtrl>::managerSource = nullptr;
    SkinTest::TearDown();
  }
  FakeItemView* Cell(SkinType type, int id) {
    // Answers at once with no texture and notes the path, so a test can check which picture was
    // asked for without loading it. It is set before the controller is built because the request
    // can come during construction.
    Skins().pictures.loadTexture = [this](const std::string& path, std::function<void(engine::Object*)> done) {
      loaded.push_back(path);
      done(nullptr);
    };
    auto view = std::make_unique<FakeItemView>();
    // Taken before the move, which leaves `view` empty. The pointer is of use only while the
    // controller in `cells` lives.
    FakeItemView* raw = view.get();
    cells.push_back(std::make_unique<SkinItemCtrl>(std::move(view), type, id));
    return raw;
  }
  void Frame() { fsm.Update(0.016f, 0.016f); }
  // The unlocked skins as saved.
  std::vector<int> Owned(const std::string& record) const {
    // Reads the saved record instead of the holder's memory, so a grant that was written out is
    // seen. A missing field throws and fails the test.
    return nlohmann::json::parse(ReadSaved(record)).at("curUnlockSkinIds").get<std::vector<int>>();
  }
  GameFramework::FsmManager fsm;
  std::vector<std::unique_ptr<SkinItemCtrl>> cells;
  std::vector<std::string> loaded;
};

TEST_F(SkinItemCtrlTest, TappingAnOwnedSkinPutsItInUseAndTheOldCellLetsGo) {
  // Adds 102 to the owned skins without putting it in use, so 101 stays selected and the second
  // cell starts as merely owned.
  Skins().cupSkinControl->AddUnlockSkinId(102);
  FakeItemView* used = Cell(SkinType::cupSkin, 101);
  FakeItemView* owned = Cell(SkinType::cupSkin, 102);
  EXPECT_EQ(used->shown.back(), State::Select);
  EXPECT_EQ(owned->shown.back(), State::Unlock);
  EXPECT_FALSE(used->onClick) << "the skin in use ignores taps";
  // The tapped cell changes at once, but the cell that loses its skin learns of it only when its
  // state machine next runs.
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
  // The skin becomes owned and in use in one call, yet the cell moves one state per frame: Lock,
  // then Unlock, then Select.
  Skins().cupSkinControl->UnlockSkin(103, nullptr);  // a reward
  Frame();
  EXPECT_EQ(cell->shown.back(), State::Unlock);
  Frame();
  EXPECT_EQ(cell->shown.back(), State::Select);
}

TEST_F(SkinItemCtrlTest, ASkinPutInUseWhileLockedIsOwnedOnceItsCellSelectsIt) {
  // Sets the id in use without unlocking it. The cell starts in Select, and entering that state is
  // what adds the skin to the owned ones.
  Skins().cupSkinControl->SetCurUseSkinId(105);
  FakeItemView* cell = Cell(SkinType::cupSkin, 105);
  EXPECT_EQ(cell->shown.back(), State::Select);
  EXPECT_TRUE(Skins().cupSkinControl->CheckIsUnlock(105));
}

TEST_F(SkinItemCtrlTest, AnEmptyCellHasNoStatesAndHeadsNameTheirPictures) {
  // An id of -1 makes an empty cell: the view is told so and gets no state and no tap handler.
  FakeItemView* empty = Cell(SkinType::cupSkin, -1);
  EXPECT_TRUE(empty->empty);
  EXPECT_TRUE(empty->shown.empty());
  EXPECT_FALSE(empty->onClick);
  FakeItemView* head = Cell(SkinType::headSkin, 305);
  // Heads are shown by sprite name (305 gives head_05), whereas tubes ask for a texture by path.
  EXPECT_EQ(head->iconName, "head_05");
}

// Worn on trial, a skin is not owned: neither its cell showing it in use nor
// taps on it or on the other cells of its page hand it over.
TEST_F(SkinItemCtrlTest, ASkinWornOnTrialIsNeverOwnedThroughItsCell) {
  struct Case {
    const char* name;
    SkinType kind;
    int id;
  };
  // The festival's own tube and background rewards, and a coin background
  // tried out (a festival listing a row of another kind).
  std::vector<Case> cases;
  // Takes the ids from the settings and keeps tubes (0) and backgrounds (1), the two kinds whose
  // records this test reads.
  for (int id : ConfigMgr::Instance().settingConfig->dragonAct_Rewards) {
    const auto* row = ConfigMgr::Instance().dicNewSkin.Find(id);
    if (row && (row->skinType == 0 || row->skinType == 1))
      cases.push_back({"festival reward", static_cast<SkinType>(row->skinType), id});
  }
  // Without this check, a changed reward list would quietly leave the loop with fewer cases.
  ASSERT_EQ(cases.size(), 2u) << "the festival offers a tube and a background";
  cases.push_back({"coin background", SkinType::bgSkin, 204});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.id));
    const char* record = c.kind == SkinType::cupSkin ? "CupSkinManager" : "BgSkinManager";
    auto* kind = Skins().Kind(c.kind);
    const int own = kind->CurUseSkinId();
    dragon->Trying(static_cast<int>(c.kind), c.id);
    kind->ResetSkinIdRaw(true);
    kind->UseSkin(c.id);  // the try-out starts
    // Taken after the try-out starts and before any cell exists, so a difference at the end can
    // only come from the cells.
    const auto before = Owned(record);
    FakeItemView* tried = Cell(c.kind, c.id);
    FakeItemView* other = Cell(c.kind, own);
    // Several frames, since a cell moves one state at a time and a wrong grant might come only
    // after the first.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(tried->shown.back(), State::Select);
    tried->Tap(c.id);
    // Wearing the player's own skin again moves the tried cell back to Tryout, where the next tap
    // can put it on once more.
    other->Tap(own);
    Frame();
    EXPECT_EQ(tried->shown.back(), State::Tryout) << "the player wears another skin, the try-out goes on";
    tried->Tap(c.id);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(kind->CheckIsUnlock(c.id));
    EXPECT_EQ(Owned(record), before) << ReadSaved(record);
    // Ends the try-out and returns to the player's own skin before the next case, since two of the
    // cases use the background kind.
    dragon->trying[static_cast<int>(c.kind)] = false;
    kind->UseSkin(own);
    cells.clear();
  }
}

TEST_F(SkinItemCtrlTest, AFestivalSkinIsTriedThenLockedAgainWhenItsTryOutEnds) {
  // Kind 1 is the background. Skin 207 is offered for trial but not yet worn, so the cell starts
  // in Tryout and accepts taps.
  dragon->Trying(1, 207);
  Skins().bgSkinControl->ResetSkinIdRaw(true);
  FakeItemView* cell = Cell(SkinType::bgSkin, 207);
  EXPECT_EQ(cell->shown.back(), State::Tryout) << "tried but not worn";
  ASSERT_TRUE(cell->onClick);
  cell->Tap(207);
  EXPECT_EQ(Skins().bgSkinControl->CurUseSkinId(), 207);
  EXPECT_EQ(cell->shown.back(), State::Select);
  Skins().bgSkinControl->UseSkin(201);
  Frame();
  EXPECT_EQ(cell->shown.back(), State::Tryout);
  // The end of the offer is noticed on the next frame: the cell locks and drops its tap handler,
  // as the skin was never owned.
  dragon->trying[1] = false;
  Frame();
  EXPECT_EQ(cell->shown.back(), State::Lock);
  EXPECT_FALSE(cell->onClick);
  dragon->Trying(1, 207);
  Frame();
  EXPECT_EQ(cell->shown.back(), State::Tryout) << "offered again and accepted";
  // Buying during the try-out does grant the skin, unlike wearing it. Two frames are run before
  // the cell is expected in Select.
  Skins().bgSkinControl->UnlockSkin(207, nullptr);  // bought
  Frame();
  Frame();
  EXPECT_EQ(cell->shown.back(), State::Select);
  EXPECT_TRUE(Skins().bgSkinControl->CheckIsUnlock(207));
}

}  // namespace
}  // namespace skins_test
