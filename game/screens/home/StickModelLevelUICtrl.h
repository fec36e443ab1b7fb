#pragma once
// The ball list's logic, shared by the ball-line selection screen and the
// ball-mode home: builds the circular track from pooled level nodes, numbers
// them, moves them along the track for drags and go-to moves, snaps the level
// nearest the middle into the bowl, and keeps the go-to-current-level button.
// Created on first use and kept for the whole run.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/screens/home/CircleListMono.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

namespace Tolvane {

class StickLevelItem;

class StickModelLevelUICtrl final : public ICircleListOwner {
 public:
  static constexpr const char* kItemPath = "ui/MainMenu/items/StickLevelItem";
  static StickModelLevelUICtrl& Instance();

  float topY = 900;
  std::vector<StickLevelItem*> levelItems;
  engine::Ref<CircleListMono> circleList;
  engine::Vector2 placePos{};
  int firstLevelIndex = 0;
  float rankProGap = 0.25f;
  int curMaxIndex = 0, curMinIndex = 0;
  int minLevelIndex = 1;
  int maxShowLevelIndex = 0;
  bool isAutoPop = false;
  int initMidLevelIndex = 1;
  int curMidLevelIndex = 1;
  bool isAtEnd = false;
  bool isInitOver = false;
  float downSpace = 0;
  std::function<void()> onReady;
  // LevelUp lives with the ball line, which sets it when a new level is passed.
  bool LevelUp() const;
  void SetLevelUp(bool on);

  // The number of rows a list of this height holds (the track's top is rows x 300).
  static int RowsFor(float listHeight);
  // How many item objects a build asks the pool for: enough that one wraps.
  static int RequestCountFor(int rows);
  // The canvas's share of the design width the track is laid out in (1 on a design-wide canvas).
  static float DesignShare();
  // Sizes the list to cover `height` canvas units over the canvas's width,
  // drawn at the design's share.
  static void FitList(engine::RectTransform* listRect, float height);
  // The snapped place of the item `offset` levels from the middle one.
  static engine::Vector2 SnapPos(int offset, float topY, float gap);
  static std::string GetLevelIconPath(int kind);

  void InstanceLevelItems(engine::RectTransform* listRect, std::function<void()> ready);
  bool SetItemPos(float distance, bool animate, bool fromGoto) override;
  void NormalItemPos() override;
  void CheckBtnGotoShow() override;
  void GotoLevel(int level, std::function<void()> onEnd);
  void GotoCurLevel();
  void RefreshItemSelectState();
  void ForceStopPosAnim();
  void CloseBefore();
  void AfterOnceFlgMoveCom();
  StickLevelItem* GetHomeLevelItemCtrlByIndex(int level) const;
  void UpdateLevelItemShow(int level);

  // Pooled objects come from and go back to the level hub's pool.
  void SpawnItem(std::function<void(engine::GameObject*)> done);
  void ReturnToPool(engine::GameObject* go);
  void LoadLevelIcon(const std::string& path, std::function<void(engine::Texture2D*)> done);
  LoadSpriteCtrl pictures;
  // The screen height in canvas units, for the go-to button (a test may set it).
  std::function<float()> screenHeight;
  int requested() const { return requested_; }

 private:
  StickModelLevelUICtrl();
  void OnItemSpawned(engine::GameObject* go, int build);
  void OnTrackFull();
  void RequestNext(int build);
  std::vector<std::unique_ptr<StickLevelItem>> views_;
  int requested_ = 0, wanted_ = 0;
  int build_ = 0;  // bumped on every build and close, so late objects of an old build go back
};

}  // namespace Tolvane
