#pragma once
// The named elements of the booster button's layout that the button binds.

#include <array>

namespace Tolvane {

inline constexpr const char* kMainFunPropItemLayout = "UI/MainMenu/items/MainFunPropItem";
inline constexpr std::array<const char*, 22> kMainFunPropItemOutlets = {
    "btnDirecUseItem", "DirecUseItemGray", "objADItem",        "ADItemGray",     "btnForceGuide",    "objTipGuide",
    "texItemNum",      "texItemNumGray",   "texItemADNum",     "texItemADNumGray", "texTipGuide",    "imgTipGuideArrow",
    "imgTipGuideBg",   "imgIcon01",        "imgIcon02",        "imgIcon03",      "imgIcon04",        "imgIcon05",
    "btnItemAD",       "imgMask",          "texAddSign",       "texAddSignGray"};

}  // namespace Tolvane
