#pragma once
// What the game needs of the home and navigation screens.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/services/Seam.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

// The home level map's slider: its move ratio, inertia sensitivity and inertia move distance.
struct HomeSliderParams {
  float moveDisRatio = 1;
  float inertiaSensitivity = 8;
  float inertiaMoveDis = 1;
};

class IHomeServices {
 public:
  virtual ~IHomeServices() = default;
  virtual bool NHomeMenuIsOpen() = 0;            // NHomeMenuUICtrl.isOpen
  virtual std::string GetHomeUINamespace() = 0;  // NHomeMenuUICtrl.GetHomeUINamespace
  // Opens one of the home's screens (loading, home, home menu) through the UI module.
  virtual void OpenHomeScreen(const std::string& nameSpace, const std::string& className,
                              const std::vector<std::any>& args) = 0;
  // NHomeMenuUICtrl.spuzzleUnlockLv, set by the configuration post-processing.
  virtual void SetSpuzzleUnlockLv(int lv) = 0;
  // The records were read again (a login brought the cloud's copy): an open
  // home shows them anew, since opening it again returns it unchanged.
  virtual void ReloadOpenHome() = 0;
  // The every-day challenge's stage cells for a settle screen
  // (DarilyChallLevelUICtrl.LoadLevelItem with isGameSettle): one cell per
  // reward stage, each handed over with its stage before it is filled.
  virtual void LoadSettleStageItems(std::function<void(engine::GameObject*, int stage)> onLoaded) = 0;
  // Hides the reward preview of every cell but the one at levelIndex (0: all).
  virtual void RefreshOtherStagePreShow(int levelIndex) = 0;
  // The cells go back to the pool.
  virtual void RecycleStageItems() = 0;
  // The home controller's slider parameters; applying them stores them there
  // and hands them to the open map.
  virtual HomeSliderParams SliderParams() = 0;
  virtual void ApplySliderParams(const HomeSliderParams& params) = 0;
};

// No home screens: the usual home's namespace, never open; a screen asked for
// is only logged, the puzzles' unlock level is kept here, and there are no
// stage cells; the slider parameters are only kept.
class NoHome : public IHomeServices {
 public:
  bool NHomeMenuIsOpen() override { return false; }
  std::string GetHomeUINamespace() override { return "Tolvane.UI.MainMenu"; }
  void OpenHomeScreen(const std::string& nameSpace, const std::string& className,
                      const std::vector<std::any>& args) override;
  void SetSpuzzleUnlockLv(int lv) override { spuzzleUnlockLv = lv; }
  void ReloadOpenHome() override {}
  // No cells: the callback hears "nothing" once.
  void LoadSettleStageItems(std::function<void(engine::GameObject*, int stage)> onLoaded) override;
  void RefreshOtherStagePreShow(int) override {}
  void RecycleStageItems() override {}
  HomeSliderParams SliderParams() override { return slider; }
  void ApplySliderParams(const HomeSliderParams& params) override { slider = params; }
  int spuzzleUnlockLv = 0;
  HomeSliderParams slider;
};

GameFramework::Seam<IHomeServices>& HomeServices();

}  // namespace Tolvane
