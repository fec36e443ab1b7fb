#pragma once
// How the package build step stores each bundle file, and the package
// pipeline's matching decryption and query services.

#include <string>

#include "resources/package/PackageTypes.h"

namespace GameFramework {

// Config and level bundles enciphered whole; every other one behind as many
// zero bytes as its name has UTF-16 units.
class ZanthEncryption : public IEncryptionServices {
 public:
  EncryptResult Encrypt(const EncryptFileInfo& info) override;
};
class FileStreamEncryption : public IEncryptionServices {
 public:
  EncryptResult Encrypt(const EncryptFileInfo& info) override;
};
class MemoryEncryption : public IEncryptionServices {
 public:
  EncryptResult Encrypt(const EncryptFileInfo& info) override;
};

class PackageDecryptionServices : public IDecryptionServices {
 public:
  std::uint64_t LoadFromFileOffset(const DecryptFileInfo& info) override;
  std::vector<std::uint8_t> LoadFromMemory(const DecryptFileInfo& info) override;
  std::unique_ptr<BundleStream> LoadFromStream(const DecryptFileInfo& info) override;
  std::uint32_t GetManagedReadBufferSize() override { return 1024; }
};

class GameQueryServices : public IBuildinQueryServices {
 public:
  explicit GameQueryServices(IAssetPackage* package) : package_(package) {}
  bool QueryStreamingAssets(const std::string& packageName, const std::string& fileName,
                            const std::string& bundleName) override;

 private:
  IAssetPackage* package_;
};

class DefaultDeliveryQueryServices : public IDeliveryQueryServices {
 public:
  bool QueryDeliveryFiles(const std::string&, const std::string&) override { return false; }
  std::string GetDeliveryFileInfo(const std::string&, const std::string&) override;
};

class HostRemoteServices : public IRemoteServices {
 public:
  HostRemoteServices(std::string main, std::string fallback) : main_(std::move(main)), fallback_(std::move(fallback)) {}
  std::string GetRemoteMainURL(const std::string& fileName) override { return main_ + "/" + fileName; }
  std::string GetRemoteFallbackURL(const std::string& fileName) override { return fallback_ + "/" + fileName; }

 private:
  std::string main_, fallback_;
};

// Length of a text in UTF-16 code units.
std::size_t Utf16Length(const std::string& utf8);

}  // namespace GameFramework
