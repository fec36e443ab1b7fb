#pragma once
// Two screens that show one skin large: the timed try-out offered for a
// video (SkinTryOutUI) and the celebration of a skin just unlocked (UnlockUI).

#include <cstdint>

#include "engine/tween/Tween.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/meta/skins/NewSkinConst.h"
#include "ui/core/BaseUI.h"

namespace Tolvane {

// A try-out offer: the skin and the last try-out period (ms), if any.
struct TryoutUIInfo {
  int skinID = 0;
  bool isFirst = true;
  std::int64_t endTimespan = 0, startTimespan = 0;
};

// The try-out length offered, in ms, and whether it shows the extra mark.
struct TryoutOffer {
  std::int64_t ms = 0;
  bool addMark = false;
  // Minutes: the first try-out, the longest one, the extra per continuation.
  static TryoutOffer For(const TryoutUIInfo& info, int startMin, int perMaxMin, int continueAddMin);
};

}  // namespace Tolvane

namespace Tolvane::UI::MainMenu {

class SkinTryOutUI : public GameFramework::BaseUI {
 public:
  SkinTryOutUI();
  static void Register();
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;

  TryoutUIInfo info;
  NewSkinConst::SkinType kind = NewSkinConst::SkinType::cupSkin;
  int resIndex = 0;
  TryoutOffer offer;
  bool isClosing = false;

 private:
  static bool LevelInFront();
  void OnWatched(bool watched);
  NormalTimeHelper delay_;
};

class UnlockUI : public GameFramework::BaseUI {
 public:
  UnlockUI();
  static void Register();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;

  NewSkinConst::SkinType kind = NewSkinConst::SkinType::cupSkin;
  int resIndex = 0;

 private:
  void PopIn();
  engine::Tween scale_;
};

}  // namespace Tolvane::UI::MainMenu
