#pragma once
// The player titles: earned from eight counters, dated when earned, listed
// earned first, then the next one of each kind, then the rest; a newly earned
// title shows a red point until the player opens it.

#include <memory>
#include <vector>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "game/meta/ranks/TitleBase.h"

namespace Tolvane {

class TitleManager;

class TitleControl : public GameFramework::ControlBase<TitleControl>, public GameFramework::IControl {
 public:
  TitleControl();
  ~TitleControl() override;
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  void OnDispose() override { ResetInstance(); }

  void InitTitleList();
  void SortTitleList();
  void CheckHaveComTitle(TitleType type);

  // Counters; each setter re-checks its kind. Nothing saves by itself.
  int CurUseTitleID() const;
  void SetCurUseTitleID(int id);
  int GetCoinNum() const;
  void SetGetCoinNum(int v);
  int VideoPlayNum() const;
  void SetVideoPlayNum(int v);
  int SignDayNum() const;
  void SetSignDayNum(int v);
  int ChangeNameCount() const;
  void SetChangeNameCount(int v);
  const std::vector<int>& ComLevelNoItem() const;
  const std::vector<int>& NoNeedShowRedPointTitleIDs() const;
  void AddComLevelNoItem(int level);

  TitleBase* GetCurUseTitle() const;
  bool isNeedShowRedPoint() const { return !needShowRedPointIDs.empty(); }
  void AddNoNeedShowRedPoint(int id);
  void AddNeedShowRedPoint(int id);
  void RemoveNeedShowRedPoint(int id);
  static std::unique_ptr<TitleBase> CreateTitle(int type, int target);
  void RecordGetDate(TitleBase& title);

  std::unique_ptr<GetTitleDataParser> getTitleDataParser;
  std::vector<int> needShowRedPointIDs;
  std::vector<std::unique_ptr<TitleBase>> titleList;
  bool listBuilt = false;

 private:
  TitleData* Data() const;
  void RefreshRedPointShow();
  TitleManager* manager_ = nullptr;
  bool activeUpdate_ = false;
};

}  // namespace Tolvane
