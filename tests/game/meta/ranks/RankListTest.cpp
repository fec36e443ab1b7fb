// The rank list owner and the title screen's layout: the player's name
// change (the first free, each later one paid), the static competitor names
// drawn without the player's own name, and the folding rows' positions.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/level/LevelControl.h"
#include "game/meta/ranks/PlayerTitleUI.h"
#include "game/meta/ranks/RankList_insrtUICtrl.h"
#include "tests/game/meta/rewards/MetaOwnersTest.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "framework/services/TestResets.h"

namespace {

using namespace Tolvane;

class RankListTest : public meta_test::MetaOwnersTest {
 protected:
  void SetUp() override {
    MetaOwnersTest::SetUp();
    UtilityHelper::SetUIModule(&uiModule);
  }
  void TearDown() override {
    GameFramework::TestResets::Run("UtilityHelper");
    MetaOwnersTest::TearDown();
  }
  GameFramework::UIModule uiModule;
  RankList_insrtUICtrl& list() { return RankList_insrtUICtrl::Instance(); }
};

TEST_F(RankListTest, TheFirstNameChangeIsFreeAndEachLaterOneCostsItsCoins) {
  auto& hub = *LevelControl::I();
  const int price = list().changeNameCoin;
  ASSERT_GT(price, 0);
  hub.SetCurCoinNum(price);
  const std::string first = ranks().PlayerName();
  const int changes = titles().ChangeNameCount();
  ASSERT_TRUE(list().RandomPlayerName());
  EXPECT_EQ(hub.CurCoinNum(), price) << "the first change is free";
  const std::string second = ranks().PlayerName();
  EXPECT_NE(second, first);
  EXPECT_TRUE(ranks().IsHaveChangeName());
  ASSERT_TRUE(list().RandomPlayerName());
  EXPECT_EQ(hub.CurCoinNum(), 0);
  EXPECT_EQ(titles().ChangeNameCount(), changes + 2);
  const std::string third = ranks().PlayerName();
  EXPECT_FALSE(list().RandomPlayerName()) << "no coins left";
  EXPECT_EQ(ranks().PlayerName(), third);
  EXPECT_EQ(std::count(list().shownNames.begin(), list().shownNames.end(), first), 0);
}

TEST_F(RankListTest, StaticNamesAreRedrawnForEveryCompetitorRowWithoutThePlayersName) {
  list().UpdateStaticRankAIName();
  const auto& names = ranks().staticRankInfoParser->dataList;
  ASSERT_EQ(static_cast<int>(names.size()), list().upCount + list().downCount);
  for (const auto& n : names) {
    EXPECT_NE(n.name, LangConfigHelper::Instance().PlayerName());
    EXPECT_FALSE(n.headImgName.empty());
  }
  // A list still loading keeps its names.
  const auto before = names.front().name;
  list().isInLoadItem = true;
  list().UpdateStaticRankAIName();
  EXPECT_EQ(ranks().staticRankInfoParser->dataList.front().name, before);
}

TEST_F(RankListTest, RowsBeyondTheStoredStaticNamesKeepTheirGeneratedNameAndPicture) {
  ranks().staticRankInfoParser->dataList = {{"Stored", "head_02", "head_frame_03"}};
  list().InitRankList(nullptr);
  struct Case {
    const char* text;
    bool ok;
    std::string name, picture;
  };
  const Case cases[] = {
      {"7;head_05;Gen1;12", true, "Stored", "head_02"},
      {"8;head_06;Gen2;11", true, "Gen2", "head_06"},
      {"9;head_07;11", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RankItem_Ins row;  // a row without its layout: the record alone
    ASSERT_EQ(list().FillRow(row, c.text, false), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(row.Data->name, c.name);
    EXPECT_EQ(row.Data->countryN, c.picture);
  }
  list().CloseUIBefore();
}

TEST_F(RankListTest, TheTitleRowsStackWithAGapBeforeTheSpacer) {
  titles().titleList.resize(3);
  auto* content = engine::GameObject::CreateWith<engine::RectTransform>("titleContent");
  auto* rect = static_cast<engine::RectTransform*>(&content->transform());
  auto& ctrl = *PlayerTitleUIControl::I();
  ctrl.content = rect;
  ctrl.UpdateTitlePos(true);
  EXPECT_FLOAT_EQ(rect->rect().height, 502);
  EXPECT_EQ(ctrl.titlePos, (std::vector<float>{-10, -140, -270, -422}));
  // Laid out again while no row has spawned: the same places.
  ctrl.UpdateTitlePos(false);
  EXPECT_EQ(ctrl.titlePos, (std::vector<float>{-10, -140, -270, -422}));
  EXPECT_FLOAT_EQ(rect->rect().height, 502);
  engine::Object::DestroyImmediate(content);
}

}  // namespace
