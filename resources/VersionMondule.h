#pragma once
// The first start-up module (priority 130): reads the game's bundle list
// "ABFiles.txt" from the streaming assets (or an asset pack) into a bundle
// service and installs it in the resources module. A failed read never
// completes, which stops the start-up chain there.

#include <map>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "framework/GameFrameModule.h"
#include "resources/IBundleServices.h"

namespace GameFramework {

class VersionMondule : public GameFrameModule {
 public:
  VersionMondule();
  ~VersionMondule() override;

  int Priority() const override { return 130; }
  void Init(const ArgList& args) override;
  void Start() override {}
  void Update(float, float) override {}
  void Shutdown() override;

  const std::shared_ptr<IBundleServices>& bundleServices() const { return bundleServices_; }
  // One service per game whose streaming list was read; kept for the process.
  static std::map<std::string, std::shared_ptr<IBundleServices>>& cachedServices();

 private:
  static engine::Routine LoadABFiles(std::weak_ptr<VersionMondule*> self);
  static engine::Routine LoadSettings(std::weak_ptr<VersionMondule*> self);
  static engine::Routine LoadStreamingABFiles(std::weak_ptr<VersionMondule*> self);
  void InitComplete();

  std::shared_ptr<IBundleServices> bundleServices_;
  // Lets the routines notice that the module is gone.
  std::shared_ptr<VersionMondule*> alive_;
};

}  // namespace GameFramework
