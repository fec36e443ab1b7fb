#include "framework/files/EncryptedFiles.h"

#include <filesystem>

#include "framework/files/FileManager.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/ciphers/MD5Utils.h"
#include "framework/text/TextCodec.h"
#include "framework/logging/UtilLog.h"
#include "framework/ciphers/XXTEAHelper.h"

namespace GameFramework::Tools {
namespace {
const FrameworkSettings& S() { return FrameworkSettings::Instance(); }
}  // namespace

void DefaultEncryptedFiles::SaveEncryptedFileText(const std::string& path, const std::string& text, bool) {
  FileManager::Instance().SaveFileBytes(path, XXTEAHelper::Encrypt(TextCodec::Bytes(text), S().cipherKey8));
}

std::string DefaultEncryptedFiles::ReadEncryptedFileText(const std::string& path) {
  auto bytes = FileManager::Instance().ReadFileBytes(path);
  if (!bytes) return "";
  return TextCodec::Text(XXTEAHelper::Decrypt(*bytes, S().cipherKey8));
}

void DefaultEncryptedFiles::SaveEncryptedText(const std::string& path, const std::string& text) {
  try {
    FileManager::Instance().SaveFileBytes(path, XXTEAHelper::Encrypt(TextCodec::Bytes(text), S().cipherKey6));
  } catch (const std::exception& e) {
    UtilLog::Error(std::string("存储本地文件发生异常：") + e.what());
  }
}

std::string DefaultEncryptedFiles::ReadEncryptedText(const std::string& path) {
  try {
    auto bytes = FileManager::Instance().ReadFileBytes(path);
    if (!bytes) return "";
    return TextCodec::Text(XXTEAHelper::Decrypt(*bytes, S().cipherKey6));
  } catch (const std::exception& e) {
    // A damaged file reads as empty.
    UtilLog::Error("读取本地文件[" + path + "]发生异常" + e.what());
    return "";
  }
}

void DefaultEncryptedFiles::EncryptFileInPlace(const std::string& path) {
  auto bytes = FileManager::Instance().ReadFileBytes(path);
  if (!bytes) throw std::filesystem::filesystem_error("no file", path, std::make_error_code(std::errc::no_such_file_or_directory));
  FileManager::Instance().SaveFileBytes(path, XXTEAHelper::Encrypt(*bytes, S().cipherKey8));
  FileManager::Instance().Flush(path);  // read next by code outside the file helper
}

std::string DefaultEncryptedFiles::DecryptToString(const std::vector<uint8_t>& data) {
  return TextCodec::Text(XXTEAHelper::Decrypt(data, S().cipherKey8));
}

void DefaultEncryptedFiles::EncryptAssetBundleFile(const std::string& name, const std::string& path,
                                                   const std::string& key) {
  try {
    auto& fm = FileManager::Instance();
    auto bytes = fm.ReadFileBytes(path);
    if (!bytes) throw std::runtime_error("no file " + path);
    if (name.rfind("data/", 0) == 0) {
      UtilLog::EngineLog("单独混淆配置文件：" + path);
      fm.SaveFileBytes(path, XXTEAHelper::Encrypt(*bytes, key.empty() ? S().cipherKey10 : key));
      fm.Flush(path);  // bundles are read by the loader, not through the file helper
      return;
    }
    int64_t size = 0;
    std::string md5 = MD5Utils::MD5File(path, size);
    std::vector<uint8_t> out(512, 0);
    for (size_t i = 0; i < 512; ++i) out[i] = static_cast<uint8_t>(md5[i % md5.size()]);
    out.insert(out.end(), bytes->begin(), bytes->end());
    fm.SaveFileBytes(path, out);
    fm.Flush(path);
  } catch (const std::exception& e) {
    UtilLog::EngineError("加密文件错误：" + path);
    UtilLog::EngineError(std::string("异常信息：") + e.what());
  }
}

}  // namespace GameFramework::Tools
