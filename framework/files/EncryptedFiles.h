#pragma once
// The enciphered-file routines the file utilities pass on to. The game's
// encrypted-file helper may install its own; the default one here does the
// plain work with the keys of FrameworkSettings.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework::Tools {

class IEncryptedFiles {
 public:
  virtual ~IEncryptedFiles() = default;
  virtual void SaveEncryptedFileText(const std::string& path, const std::string& text, bool flag) = 0;
  virtual std::string ReadEncryptedFileText(const std::string& path) = 0;
  virtual void SaveEncryptedText(const std::string& path, const std::string& text) = 0;
  virtual std::string ReadEncryptedText(const std::string& path) = 0;
  virtual void EncryptFileInPlace(const std::string& path) = 0;
  virtual std::string DecryptToString(const std::vector<uint8_t>& data) = 0;
  virtual void EncryptAssetBundleFile(const std::string& name, const std::string& path, const std::string& key) = 0;
};

class DefaultEncryptedFiles : public IEncryptedFiles {
 public:
  void SaveEncryptedFileText(const std::string& path, const std::string& text, bool flag) override;
  std::string ReadEncryptedFileText(const std::string& path) override;
  void SaveEncryptedText(const std::string& path, const std::string& text) override;
  std::string ReadEncryptedText(const std::string& path) override;
  void EncryptFileInPlace(const std::string& path) override;
  std::string DecryptToString(const std::vector<uint8_t>& data) override;
  void EncryptAssetBundleFile(const std::string& name, const std::string& path, const std::string& key) override;
};

}  // namespace GameFramework::Tools
