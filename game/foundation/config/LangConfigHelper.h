/*
 * Gives callers a method for each text key, so a mistyped key fails to compile instead of failing
 * at lookup. A single key list is expanded into getters that pass their own name to LangSource,
 * while the texts that depend on a switch, a mode or a month are declared by hand below them.
 * Nothing is cached except a scratch string for building month keys, so a getter looks its text up
 * afresh at every call.
 */
#pragma once
// The game's texts by key in the current language: one getter per key, a few
// that choose their key by switch or mode, and the month names.

#include <string>

#include "game/foundation/util/LangSource.h"
#include "game/foundation/util/SingleClass.h"

namespace Tolvane {

// A name here serves twice: as the getter's method name and, through #key, as the lookup key, so
// its spelling and letter case must match the language data exactly. For example, mainFUNUI_Step
// becomes a method mainFUNUI_Step() that looks up "mainFUNUI_Step". To add a plain text, add a
// line here. A name that is also declared by hand in the class must stay out of the list, or the
// class would declare the same method twice.
#define TOLVANE_LANG_KEYS(X) \
  X(AchieveRankShow) \
  X(AlreadyGetAll) \
  X(Championship_T) \
  X(ClickTip_NoWay) \
  X(ComeffSkin_T) \
  X(ComTex01) \
  X(ComTex02) \
  X(ComTex03) \
  X(ComTex04) \
  X(DairlyModelLevel_ComD) \
  X(DairlyModelLevel_ComTip) \
  X(DairlyModelLevel_PreD) \
  X(DairlyModelLevel_RunD) \
  X(DeadReplay_AddD) \
  X(DiamondAUnlockDesc) \
  X(DiamondSp_tipLackDiamond) \
  X(DragonMarket_Desc2) \
  X(DragonMarket_RewardBg) \
  X(DragonMarket_RewardCup) \
  X(DragonMarket_RewardH) \
  X(DragonMarket_RewardHF) \
  X(DragonMarket_RewardTip) \
  X(EndgameGuideT) \
  X(EndgameModelLevelBtn) \
  X(EndgameModelLevelS) \
  X(EndgameModelN) \
  X(EndlessEnd_Tip) \
  X(EndlessGS_Tip) \
  X(EndlessGS_TipZ) \
  X(EndlessMainFun_T) \
  X(EndlessRestartUI_DescT) \
  X(EndlessRestartUI_T) \
  X(EndlessTimeCount) \
  X(EndlessTipNoWay_Tip) \
  X(EndlessTip_MaxRecord) \
  X(EvDayR_Probability) \
  X(EvDayR_Tip) \
  X(EvDayR_TipB) \
  X(GameSettleUI_Get) \
  X(GameSettleUI_LevelCom) \
  X(GameSettleUI_Next) \
  X(GameSettleUI_SavePortFill) \
  X(Guide_AddCup) \
  X(Guide_Free) \
  X(HomeUI_StartGame) \
  X(Home_Diff01) \
  X(Home_Diff02) \
  X(Home_Diff03) \
  X(Home_Diff04) \
  X(Home_Diff05) \
  X(Home_Diff06) \
  X(Home_Diff07) \
  X(InsertUI_comCupTip) \
  X(InsertUI_NcomCupTip) \
  X(ItemAlreadyUse_Tip) \
  X(itemName_AddCup) \
  X(itemName_AddStick) \
  X(itemName_Coin) \
  X(itemName_Revo) \
  X(itemName_Tap) \
  X(itemName_Tip) \
  X(LimActicityName) \
  X(LockTipTex) \
  X(MainFunUI_AddTip) \
  X(MainFunUI_Level) \
  X(MainFunUI_RevocationAll) \
  X(mainFUNUI_Step) \
  X(MainFunUI_TipGuide) \
  X(ModelUnlock_title) \
  X(NEveryChallDescr_T) \
  X(NEveryChallSkinDescr_T) \
  X(NewYearActiSuc_Lv) \
  X(NewYearActi_ChallN01) \
  X(NewYearActi_ChallN02) \
  X(NewYearActi_Day01) \
  X(NewYearActi_Tip) \
  X(NewYearActi_Title03) \
  X(NoWay_btnTip) \
  X(NTreasure_LoseKeyDec) \
  X(NTreasure_OpenBoxBtn) \
  X(NTreasure_OpenBoxDec01) \
  X(NTreasure_OpenBoxDec02) \
  X(OnlineLevelDiff_e) \
  X(OnlineLevelDiff_m) \
  X(OnlineLevelExitBtn) \
  X(OnlineLevel_DescriPre) \
  X(OnlineLevel_DescriStart) \
  X(OnlineLevel_preBtnT) \
  X(OnlineLevel_preTitle) \
  X(OnlineLevel_startTitle) \
  X(OnlineLevel_timeD) \
  X(OnlineLevel_timeH) \
  X(OnlineLevel_timeM) \
  X(OnlineRewardUI_BoxT) \
  X(OnlineRewardUI_desc) \
  X(QuickPassInter_Btn) \
  X(RacePro_Tip) \
  X(RaceStart_Btn) \
  X(RaceStart_Tip) \
  X(Race_Title) \
  X(RankUI_PlayerN) \
  X(rankUI_Tip) \
  X(RankUI_Title) \
  X(RelieveUI_Tip) \
  X(ReliveUI_Cont) \
  X(ReliveUI_cupTip) \
  X(RemoveAdPrice) \
  X(RewardSpuzzleUI_T) \
  X(SavePortUI_Fill) \
  X(SavePortUI_NoFill) \
  X(SavePort_IapOpen) \
  X(SavePort_IapOpen_format) \
  X(SavePort_Open) \
  X(SavePort_Open_format) \
  X(SkinTitle03) \
  X(SkinTitle03_01) \
  X(SkinUI_DragonSkinF) \
  X(SkinUI_DragonSkinTMinF) \
  X(SkinUI_DragonSkinTSecF) \
  X(SkinUI_FoodItemTip) \
  X(SkinUI_LackCoinTip) \
  X(SkinUI_TaskSkinDes) \
  X(SkinUI_TipBg) \
  X(SkinUI_Title) \
  X(SkinUI_TitleReAD) \
  X(SpecialGiftCountDown) \
  X(SpuzzleGetTimeS) \
  X(SpuzzleUI_Btn) \
  X(SpuzzleUI_GetTip) \
  X(SpuzzleUI_Sort01) \
  X(SpuzzleUI_Sort02) \
  X(Spuzzle_ComData) \
  X(StickLevel_FShowTip01) \
  X(StickLevel_FShowTip02) \
  X(StickModel_addItemTip) \
  X(StickModel_AddTip) \
  X(StickModel_DiffTip) \
  X(StickModel_FillTip) \
  X(StickModel_GuiTip01) \
  X(StickModel_GuiTip02) \
  X(TaskUI_APointDes) \
  X(TaskUI_Title) \
  X(ThreeRatioPop_Desc) \
  X(Tip_AlreadyRemoveAD) \
  X(Tip_Calculate) \
  X(Treasure_LoseKey) \
  X(Treasure_Ok) \
  X(TrophyCad_T) \
  X(TrophyGBack_btn) \
  X(TryoutSkinUI_Btn1) \
  X(TryoutSkinUI_Btn2) \
  X(TryoutSkinUI_DescMinT) \
  X(ValentineActi_ChallN01) \
  X(ValentineActi_ChallN02) \
  X(wheelStartDes) \
  X(wheelTip01) \
  X(wheelTip02) \
  X(wheelTip03)

// Reached as a single shared object through SingleClass. Its one piece of state is the month key
// buffer, which is why GetMonthLang is not const while the other getters are.
class LangConfigHelper : public SingleClass<LangConfigHelper> {
 public:
// The # operator turns the name into a string literal, so method and key cannot drift apart. The
// macro is undefined after its one use to keep it out of including files.
#define TOLVANE_LANG_GETTER(key) \
  std::string key() const { return LangSource::Get(#key); }
  TOLVANE_LANG_KEYS(TOLVANE_LANG_GETTER)
#undef TOLVANE_LANG_GETTER

  std::string PlayerName() const;
  // Chooses among four keys by mode: two for endless, one for endgame and one for everything else.
  std::string NoWayTip() const;
  // Its own name is the key only while the achievement switch is off; otherwise the coin-skin text
  // is read.
  std::string SkinUI_SkinIsAllUnlock() const;
  // Reads "taskCupTip" instead of its own key while the achievement switch is on.
  std::string SkinUI_tipCup() const;
  // The head-frame title reads the head title's key, as the head message does.
  std::string SkinTitle03_02() const { return LangSource::Get("SkinTitle03_01"); }
  // Builds the key from "TrophyGetTime_" and the month's digits; digits of 03 give
  // "TrophyGetTime_03". In languages without month texts it returns the digits alone, unless force
  // is true.
  std::string GetMonthLang(int month, bool force);
  // The name is already the text to show, so it comes back unchanged without a lookup.
  std::string GetSpuzzleName(const std::string& name) const { return name; }

 private:
  // Cleared at the start of each GetMonthLang call, so nothing carries over from one month to the
  // next.
  std::string monthKeyBuilder;
};

}  // namespace Tolvane
