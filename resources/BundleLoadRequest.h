#pragma once
// One bundle being read: from a file at a byte offset, fetched whole and
// deciphered in memory (configuration bundles), or downloaded. Polled once per
// frame by the bundle manager; IsDone() takes the bundle when it is there.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Ref.h"

namespace engine {
class WebRequest;
}

namespace GameFramework {

class BundleLoadRequest {
 public:
  virtual ~BundleLoadRequest() = default;
  virtual bool IsDone() = 0;
  virtual bool IsError() = 0;
  virtual float Progress() = 0;
  // Step form for routines: true while not done.
  bool MoveNext() { return !IsDone(); }
  engine::AssetBundle* assetBundle() const { return m_AssetBundle.Get(); }

 protected:
  engine::Ref<engine::AssetBundle> m_AssetBundle;
};

class FileBundleLoadRequest : public BundleLoadRequest {
 public:
  // The checksum is not used: bundles are read unchecked, as shipped.
  FileBundleLoadRequest(const std::string& path, std::uint32_t checksum, std::uint64_t offset);
  bool IsDone() override;
  bool IsError() override { return false; }
  float Progress() override;

 private:
  engine::AssetBundleCreateRequestPtr request_;
};

class ConfigBundleLoadRequest : public BundleLoadRequest {
 public:
  // An empty or absent seed deciphers with the configuration-bundle key.
  ConfigBundleLoadRequest(const std::string& url, std::optional<std::string> seed);
  ~ConfigBundleLoadRequest() override;
  bool IsDone() override;
  bool IsError() override;
  float Progress() override;

 private:
  std::unique_ptr<engine::WebRequest> web_;
  std::optional<std::string> seed_;
  bool done_ = false;
};

class WebBundleLoadRequest : public BundleLoadRequest {
 public:
  explicit WebBundleLoadRequest(const std::string& url);
  ~WebBundleLoadRequest() override;
  bool IsDone() override;
  bool IsError() override;
  float Progress() override;

 private:
  std::unique_ptr<engine::WebRequest> web_;
  bool done_ = false;
};

// A bundle that only the patch host has: downloaded through the resources
// module to its local path, checked by the bundle services, then read from
// the file. A refused or failed download, or a file that fails its check,
// ends with no bundle.
class RemoteBundleLoadRequest : public BundleLoadRequest {
 public:
  // read: the request that reads the checked file (null when it cannot be read).
  RemoteBundleLoadRequest(std::string bundleName, std::function<std::shared_ptr<BundleLoadRequest>()> read);
  bool IsDone() override;
  bool IsError() override { return failed_; }
  float Progress() override;

 private:
  std::string bundleName_;
  std::function<std::shared_ptr<BundleLoadRequest>()> read_;
  int taskId_ = -1;
  bool failed_ = false;
  std::shared_ptr<BundleLoadRequest> file_;
};

}  // namespace GameFramework
