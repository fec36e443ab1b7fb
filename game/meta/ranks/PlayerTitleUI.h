#pragma once
// The title screen: every player title as a column of folding rows (badge
// and name; unfolded, the description with the earn date or the progress).
// The player picks the title to wear, and opening an earned row clears its
// red point for good.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "ui/core/BaseItem.h"
#include "ui/core/BaseUI.h"

namespace Tolvane {

class TitleBase;

class TitleItem : public GameFramework::BaseItem {
 public:
  static constexpr const char* kPath = "ui/MainMenu/items/TitleItem";
  void Awake() override;
  void SetData(TitleBase* title);
  void RefreshSelect();
  bool RefreshRedPoint();
  void RefreshShowContent(bool animate);
  void OnClickItem();
  void ShowContent();
  void HideContent();
  void OnClickUse();
  void TweenHeight(float h);
  void SetHeight(float h);
  float Height() const;
  void Recycle();

  TitleBase* title = nullptr;
  bool isShow = false;
  bool isEmpty = false;

 private:
  engine::Tween heightTween_;
};

class PlayerTitleUIControl : public GameFramework::ControlBase<PlayerTitleUIControl>,
                             public GameFramework::IControl {
 public:
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override {}
  void Updata(float, float) override {}
  void OnDispose() override { ResetInstance(); }

  void StartLoadItems(engine::RectTransform* content);
  void CloseUI();
  void UpdateTitlePos(bool reset);
  void RefreshCurShowTitle();
  void RefreshSelectUse();
  // After every change of the title red points: true when a title waits.
  bool RefreshRedPointShow();

  engine::Ref<engine::RectTransform> content;
  std::vector<std::unique_ptr<TitleItem>> items;
  int curShowTitleID = 0;
  std::vector<float> titlePos;

 private:
  engine::Routine LoadItemsRoutine();
  void OnItemSpawned(engine::GameObject* go);
  void ClearItems();
  engine::RoutineHandle loader_;
  bool activeUpdate_ = false;
};

}  // namespace Tolvane

namespace Tolvane::UI::MainMenu {

class PlayerTitleUI : public GameFramework::BaseUI {
 public:
  PlayerTitleUI();
  static void Register();
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
};

}  // namespace Tolvane::UI::MainMenu
