#pragma once
// Owner of the special gift offer: its saved record ("SpecialGiftUIManager.txt"),
// the per-second count-down, the time away through the game's pauses, and the
// start check the home screen asks for when it refreshes the offer's entry.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/data/DataManagerBase.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/meta/rewards/offers/SpecialGiftOffer.h"

namespace Tolvane {

class SpecialGiftUIManager : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override;

  std::optional<SpecialGiftUIData> data;
  bool canSave = true;
};

class SpecialGiftUIControl : public GameFramework::ControlBase<SpecialGiftUIControl>, public GameFramework::IControl {
 public:
  SpecialGiftUIControl();
  ~SpecialGiftUIControl() override;
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  void OnDispose() override;

  bool isStart() const;
  int CurTimeCount() const;
  int GiftPrice() const;
  // Starts an offer when its level or its failures say so.
  void CheckActivity();
  // A fail or restart on the newest level, and a won level.
  void AddRePlayTime();
  void LevelWon();
  // Grants a pack's boosters and marks it taken; both taken end the offer.
  void GetPack(bool coinPack);
  // The (booster type, count) rows of a pack.
  std::vector<std::pair<int, int>> PackRows(bool coinPack) const;
  SpecialGiftUIData* Data() const;

 private:
  void OnTick();
  void OnGamePause(const GameFramework::ArgList& args);
  void CatchUp();
  void StartTimer();
  static SpecialGiftSettings Settings();

  SpecialGiftUIManager* manager_ = nullptr;
  NormalTimeHelper timer_;
  GameFramework::MsgDispatcher::EventHandler pauseHandler_;
  bool activeUpdate_ = true;
};

void RegisterSpecialGiftDataManager();

}  // namespace Tolvane
