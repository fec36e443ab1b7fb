#pragma once
// The utilities' answers to the framework core's seam (app settings, game
// paths, converter, input dispatch). Installed by InstallUtilServices().

#include "framework/services/IUtilServices.h"

namespace GameFramework {

class UtilServices : public IUtilServices {
 public:
  bool UseNewRes() override;
  bool IsGameColletion() override;
  void SetMineGameName(const std::string& name) override;
  std::string MineGameName() override;
  std::string MineGameModelName() override;
  void FindMineGamePath() override;
  void SetScreenDpi(float dpi) override;
  void ShutdownInput() override;
};

void InstallUtilServices();

}  // namespace GameFramework
