#pragma once
// The resources module's bundle downloads through the download manager: a
// bundle that only the patch host has (the common patch) comes this way.

#include <string>

#include "resources/ResourcesModule.h"

namespace CommonGameModule::Patch {

class BundleDownloads final : public GameFramework::IResourceDownloads {
 public:
  int HaveDownTask(const std::string& uri) override;
  bool HaveDownTask(int id) override;
  int AddDownload(const std::string& path, const std::string& uri, int priority) override;
  void ChangeDownTaskPriority(int id, int priority) override;
  // Installs one for the process (idempotent).
  static void Install();
};

}  // namespace CommonGameModule::Patch
