/*
 * Gathers fixed strings for lookups by path or name, so that callers share one spelling. They fall
 * into three groups: the game's name, asset paths, and the names and texts used by the interface.
 * All are compile-time char pointers without state, so compare them by content, through
 * std::string or strcmp, and not with ==, which compares addresses. Nothing checks a string
 * against the assets, so a mistyped one still compiles and shows up only when it is used.
 */
#pragma once
// Asset paths and the names and texts the game spells in many places.

namespace Tolvane {

// The game's own name: its save records and the start message name it.
struct GameIdentity {
  // The NAMESPACE_ strings further down spell this name out themselves, so changing it here does
  // not change them, nor any record already saved under the old name.
  static constexpr const char* Name = "Tolvane";
};

// Paths are relative, use forward slashes and carry an extension only for the .bytes tables.
// Spelling and letter case are part of the value: some entries start with "ui/MainMenu", others
// with "ui/mainmenu", and a case-sensitive lookup treats those as two folders. Change a path only
// together with the asset it points to.
struct ABPATH {
  static constexpr const char* CupItem = "ui/MainMenu/items/cupitem";
  static constexpr const char* StickItem = "ui/MainMenu/items/StickItem";
  static constexpr const char* LipStickCupItem = "ui/MainMenu/items/LipStickCupItem";
  static constexpr const char* MainFunPropItem = "ui/MainMenu/items/mainfunpropitem";
  static constexpr const char* WaterItem = "ui/MainMenu/items/wateritem";
  static constexpr const char* PickItem = "ui/MainMenu/items/PickItem";
  static constexpr const char* HeadPageItem = "ui/MainMenu/items/HeadPageItem";
  static constexpr const char* TitleItem = "ui/MainMenu/items/TitleItem";
  static constexpr const char* HomeLevelItem = "ui/MainMenu/items/homelevelItem";
  static constexpr const char* StickLevelItem = "ui/MainMenu/items/StickLevelItem";
  static constexpr const char* RankItem = "ui/MainMenu/items/RankItem";
  static constexpr const char* SPBlockItem = "ui/MainMenu/items/SPBlockItem";
  static constexpr const char* WheelItem = "ui/MainMenu/items/WheelItem";
  static constexpr const char* FoodItem = "ui/MainMenu/items/FoodItem";
  static constexpr const char* TolvaneItem = "ui/MainMenu/items/TolvaneItem";
  static constexpr const char* DiamondSpSelectItem = "ui/MainMenu/items/DiamondSpSelectItem";
  static constexpr const char* DragonRewardItem = "ui/MainMenu/items/DragonRewardItem";
  static constexpr const char* NewSkinItem = "ui/MainMenu/items/NewSkinItem";
  static constexpr const char* GiftCardItem = "ui/MainMenu/items/GiftCardItem";
  // The _ios entries differ from their plain counterparts in the folder alone, "ui/MainMenu_IOS"
  // instead of "ui/MainMenu"; the last part is the same. Renaming such an item means changing both
  // constants.
  static constexpr const char* MainFunPropItem_ios = "ui/MainMenu_IOS/items/mainfunpropitem";
  static constexpr const char* HomeLevelItem_ios = "ui/MainMenu_IOS/items/homelevelItem";
  // The constant's name is shorter than the asset's, so a search for "AchievementBoxItem" finds
  // the path but not the places that use AchiBoxItem.
  static constexpr const char* AchiBoxItem = "ui/mainmenu/items/AchievementBoxItem";
  // The effect paths mix lower and upper case in their last part, so copy them exactly instead of
  // building one from another.
  static constexpr const char* ReceiveWaveParEff = "effect/ui/qyx_effect_shuihua";
  static constexpr const char* ReceiveWaveParEff02 = "effect/ui/qyx_effect_bubble_white";
  static constexpr const char* QYX_Effect_SL_X = "effect/ui/QYX_Effect_SL_X";
  // This table lies directly in "LeveConfigData", while the other level tables lie one folder
  // deeper in "Config". The folder is spelled "Leve", without a final l, in every table path, and
  // correcting it in one place would break that path.
  static constexpr const char* LevelConfig = "LeveConfigData/LevelConfig.bytes";
  static constexpr const char* btnChapterNode = "prefabs/btnChapterNode";
  static constexpr const char* objRewardSPuzzle = "prefabs/objRewardSPuzzle";
  static constexpr const char* FlyLipstick = "prefabs/FlyLipstick";
  static constexpr const char* PlayerRaceBigItem = "ui/mainmenu/items/PlayerRaceBigItem";
  static constexpr const char* PlayerRaceItem = "ui/mainmenu/items/PlayerRaceItem";
  static constexpr const char* LevelProItem = "ui/mainmenu/items/LevelProItem";
  static constexpr const char* ChampionshipShowItem = "ui/mainmenu/items/ChampionshipShowItem";
  static constexpr const char* GetGiftItem = "ui/mainmenu/items/GetGiftItem";
  static constexpr const char* DairlyLevelItem = "ui/mainmenu/items/DairlyLevelItem";
  static constexpr const char* SpecialFRewardItem = "ui/mainmenu/items/SpecialFRewardItem";
  static constexpr const char* TaskItem = "ui/mainmenu/items/TaskItem";
  static constexpr const char* SpecialGiftPropItem = "ui/mainmenu/items/SpecialGiftPropItem";
  static constexpr const char* RewardYearItem = "ui/mainmenu/items/RewardYearItem";
  static constexpr const char* CalendarDayItem = "ui/mainmenu/items/CalendarDayItem";
  static constexpr const char* EndgameLevelItem = "ui/mainmenu/items/EndgameLevelItem";
  static constexpr const char* PickComItem = "ui/mainmenu/items/PickComItem";
  static constexpr const char* OnlineRewardItem = "ui/mainmenu/items/OnlineRewardItem";
  // From here to the end of the struct each path is "LeveConfigData/Config/", then the constant's
  // own name, then ".bytes". LevelAConfig, for example, gives
  // "LeveConfigData/Config/LevelAConfig.bytes". Keep to this pattern when adding a table, so that
  // the constant can be found from the file name.
  static constexpr const char* LevelAConfig = "LeveConfigData/Config/LevelAConfig.bytes";
  static constexpr const char* LevelBConfig = "LeveConfigData/Config/LevelBConfig.bytes";
  static constexpr const char* LevelCConfig = "LeveConfigData/Config/LevelCConfig.bytes";
  static constexpr const char* LevelDConfig = "LeveConfigData/Config/LevelDConfig.bytes";
  static constexpr const char* LevelUpUpDConfig = "LeveConfigData/Config/LevelUpUpDConfig.bytes";
  static constexpr const char* StickModelLevelDConfig = "LeveConfigData/Config/StickModelLevelDConfig.bytes";
  static constexpr const char* LevelDSConfig = "LeveConfigData/Config/LevelDSConfig.bytes";
  static constexpr const char* LevelD1Config = "LeveConfigData/Config/LevelD1Config.bytes";
  static constexpr const char* LevelD2Config = "LeveConfigData/Config/LevelD2Config.bytes";
  static constexpr const char* LevelD3Config = "LeveConfigData/Config/LevelD3Config.bytes";
  static constexpr const char* LevelEConfig = "LeveConfigData/Config/LevelEConfig.bytes";
  static constexpr const char* LevelFConfig = "LeveConfigData/Config/LevelFConfig.bytes";
  static constexpr const char* LevelGConfig = "LeveConfigData/Config/LevelGConfig.bytes";
  static constexpr const char* LevelHConfig = "LeveConfigData/Config/LevelHConfig.bytes";
  static constexpr const char* LevelChallConfig = "LeveConfigData/Config/LevelChallConfig.bytes";
  static constexpr const char* EndLessLevelBConfig = "LeveConfigData/Config/EndLessLevelBConfig.bytes";
  static constexpr const char* EndLessLevelConfig = "LeveConfigData/Config/EndLessLevelConfig.bytes";
  static constexpr const char* OnlineLevelChallConfig = "LeveConfigData/Config/OnlineLevelChallConfig.bytes";
  static constexpr const char* TrophyLevelChallConfig = "LeveConfigData/Config/TrophyLevelChallConfig.bytes";
  static constexpr const char* EndgameLevelConfig = "LeveConfigData/Config/EndgameLevelConfig.bytes";
  static constexpr const char* StickLevelConfig = "LeveConfigData/Config/StickLevelConfig.bytes";
  static constexpr const char* LipstickLevelConfig = "LeveConfigData/Config/LipstickLevelConfig.bytes";
  static constexpr const char* SpuzzleLevelChallConfig = "LeveConfigData/Config/SpuzzleLevelChallConfig.bytes";
  static constexpr const char* LevelDStepNumConfig = "LeveConfigData/Config/LevelDStepNumConfig.bytes";
};

// Mostly bare names without a folder, unlike ABPATH. The year heading at the end is a format text:
// {0} is replaced by the year, and the spaces around it belong to the layout.
struct UtilityConst {
  // The trailing underscore belongs to the value, so a suffix can be appended directly: adding 3
  // gives "CupItem_3".
  static constexpr const char* CUPITEM_FSMNAME = "CupItem_";
  static constexpr const char* SETINGUI_NAME = "NewSettingUI";
  static constexpr const char* HOMEMENUUI_NAME = "HomeMenuUI";
  // The stick variants put "_StickModel" before "UI", whereas the iOS variants add "_IOS" after
  // it. Appending a suffix to HOMEMENUUI_NAME therefore does not give this name.
  static constexpr const char* HOMEMENUUI_STICKNAME = "HomeMenu_StickModelUI";
  static constexpr const char* TEXTURE_IOS = "Textures_IOS";
  static constexpr const char* REMOVEADICON_NAME = "qyx_qgg_tu";
  static constexpr const char* TEXGIFT_NAME = "qyx_lbg_lb";
  static constexpr const char* TEXTREASURE_NAME = "qyx_ys_bx";
  static constexpr const char* MAINFUNUI = "MainFunUI";
  static constexpr const char* MAINFUNUI_Stick = "MainFun_StickModelUI";
  static constexpr const char* MAINFUNUI_IOS = "MainFunUI_IOS";
  // This text is also the beginning of the next two, so a starts-with test against it matches all
  // three. Compare whole strings, or test the longer ones first.
  static constexpr const char* NAMESPACE_UI = "Tolvane.UI.MainMenu";
  static constexpr const char* NAMESPACE_UI01 = "Tolvane.UI.MainMenu_01";
  static constexpr const char* NAMESPACE_UIIOS = "Tolvane.UI.MainMenu_IOS";
  static constexpr const char* HOMEUI_NAME = "HomeUI";
  static constexpr const char* RACEPOPUI = "RacePopUI";
  static constexpr const char* UIPOPUP = "UIPopup";
  static constexpr const char* UIWINDOW = "UIWindow";
  static constexpr const char* UITIP = "UITip";
  static constexpr const char* UIStory = "UIStory";
  static constexpr const char* COUNTRYFLAG = "CountryFlag";
  // The values here and in the next line are spelled "Publick", and the constant PUBLICBK drops
  // that k. Use the constants rather than typing the text.
  static constexpr const char* PUBLICBK = "PublickBK";
  static constexpr const char* PUBLICKBTN = "PublickBtn";
  // Several short names are the start of a longer one, such as "jb_d" and "jb_d2", "qyx_yx_yp" and
  // "qyx_yx_yp1", or "anniu_4" and "anniu_44". Match them whole.
  static constexpr const char* JB_D = "jb_d";
  static constexpr const char* JB_D2 = "jb_d2";
  static constexpr const char* JB_D3 = "jb_d3";
  static constexpr const char* QYX_YX_CH = "qyx_yx_ch";
  static constexpr const char* QYX_YX_SLT = "qyx_yx_slt";
  static constexpr const char* QYX_YX_YP1 = "qyx_yx_yp1";
  static constexpr const char* QYX_YX_YP = "qyx_yx_yp";
  static constexpr const char* QYX_YX_TS = "qyx_yx_ts";
  static constexpr const char* QYX_YX_ZXPX01 = "qyx_yx_zxpx01";
  static constexpr const char* QYX_YX_ZXPX02 = "qyx_yx_zxpx02";
  static constexpr const char* TREASUREUI_IOS = "TreasureUI_IOS";
  static constexpr const char* TREASUREUI = "TreasureUI";
  // This value and the next repeat QYX_YX_ZXPX01 and QYX_YX_ZXPX02 above. If the text changes,
  // both spellings of the constant must change together, or their users will ask for different
  // names.
  static constexpr const char* qyx_yx_zxpx01 = "qyx_yx_zxpx01";
  static constexpr const char* qyx_yx_zxpx02 = "qyx_yx_zxpx02";
  static constexpr const char* qyx_yx_cz = "qyx_yx_cz";
  static constexpr const char* qyx_zz = "qyx_zz";
  static constexpr const char* anniu_5 = "anniu_5";
  static constexpr const char* anniu_4 = "anniu_4";
  static constexpr const char* anniu_44 = "anniu_44";
  static constexpr const char* qyx_yx_sk = "qyx_yx_sk";
  // A bare name, not the path that ABPATH::HomeLevelItem holds, whose last part is also written
  // with a small h and l.
  static constexpr const char* HomeLevelItem = "HomeLevelItem";
  static constexpr const char* qyx_gkll_gk = "qyx_gkll_gk";
  static constexpr const char* qyx_xg_ccskgk = "qyx_xg_ccskgk";
  // Year heading: a bold, coloured em-dash pair on each side of the year.
  static constexpr const char* YEAR_FORMAT = "<b><color=#D9F5F8>——</color></b>  {0} <b><color=#D9F5F8>——</color></b> ";
};

}  // namespace Tolvane
