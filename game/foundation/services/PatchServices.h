#pragma once
// What the start-up asks of the patch module: whether a patch flow runs at
// this start, the flow itself with its end code, and the bundle answers of the
// patch in force that the resources module then loads by.

#include <functional>
#include <memory>

#include "framework/services/Seam.h"
#include "resources/IBundleServices.h"

namespace Tolvane {

// The end code of a patch flow (CoverPatchOverEventArgs.Code).
enum class PatchEnd { NothingAdopted = 0, PatchInForce = 1 };

class IPatchServices {
 public:
  virtual ~IPatchServices() = default;
  // Whether this start keeps its bundles up to date from the patch server.
  virtual bool RunsPatchFlow() = 0;
  // Starts the flow; done is called once, when it ends, with its end code.
  virtual void StartPatch(std::function<void(PatchEnd)> done) = 0;
  // The bundle answers of the patch in force; null while none is.
  virtual std::shared_ptr<GameFramework::IBundleServices> PatchBundleServices() = 0;
};

// No patching: the game loads the bundles it shipped with. A flow asked for
// anyway ends at once with nothing adopted.
class NoPatching : public IPatchServices {
 public:
  bool RunsPatchFlow() override { return false; }
  void StartPatch(std::function<void(PatchEnd)> done) override;
  std::shared_ptr<GameFramework::IBundleServices> PatchBundleServices() override { return nullptr; }
};

GameFramework::Seam<IPatchServices>& PatchServices();

}  // namespace Tolvane
