#pragma once
// The seams of the framework core towards the layers around it. Each layer
// installs its implementation at start-up; until then the least forms in the
// interfaces answer.

#include <memory>

#include "framework/services/IFoundationServices.h"
#include "framework/services/IResourceServices.h"
#include "framework/services/ISdkServices.h"
#include "framework/services/IUiServices.h"
#include "framework/services/IUtilServices.h"

namespace GameFramework {

class CoreServices {
 public:
  static IFoundationServices& Foundation();
  static IUiServices& Ui();
  static ISdkServices& Sdk();
  static IResourceServices& Resources();
  static IUtilServices& Util();

  static void InstallFoundation(std::unique_ptr<IFoundationServices> s);
  static void InstallUi(std::unique_ptr<IUiServices> s);
  static void InstallSdk(std::unique_ptr<ISdkServices> s);
  static void InstallResources(std::unique_ptr<IResourceServices> s);
  static void InstallUtil(std::unique_ptr<IUtilServices> s);
  // Back to the least forms (tests).
  static void Reset();
};

}  // namespace GameFramework
