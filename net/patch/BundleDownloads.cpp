/*
 * Forwards the resources module's bundle download calls to the shared download manager and turns a
 * refused request into the id -1.
 */
#include "net/patch/BundleDownloads.h"

#include <filesystem>
#include <system_error>

#include "framework/CLog.h"
#include "net/download/DownloadManager.h"

namespace CommonGameModule::Patch {

int BundleDownloads::HaveDownTask(const std::string& uri) { return GameFramework::DownloadManager::Instance()->HaveDownTask(uri); }

bool BundleDownloads::HaveDownTask(int id) {
  // No manager yet means no such task.
  auto* d = GameFramework::DownloadManager::Existing();
  return d && d->HaveDownTask(id);
}

int BundleDownloads::AddDownload(const std::string& path, const std::string& uri, int priority) {
  try {
    std::error_code ec;
    // The error_code overload reports a file system error instead of throwing, so the download is
    // still requested when the folder cannot be made.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return GameFramework::DownloadManager::Instance()->AddDownload(path, uri, priority, std::any{});
  } catch (const std::exception& e) {
    // An empty address (a bundle with no remote copy) is refused: the load fails, the game goes on.
    GameFramework::CLog::Error(e.what());
    return -1;
  }
}

void BundleDownloads::ChangeDownTaskPriority(int id, int priority) {
  if (auto* d = GameFramework::DownloadManager::Existing()) d->ChangeDownTaskPriority(id, priority);
}

void BundleDownloads::Install() {
  // Built on the first call and kept until program exit, so the raw pointer handed over stays
  // valid.
  static BundleDownloads downloads;
  GameFramework::ResourcesModule::SetDownloads(&downloads);
}

}  // namespace CommonGameModule::Patch
