#pragma once
// The named elements of the booster button's layout, in the groups the button
// binds them by. The layout holds each exactly once.

#include <array>
#include <string_view>

namespace Tolvane::MainFunPropOutlet {

// One look per ItemState, in its order (1 to 5).
inline constexpr std::array<const char*, 5> kLooks = {"btnDirecUseItem", "DirecUseItemGray", "objADItem", "ADItemGray",
                                                      "btnForceGuide"};
// The booster's icon, once on each look.
inline constexpr std::array<const char*, 5> kIcons = {"imgIcon01", "imgIcon02", "imgIcon03", "imgIcon04", "imgIcon05"};
// The pictures that wear the background skin's button (the video look's is its video button).
inline constexpr std::array<const char*, 5> kBackgrounds = {"btnDirecUseItem", "DirecUseItemGray", "btnItemAD",
                                                            "ADItemGray", "btnForceGuide"};
inline constexpr std::array<const char*, 2> kGrayLooks = {"DirecUseItemGray", "ADItemGray"};
inline constexpr std::array<const char*, 2> kCounts = {"texItemNum", "texItemNumGray"};
inline constexpr std::array<const char*, 2> kVideoCounts = {"texItemADNum", "texItemADNumGray"};
inline constexpr std::array<const char*, 2> kAddSigns = {"texAddSign", "texAddSignGray"};
// The icons moved up on looks with a count badge.
inline constexpr std::array<const char*, 2> kBadgedIcons = {"imgIcon03", "imgIcon04"};
inline constexpr const char* kUse = "btnDirecUseItem";
inline constexpr const char* kVideo = "btnItemAD";
inline constexpr const char* kForceGuide = "btnForceGuide";
inline constexpr const char* kTipGuide = "objTipGuide";
inline constexpr const char* kTipText = "texTipGuide";
inline constexpr const char* kTipArrow = "imgTipGuideArrow";
inline constexpr const char* kTipBg = "imgTipGuideBg";
inline constexpr const char* kMask = "imgMask";

// Every element the button binds.
inline constexpr std::array<const char*, 22> kAll = {
    "btnDirecUseItem", "DirecUseItemGray", "objADItem",        "ADItemGray",     "btnForceGuide",    "objTipGuide",
    "texItemNum",      "texItemNumGray",   "texItemADNum",     "texItemADNumGray", "texTipGuide",    "imgTipGuideArrow",
    "imgTipGuideBg",   "imgIcon01",        "imgIcon02",        "imgIcon03",      "imgIcon04",        "imgIcon05",
    "btnItemAD",       "imgMask",          "texAddSign",       "texAddSignGray"};

template <std::size_t N>
constexpr bool AllListed(const std::array<const char*, N>& names) {
  for (const char* name : names) {
    bool found = false;
    for (const char* listed : kAll) found = found || std::string_view(name) == listed;
    if (!found) return false;
  }
  return true;
}
static_assert(AllListed(kLooks) && AllListed(kIcons) && AllListed(kBackgrounds) && AllListed(kGrayLooks) &&
              AllListed(kCounts) && AllListed(kVideoCounts) && AllListed(kAddSigns) && AllListed(kBadgedIcons) &&
              AllListed(std::array{kUse, kVideo, kForceGuide, kTipGuide, kTipText, kTipArrow, kTipBg, kMask}));

}  // namespace Tolvane::MainFunPropOutlet
