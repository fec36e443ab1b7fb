/*
 * Turns the bundle manager's state into results a caller can wait for. Update asks
 * GetLoadedAssetBundle for the bundle, which counts as ready only with its cached dependencies,
 * and then starts the asset or scene request or keeps the bundle. The error text from that lookup
 * stays in the operation, where IsDone logs it and ends the wait.
 */
#include "resources/AssetBundleLoadOperation.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "resources/AssetBundleManager.h"

namespace GameFramework {

bool AssetBundleLoadAssetOperationFull::Update() {
  if (m_Request) return false;
  int missing = 0;
  auto record = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError, missing);
  if (!record) return true;
  engine::AssetBundle* bundle = record->bundle();
  if (!bundle) {
    // The bundle went away under the record: finish empty.
    m_DownloadingError = m_AssetBundleName + " is not a valid asset bundle.";
    return true;
  }
  m_Request = bundle->LoadAssetAsync(m_AssetName, m_Type);
  return false;
}

bool AssetBundleLoadAssetOperationFull::IsDone() {
  if (m_Request) return m_Request->IsDone();
  if (!m_DownloadingError.empty()) {
    engine::Debug::LogError(m_DownloadingError);
    return true;
  }
  return false;
}

float AssetBundleLoadAssetOperationFull::Progress() { return m_Request ? m_Request->Progress() : 0.0f; }

engine::Object* AssetBundleLoadAssetOperationFull::GetAssetObject() {
  if (!m_Request || !m_Request->IsDone()) return nullptr;
  return m_Request->asset();
}

// The base result is ignored: it is false as soon as the request exists, but this operation must
// stay in the manager's list until the asset arrives and can be published as the manifest.
bool AssetBundleLoadManifestOperation::Update() {
  AssetBundleLoadAssetOperationFull::Update();
  if (m_Request && m_Request->IsDone()) {
    AssetBundleManager::SetAssetBundleManifestObject(dynamic_cast<engine::AssetBundleManifest*>(m_Request->asset()));
    return false;
  }
  return true;
}

bool AssetBundleLoadLevelOperation::Update() {
  if (m_Request) return false;
  int missing = 0;
  auto record = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError, missing);
  if (!record) return true;
  m_Request = engine::SceneManager::LoadSceneAsync(
      m_LevelName, m_IsAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
  return false;
}

bool AssetBundleLoadLevelOperation::IsDone() {
  // A scene that is loaded but held back from activation still counts as unfinished.
  if (m_Request) return m_Request->IsDone() && m_Request->AllowSceneActivation();
  if (!m_DownloadingError.empty()) {
    engine::Debug::LogError(m_DownloadingError);
    return true;
  }
  return false;
}

float AssetBundleLoadLevelOperation::Progress() { return m_Request ? m_Request->Progress() : 0.0f; }

// The name is declared before request_, so it is already set when the lookup uses it. The request
// is null when nothing of that name is loading, for example when the bundle is loaded already.
AssetBundleLoadOperationFull::AssetBundleLoadOperationFull(std::string bundleName)
    : m_AssetBundleName(std::move(bundleName)), request_(AssetBundleManager::GetLoadingRequest(m_AssetBundleName)) {}

bool AssetBundleLoadOperationFull::Update() {
  int missing = 0;
  bundle_ = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError, missing);
  return !bundle_;
}

bool AssetBundleLoadOperationFull::IsDone() {
  if (bundle_) return true;
  if (m_DownloadingError.empty() || m_DownloadingError == "0") return false;
  engine::Debug::LogError(m_DownloadingError);
  return true;
}

float AssetBundleLoadOperationFull::Progress() {
  if (bundle_) return 1.0f;
  return request_ ? request_->Progress() : 0.0f;
}

}  // namespace GameFramework
