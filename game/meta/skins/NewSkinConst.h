/*
 * Names the numbered choices that the skin code shares and turns a resource number into a
 * picture's file path or bare sprite name.
 */
#pragma once
// The skin system's kinds, states and unlock ways, and the names of the
// skin pictures built from a resource number.

#include <string>

#include "game/foundation/util/ExtesionMethod.h"

namespace Tolvane {

struct NewSkinConst {
  // These numbers leave the code: table rows are cast straight to UnlockType, and SkinType goes as
  // an int into the festival calls and item reports. Add new values at the end, since renumbering
  // would change what existing rows mean.
  enum class SkinType { cupSkin = 0, bgSkin = 1, headSkin = 2, headFramSkin = 3, comEffectSkin = 4 };
  enum class SkinItemState { Unlock = 0, Lock = 1, Select = 2, Tryout = 3 };
  enum class UnlockType { Coin = 0, SpecialActivity = 1, Task = 2, EveryChall = 3, DragonAct = 4 };
  enum class BgColorAdjustType { Soft = 0, Dark = 1 };
  enum class CapLayoutLevel { UpCup = 0, DownCup = 1 };

  static constexpr const char* capImgAtlasName = "MainFunUI";

  // Number 5 gives "SkinImgs/cupFrame_05.png". Backgrounds are the ones with ".jpg"; their icons
  // are ".png" like the rest.
  static std::string GetCupFramePath(int n) { return Path("cupFrame_", n, ".png"); }
  static std::string GetCupInsidePath(int n) { return Path("cupInside_", n, ".png"); }
  static std::string GetCupIconPath(int n) { return Path("iconCup_", n, ".png"); }
  static std::string GetCupTaskIconPath(int n) { return Path("cupTask_", n, ".png"); }
  static std::string GetComEffIconPath(int n) { return Path("cupEffIcon_", n, ".png"); }
  static std::string GetBgPath(int n) { return Path("bg_", n, ".jpg"); }
  static std::string GetBgIconPath(int n) { return Path("iconBg_", n, ".png"); }
  static std::string GetBgTaskIconPath(int n) { return Path("bgTask_", n, ".png"); }
  // From here on the result is a bare name without folder or ending: GetHeadName(5) is "head_05".
  static std::string GetCapName(int n) { return Name("cupCap_", n); }
  static std::string GetHeadName(int n) { return Name("head_", n); }
  static std::string GetHeadFrameName(int n) { return Name("head_frame_", n); }
  static std::string GetTipGuideBg(int variant) { return Name("qyx_yd_k", variant); }
  static std::string GetTipGuideArrow(int variant) { return Name("qyx_yd_jt", variant); }

  // At least two digits: 5 -> "05", 105 -> "105".
  static std::string Name(const char* prefix, int n) { return prefix + ExtesionMethod::IntToString(n, true); }

 private:
  static std::string Path(const char* prefix, int n, const char* ext) { return "SkinImgs/" + Name(prefix, n) + ext; }
};

}  // namespace Tolvane
