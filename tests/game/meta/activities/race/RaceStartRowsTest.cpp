// The start pop-up's rows: the roll list of an opponent's row and the roll
// counts checked against the number of opponents.

#include <gtest/gtest.h>

#include "game/meta/activities/race/RaceScreens.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "ui/core/UIAssetLoader.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/GameFrameEntry.h"
#include "tests/game/board/BoardStage.h"
#include "ui/install/UIFrameworkTypes.h"
#include "ui/lang/LangModule.h"
#include "tests/game/meta/activities/race/RaceTestSupport.h"

namespace race_test {
namespace {

// Checks how an opponent's name is rolled in on the start pop-up, from the list of entries to the
// pictures at rest. SetRandomInfo builds the entries, RollCounts says how many each opponent gets,
// and PlayerRaceBigItem slides two pictures through them one RollStep at a time. An entry joins
// the participant's infoName and frame with a semicolon. The own entry stands third from the end
// and again at the end: a count of 5 puts it at indexes 2 and 4, and a count of 1 is raised to 3,
// which gives 0 and 2.
TEST_F(RaceTest, ARollShowsItsOwnNameAtItsPlaceAndStopsOnIt) {
  RaceJointData e;
  e.infoName = "flag_3;Lina";
  e.imgFramName = "frame_2";
  const std::string own = "flag_3;Lina;frame_2";
  for (const auto& [count, ownAt] : {std::pair{3, 0}, std::pair{5, 2}, std::pair{1, 0}}) {
    const auto list = RaceStartUICtrl::SetRandomInfo(e, count);
    ASSERT_EQ(list.size(), static_cast<std::size_t>(std::max(3, count))) << count;
    EXPECT_EQ(list[static_cast<std::size_t>(ownAt)], own) << count;
    EXPECT_EQ(list.back(), own) << count;
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
      if (static_cast<int>(i) != ownAt) { EXPECT_NE(list[i], own) << count << " entry " << i; }
  }
}

TEST_F(RaceTest, RollCountsFollowTheOpponentsWhateverTheTableHolds) {
  auto& s = *ConfigMgr::Instance().settingConfig;
  // There is one count for each of the three opponents. A short table is filled up with 3, a value
  // below 3 is raised to it, and values past the third are ignored: 6, 2, 7, 9 becomes 6, 3, 7.
  for (const auto& [table, counts] : {std::pair{std::vector<int>{3, 5, 8}, std::vector<int>{3, 5, 8}},
                                      std::pair{std::vector<int>{4}, std::vector<int>{4, 3, 3}},
                                      std::pair{std::vector<int>{6, 2, 7, 9}, std::vector<int>{6, 3, 7}}}) {
    s.AIRandomNums = table;
    EXPECT_EQ(RaceStartUICtrl::Instance().RollCounts(), counts);
  }
}

// The roll slides both pictures down through the names and stops on the row's own.
TEST_F(RaceTest, AnOpponentsRollSlidesThroughItsNamesAndStopsOnItsOwn) {
  GameFramework::RegisterUIFrameworkTypes();  // the layout's parts
  GameFramework::GameFrameEntry::RegisterModuleType<GameFramework::LangModule>();  // the rows' font
  boardtest::LayoutPool pool;
  for (const auto& [count, ownAt] : {std::pair{3, 0}, std::pair{5, 2}}) {
    auto* go = pool.Spawn("ui/MainMenu/items/PlayerRaceBigItem");
    ASSERT_NE(go, nullptr);
    PlayerRaceBigItem row;
    row.InstantiateNoNewItem(go);
    row.SetData({"flag_3;Lina", 2, 3, "frame_2", false}, false, false, count);
    EXPECT_TRUE(row.isStartMove) << count;
    // Starts with the name already visible, so the list holds one more name than there are
    // changes.
    std::vector<std::string> shown{row.shownName};
    // 600 steps are ten seconds of rolling; a roll that never stopped would fail the check below
    // and not hang the test.
    for (int step = 0; step < 600 && row.isStartMove; ++step) {
      row.RollStep(1.0f / 60);
      // Only changes are recorded. Two equal names in a row would count once and leave the list
      // shorter than the roll count.
      if (row.shownName != shown.back()) shown.push_back(row.shownName);
    }
    EXPECT_FALSE(row.isStartMove) << count << ": the roll ends";
    EXPECT_TRUE(row.rollNames.empty()) << count;
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(count)) << count << ": one name per entry";
    EXPECT_EQ(shown[static_cast<std::size_t>(ownAt)], "Lina") << count;
    EXPECT_EQ(shown.back(), "Lina") << count << ": it stops on its own name";
    // The two pictures take turns, so which of them ends at 0 depends on the count.
    EXPECT_TRUE(row.picY[0] == 0 || row.picY[1] == 0) << count << ": the last picture stands at rest";
    pool.UnSpawn(go);
  }
}

// Faces of 110 units, a size other than the row's window, handed over at once.
class FaceAtlasLoader : public GameFramework::ResourcesUIAssetLoader {
 public:
  FaceAtlasLoader() : atlas_("CountryFlag") {
    atlas_.SetTexture(std::make_unique<engine::Texture2D>(128, 128));
    // The names run from head_01 to head_12, with a zero in front of single digits.
    for (int i = 1; i <= 12; ++i) atlas_.AddSprite(std::string(i < 10 ? "head_0" : "head_") + std::to_string(i), {0, 0, 110, 110});
    atlas_.AddSprite(SkinServices()->RankPlayerImgName(), {0, 0, 110, 110});
  }
  // Calls back before returning, so the sprites are there without waiting for frames. The atlas
  // handed out stays the loader's own and is valid only while the loader lives.
  void LoadAtlas(const std::string&, bool, std::function<void(engine::SpriteAtlas*)> done) override { done(&atlas_); }

