#pragma once
// The game's patch flow on the start-up road: with a patch base set, the
// cover adopts what an earlier run verified and the download fetches the
// next patch in the background for a later start (V1), or downloads first
// and adopts at once (V2).

#include <memory>

#include "game/foundation/services/PatchServices.h"
#include "net/patch/PatchManager.h"

namespace Tolvane {

class GamePatch : public IPatchServices {
 public:
  bool RunsPatchFlow() override;
  void StartPatch(std::function<void(PatchEnd)> done) override;
  std::shared_ptr<GameFramework::IBundleServices> PatchBundleServices() override { return inForce_; }

 private:
  std::shared_ptr<CommonGameModule::Patch::PatchManager> manager_;
  std::shared_ptr<GameFramework::IBundleServices> inForce_;
};

}  // namespace Tolvane
