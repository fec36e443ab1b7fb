/*
 * Loads bundles from four sources by polling: a local file, an encrypted config download, a plain
 * web download, and a remote file that is downloaded first and then read. The work starts in the
 * constructor; IsDone also carries out the follow-up steps and stores m_AssetBundle. Done does not
 * mean loaded: after a failure IsDone returns true without a bundle.
 */
#include "resources/BundleLoadRequest.h"

#include "engine/net/WebRequest.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "resources/ResourcesModule.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/ciphers/XXTEAHelper.h"

namespace GameFramework {

namespace {
// A transfer still in progress is not a failure here, so callers test IsDone first.
bool Failed(const engine::WebRequest& w) {
  auto r = w.Result();
  return r == engine::WebRequestResult::ConnectionError || r == engine::WebRequestResult::ProtocolError ||
         r == engine::WebRequestResult::DataProcessingError;
}
}  // namespace

FileBundleLoadRequest::FileBundleLoadRequest(const std::string& path, std::uint32_t, std::uint64_t offset)
    : request_(engine::AssetBundle::LoadFromFileAsync(path, 0, offset)) {}

bool FileBundleLoadRequest::IsDone() {
  // Without an underlying request this counts as done with no bundle, so the caller does not poll
  // for ever.
  if (!request_ || !request_->IsDone()) return !request_;
  m_AssetBundle = request_->assetBundle();
  return true;
}

float FileBundleLoadRequest::Progress() { return request_ ? request_->Progress() : 1.0f; }

ConfigBundleLoadRequest::ConfigBundleLoadRequest(const std::string& url, std::optional<std::string> seed)
    : web_(engine::WebRequest::Get(url)), seed_(std::move(seed)) {
  web_->SendWebRequest();
}
ConfigBundleLoadRequest::~ConfigBundleLoadRequest() = default;

bool ConfigBundleLoadRequest::IsDone() {
  if (done_) return true;
  if (!web_->IsDone()) return false;
  // Set before the work, so decryption runs once and is not repeated after a failure.
  done_ = true;
  if (Failed(*web_)) return true;
  try {
    // A seed that is present and not empty wins; otherwise the settings key is used.
    const std::string& key = seed_ && !seed_->empty() ? *seed_ : FrameworkSettings::Instance().cipherKey10;
    auto plain = Tools::XXTEAHelper::Decrypt(web_->DownloadData(), key);
    m_AssetBundle = engine::AssetBundle::LoadFromMemory(std::move(plain));
  } catch (const std::exception& e) {
    // A damaged or wrongly keyed file gives no bundle; the manager reports it.
    CLog::Error(std::string("配置表资源解密失败：") + e.what());
  }
  return true;
}

// Reports transfer failures only; a failed decryption shows as done without a bundle.
bool ConfigBundleLoadRequest::IsError() { return web_->IsDone() && Failed(*web_); }
float ConfigBundleLoadRequest::Progress() { return web_->DownloadProgress(); }

WebBundleLoadRequest::WebBundleLoadRequest(const std::string& url) : web_(engine::WebRequest::Get(url)) {
  web_->SendWebRequest();
}
WebBundleLoadRequest::~WebBundleLoadRequest() = default;

bool WebBundleLoadRequest::IsDone() {
  if (done_) return true;
  if (!web_->IsDone()) return false;
  done_ = true;
  if (!Failed(*web_)) m_AssetBundle = engine::AssetBundle::LoadFromMemory(web_->DownloadData());
  return true;
}

bool WebBundleLoadRequest::IsError() { return web_->IsDone() && Failed(*web_); }
float WebBundleLoadRequest::Progress() { return web_->DownloadProgress(); }

RemoteBundleLoadRequest::RemoteBundleLoadRequest(std::string bundleName,
                                                 std::function<std::shared_ptr<BundleLoadRequest>()> read)
    : bundleName_(std::move(bundleName)), read_(std::move(read)) {
  auto* rm = GameFrameEntry::HaveModule<ResourcesModule>();
  // Without the module the id is -1, so the request has failed at once and the first IsDone
  // returns true.
  taskId_ = rm ? rm->DownloadAsset(bundleName_, 0) : -1;
  if (taskId_ < 0) {
    CLog::Error("[" + bundleName_ + "]远程资源无法下载");
    failed_ = true;
  }
}

bool RemoteBundleLoadRequest::IsDone() {
  if (failed_) return true;
  if (file_) {
    if (!file_->IsDone()) return false;
    m_AssetBundle = file_->assetBundle();
    failed_ = !m_AssetBundle;
    return true;
  }
  if (ResourcesModule::DownloadRunning(taskId_)) return false;
  // The download ended: only a file that passes the bundle services' check is read.
  auto* rm = GameFrameEntry::HaveModule<ResourcesModule>();
  if (!rm || !rm->bundleServices || !rm->bundleServices->CheckContentIntegrity(bundleName_)) {
    CLog::Error("[" + bundleName_ + "]远程资源下载失败或校验失败");
    failed_ = true;
    return true;
  }
  file_ = read_ ? read_() : nullptr;
  if (!file_) {
    failed_ = true;
    return true;
  }
  // The read has only been started; the next poll takes the file_ branch above.
  return false;
}

// The download phase reports 0 and the read fills the upper half: a read at 0.4 gives 0.5 + 0.2 =
// 0.7.
float RemoteBundleLoadRequest::Progress() { return file_ ? 0.5f + file_->Progress() / 2 : 0; }

}  // namespace GameFramework