 private:
  engine::SpriteAtlas atlas_;
};

// Once the pictures' sprites have arrived, each row rests on its own face,
// filling its clipping window, and the other picture is out of sight.
TEST_F(RaceTest, EveryRowEndsOnItsOwnFaceFillingItsWindow) {
  GameFramework::RegisterUIFrameworkTypes();
  GameFramework::GameFrameEntry::RegisterModuleType<GameFramework::LangModule>();
  boardtest::LayoutPool pool;
  // Gives null for an object whose transform is no RectTransform, which the asserts below catch.
  auto rect = [](engine::GameObject* go) { return dynamic_cast<engine::RectTransform*>(&go->transform()); };
  // Installed before any row is made, because the rows ask for their faces through it.
  GameFramework::UIAssets::Install(std::make_unique<FaceAtlasLoader>());
  // Counts 3 and 5 end on the main picture, 8 on the second one.
  for (const auto& [player, count] : {std::pair{false, 3}, std::pair{false, 5}, std::pair{false, 8}, std::pair{true, 3}}) {
    auto* go = pool.Spawn("ui/MainMenu/items/PlayerRaceBigItem");
    ASSERT_NE(go, nullptr);
    PlayerRaceBigItem row;
    row.InstantiateNoNewItem(go);
    row.SetData({"head_02;Lina", 2, 3, "head_frame_01", player}, player, false, count);
    for (int step = 0; step < 600 && row.isStartMove; ++step) row.RollStep(1.0f / 60);
    ASSERT_FALSE(row.isStartMove) << count;
    // An opponent shows the face from its saved name, here head_02. The player's row picks its
    // own, so the expected name is read from the row's entry up to the first semicolon.
    const std::string face = player ? row.picEntry[0].substr(0, row.picEntry[0].find(';')) : "head_02";
    auto* window = rect(row.Get("headMask"));
    ASSERT_NE(window, nullptr);
    const float h = window->rect().height;
    int resting = 0;
    for (const char* name : {"Img_country", "img_countryTemp01"}) {
      auto* pic = rect(row.Get(name));
      auto* img = row.Get<engine::Image>(name);
      ASSERT_TRUE(pic && img) << name;
      // The faces are 110 units wide, so a picture that took its sprite's size would not match the
      // window.
      EXPECT_EQ(pic->rect().width, window->rect().width) << count << " " << name;
      EXPECT_EQ(pic->rect().height, h) << count << " " << name;
      EXPECT_EQ(pic->anchorMin().x, 0) << count << " " << name << ": anchored to the window's sides";
      EXPECT_EQ(pic->anchorMax().x, 1) << count << " " << name;
      const auto at = pic->anchoredPosition();
      EXPECT_EQ(at.x, 0) << count << " " << name;
      // A picture at 0 is in view and must carry the row's face. Otherwise it has to be at least
      // one window height away, or part of it would show through the mask.
      if (at.y == 0) {
        ++resting;
        ASSERT_NE(img->sprite(), nullptr) << count << " " << name;
        EXPECT_EQ(img->sprite()->Name(), face) << count << " " << name;
      } else {
        EXPECT_GE(std::abs(at.y), h) << count << " " << name << ": out of the window";
      }
    }
    // On the player's row both pictures rest at 0 with the same face; an opponent's row leaves one
    // in view.
    EXPECT_EQ(resting, player ? 2 : 1) << count;
    EXPECT_EQ(row.shownName, "Lina") << count;
    pool.UnSpawn(go);
  }
  // Drops the loader together with its atlas, so later tests do not get these faces.
  GameFramework::UIAssets::Reset();
}

}  // namespace
}  // namespace race_test
