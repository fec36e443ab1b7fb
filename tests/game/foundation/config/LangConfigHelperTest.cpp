/*
 * Checks which text key each getter of the language helper reads, by installing a text source that
 * returns the key itself in angle brackets. An expectation such as "<NoWayTip>" therefore names
 * the key and does not depend on any translation. The fixture starts each test in English, and
 * single tests then change the language, the modes in play or the feature switches through
 * installed fakes.
 */
#include "framework/services/TestResets.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace foundation_test {
namespace {

using GameFramework::ELangType;
using Tolvane::LangConfigHelper;
using Tolvane::LangSource;

// The feature switches as a test sets them.
class FixedSwitches : public Tolvane::IConfigSwitches {
 public:
  explicit FixedSwitches(bool playerInfo, bool archieve) : playerInfo_(playerInfo), archieve_(archieve) {}
  void InitChannelData() override {}
  Tolvane::ProcessDyConfig* CurProcessRow() override { return nullptr; }
  bool IsOpenPlayerInfo() override { return playerInfo_; }
  bool IsAddStickModelInL() override { return false; }
  bool IsOpenWorldTraActivity() override { return false; }
  bool IsOpenArchRank() override { return false; }
  bool IsOpenArchieve() override { return archieve_; }
  int CurRankFlg() override { return 1; }
  int GetSkinRawIndex(int) override { return 0; }
  int GetItemRawIndex(const Tolvane::ItemConfig*) override { return 0; }

 private:
  bool playerInfo_, archieve_;
};

// Keeps the two flags so that each MakeSwitches call can build a new FixedSwitches with the same
// answers.
class FixedSwitchServices final : public Tolvane::IConfigSwitchServices {
 public:
  FixedSwitchServices(bool playerInfo, bool archieve) : playerInfo_(playerInfo), archieve_(archieve) {}
  std::unique_ptr<Tolvane::IConfigSwitches> MakeSwitches(Tolvane::ConfigMgr&) override {
    return std::make_unique<FixedSwitches>(playerInfo_, archieve_);
  }

 private:
  bool playerInfo_, archieve_;
};

class LangConfigHelperTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    Texts([](const std::string& key) { return "<" + key + ">"; });
    GameFramework::GlobalData::curLangType = ELangType::EN;
  }
  // Can be called more than once in a test. ConfigMgr is reset along with the new services, so
  // switches made for an earlier part of the test are not carried into the next one.
  void Switches(bool playerInfo, bool archieve) {
    GameFramework::TestResets::Run("ConfigMgr");
    Tolvane::ConfigSwitchServices().Install(std::make_unique<FixedSwitchServices>(playerInfo, archieve));
  }
};

TEST_F(LangConfigHelperTest, PlainGettersReadTheirOwnKey) {
  auto& h = LangConfigHelper::Instance();
  EXPECT_EQ(h.RaceStart_Tip(), "<RaceStart_Tip>");
  EXPECT_EQ(h.mainFUNUI_Step(), "<mainFUNUI_Step>");
  EXPECT_EQ(h.SkinTitle03_02(), "<SkinTitle03_01>");
  // The argument comes back without brackets, which shows that no text lookup took place.
  EXPECT_EQ(h.GetSpuzzleName("Chapter"), "Chapter");
}

TEST_F(LangConfigHelperTest, MonthNamesOnlyInLanguagesThatSpellThem) {
  auto& h = LangConfigHelper::Instance();
  struct Case {
    ELangType lang;
    bool force;
    const char* text;
  };
  // Month 3 is padded to "03", which is either the whole answer or the end of the key. Japanese
  // gives the bare number until force is set.
  const Case cases[] = {{ELangType::JA, false, "03"}, {ELangType::EN, false, "<TrophyGetTime_03>"},
                        {ELangType::JA, true, "<TrophyGetTime_03>"}, {ELangType::ZH_CN, false, "03"},
                        {ELangType::Ma, false, "<TrophyGetTime_03>"}, {ELangType::AR, false, "03"}};
  for (const auto& c : cases) {
    GameFramework::GlobalData::curLangType = c.lang;
    EXPECT_EQ(h.GetMonthLang(3, c.force), c.text) << static_cast<int>(c.lang) << c.force;
  }
  EXPECT_EQ(h.GetMonthLang(11, true), "<TrophyGetTime_11>");
}

TEST_F(LangConfigHelperTest, NoWayTipFollowsTheMode) {
  auto& modes = testsupport::InstallFake<testsupport::ModesInPlay>(Tolvane::LangConfigHelperServices());
  auto& h = LangConfigHelper::Instance();
  EXPECT_EQ(h.NoWayTip(), "<NoWayTip>");
  modes.endgame = true;
  EXPECT_EQ(h.NoWayTip(), "<NoWay_EndgameModel>");
  // endgame stays true from above, so both endless cases also show that an endless type outranks
  // the endgame mode.
  modes.endlessType = 2;
  EXPECT_EQ(h.NoWayTip(), "<EndlessNoWayTip>");
  modes.endlessType = 1;
  EXPECT_EQ(h.NoWayTip(), "<EndlessTip_NoWayAutoReset>");
}

TEST_F(LangConfigHelperTest, SwitchedGettersAndThePlayersChosenName) {
  struct ChosenName final : testsupport::HeadPictureSkins {
    std::string RankPlayerName() override { return chosen; }
    std::string chosen = "Ada";
  };
  auto& rank = testsupport::InstallFake<ChosenName>(Tolvane::SkinServices());
  // Refers to the string inside the installed fake, so a later assignment changes what
  // RankPlayerName returns.
  std::string& chosen = rank.chosen;
  Switches(false, false);
  auto& h = LangConfigHelper::Instance();
  EXPECT_EQ(h.PlayerName(), "<PlayerName>");
  EXPECT_EQ(h.SkinUI_tipCup(), "<SkinUI_tipCup>");
  Switches(true, true);
  EXPECT_EQ(h.PlayerName(), "Ada");
  chosen = "Bea";  // a rename shows at once, no language change needed
  EXPECT_EQ(h.PlayerName(), "Bea");
  EXPECT_EQ(h.SkinUI_SkinIsAllUnlock(), "<SkinUI_CoinSkinAllUnlock>");
  EXPECT_EQ(h.SkinUI_tipCup(), "<taskCupTip>");
  // The part after the semicolon is compared with the name in use now, so "Bea" matches and "YOU"
  // does not.
  EXPECT_TRUE(Tolvane::ConfigHelper::Instance().IsPlayerName("head_3;Bea"));
  EXPECT_FALSE(Tolvane::ConfigHelper::Instance().IsPlayerName("head_3;YOU"));
}

}  // namespace
}  // namespace foundation_test
