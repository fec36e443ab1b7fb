#pragma once
// One level node on the ball list's circular track: its number on a passed,
// current or locked background, the level icon, the selection mark, the
// difficulty badge, the first-try flag and the activity markers. It moves
// along the track on the list controller's orders, leans its inner layout to
// the side of the track it is on, and selects its level when tapped.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/screens/home/HomeLevelItem.h"
#include "ui/core/BaseItem.h"

namespace engine {
class RawImage;
}

namespace Tolvane {

class StickLevelItem : public GameFramework::BaseItem {
 public:
  static constexpr const char* kAtlas = "HomeLevelItem";
  static constexpr const char* kBgPrefix = "qyx_xg_ccskgk";
  static constexpr const char* kBadgePrefix = "qyx_gkll_gknd";

  int levelIndex = 0;
  engine::Vector2 tarPos{};
  bool isUnlock = false;
  bool moveIsCom = true;
  DiffType CurDiffType() const { return curDiffType_; }
  void SetCurDiffType(DiffType t);

  ~StickLevelItem() override;
  void Awake() override;  // the view-bound hook
  void InitializeSkin() override {}
  void Refresh() override {}

  void SetData(int level);
  void RefreshLevelIndex(int level, bool skipPuzzleIcon);
  // The wrap handler handed to the track.
  void RefreshLevelIndex(bool forward);
  void RefreshSpecialFlag(int level, bool skipPuzzleIcon);
  void RefreshDiffFlag(DiffType type);
  void RefreshSelectState();
  LevelShowState showState() const { return state_; }

  engine::Vector2 GetCurPos();
  void SetTarGetPos(engine::Vector2 target, bool animate);
  void SetTarGetPos(bool animate);
  void SetTarGetPosValue(engine::Vector2 target) { tarPos = target; }
  void SetPos(engine::Vector2 p);
  void ForceStopPosAnim();
  void ShowOnceFlg(bool show);
  // Takes the item's listeners off and gives its object back to the pool.
  void Recycle();
  bool recycled() const { return recycled_; }
  engine::RectTransform* oncePassFlagRect() const;
  engine::RectTransform* imgKeyRect() const;
  void RefreshBoxTimeShow(const std::string& text);

  // The inner layout for a track position: background and icon positions.
  struct Lean {
    engine::Vector2 bg, icon;
  };
  static Lean LeanFor(float x);
  static LevelShowState StateFor(int level, int maxLevel);

  void Show(const std::string& outlet, bool on);
  bool Shown(const std::string& outlet) const;

 private:
  void ShowState(LevelShowState s);
  void OnTap();
  engine::RectTransform* RectOf(const std::string& outlet) const;
  engine::Tween move_;
  engine::Ref<engine::RawImage> icon_;
  LevelShowState state_ = LevelShowState::None;
  DiffType curDiffType_ = DiffType::None;
  bool recycled_ = false;
  // Set once the item is recycled or gone; tweens check it before calling back.
  std::shared_ptr<bool> gone_ = std::make_shared<bool>(false);
  std::shared_ptr<bool> recycledToken() const { return gone_; }
};

}  // namespace Tolvane
