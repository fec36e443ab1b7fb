#include "framework/ciphers/MD5Utils.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "framework/logging/UtilLog.h"

namespace GameFramework {
namespace {

struct Md5Ctx {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  Md5Ctx() {
    if (!ctx || EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) != 1) throw std::runtime_error("MD5 unavailable");
  }
  ~Md5Ctx() { EVP_MD_CTX_free(ctx); }
  void Update(const void* p, size_t n) { EVP_DigestUpdate(ctx, p, n); }
  std::string Hex() {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx, md, &len);
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
      out.push_back(digits[md[i] >> 4]);
      out.push_back(digits[md[i] & 15]);
    }
    return out;
  }
};

}  // namespace

std::string MD5Utils::MD5Bytes(const void* data, size_t size) {
  Md5Ctx c;
  c.Update(data, size);
  return c.Hex();
}

std::string MD5Utils::MD5(const std::string& text) {
  try {
    return MD5Bytes(text.data(), text.size());
  } catch (const std::exception& e) {
    UtilLog::Error("MD5计算发生异常[" + text + "] [" + e.what() + "]");
    return "";
  }
}

std::string MD5Utils::MD5ByteFile(const std::vector<uint8_t>& data) { return MD5Bytes(data.data(), data.size()); }

std::string MD5Utils::MD5File(const std::string& path, int64_t& size) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) throw std::runtime_error("MD5File: cannot open " + path);
  Md5Ctx c;
  std::vector<unsigned char> buf(1 << 16);
  int64_t total = 0;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), f.get())) > 0) {
    c.Update(buf.data(), n);
    total += static_cast<int64_t>(n);
  }
  if (std::ferror(f.get())) throw std::runtime_error("MD5File: read failed " + path);
  size = total;
  return c.Hex();
}

}  // namespace GameFramework
