#include "resources/package/EncryptionServices.h"

#include <fstream>
#include <stdexcept>

#include "framework/settings/FrameworkSettings.h"
#include "framework/ciphers/XXTEAHelper.h"
#include "resources/package/BundleStream.h"

namespace GameFramework {

namespace {

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::uint8_t> Encipher(const std::vector<std::uint8_t>& bytes) {
  return Tools::XXTEAHelper::Encrypt(bytes, FrameworkSettings::Instance().cipherKey8);
}

}  // namespace

std::size_t Utf16Length(const std::string& s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    n += len == 4 ? 2 : 1;
    i += len;
  }
  return n;
}

EncryptResult ZanthEncryption::Encrypt(const EncryptFileInfo& info) {
  auto bytes = ReadAll(info.FilePath);
  if (info.BundleName.find("data_level") != std::string::npos ||
      info.BundleName.find("data_config") != std::string::npos)
    return {BundleLoadMethod::LoadFromMemory, Encipher(bytes)};
  std::vector<std::uint8_t> out(Utf16Length(info.BundleName), 0);
  out.insert(out.end(), bytes.begin(), bytes.end());
  return {BundleLoadMethod::LoadFromFileOffset, std::move(out)};
}

EncryptResult FileStreamEncryption::Encrypt(const EncryptFileInfo& info) {
  auto bytes = ReadAll(info.FilePath);
  const std::uint8_t x = BundleStream::XorByte();
  for (auto& b : bytes) b ^= x;
  return {BundleLoadMethod::LoadFromStream, std::move(bytes)};
}

EncryptResult MemoryEncryption::Encrypt(const EncryptFileInfo& info) {
  return {BundleLoadMethod::LoadFromMemory, Encipher(ReadAll(info.FilePath))};
}

std::uint64_t PackageDecryptionServices::LoadFromFileOffset(const DecryptFileInfo& info) {
  return Utf16Length(info.BundleName);
}

std::vector<std::uint8_t> PackageDecryptionServices::LoadFromMemory(const DecryptFileInfo& info) {
  return Tools::XXTEAHelper::Decrypt(ReadAll(info.FileLoadPath), FrameworkSettings::Instance().cipherKey8);
}

std::unique_ptr<BundleStream> PackageDecryptionServices::LoadFromStream(const DecryptFileInfo& info) {
  return std::make_unique<BundleStream>(info.FileLoadPath);
}

bool GameQueryServices::QueryStreamingAssets(const std::string&, const std::string& fileName, const std::string&) {
  return package_ && package_->IsBuildinFile(fileName);
}

std::string DefaultDeliveryQueryServices::GetDeliveryFileInfo(const std::string&, const std::string&) {
  throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace GameFramework
