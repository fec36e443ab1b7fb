/*
 * Computes MD5 digests of memory, text and files through OpenSSL and returns them as hexadecimal
 * text. Every entry point feeds an Md5Ctx, which starts the digest on construction and frees the
 * context on destruction.
 */
#include "framework/ciphers/MD5Utils.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "framework/logging/UtilLog.h"

namespace GameFramework {
namespace {

// Looked up once: looking it up at each digest takes a lock that every
// thread hashing at the same time shares.
const EVP_MD* Md5Method() {
  // A static local is initialised once even when several threads arrive together; EVP_md5 is the
  // fallback if the fetch fails.
  static const EVP_MD* md = [] {
    const EVP_MD* fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return fetched ? fetched : EVP_md5();
  }();
  return md;
}

struct Md5Ctx {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  Md5Ctx() {
    if (!ctx || EVP_DigestInit_ex(ctx, Md5Method(), nullptr) != 1) throw std::runtime_error("MD5 unavailable");
  }
  ~Md5Ctx() { EVP_MD_CTX_free(ctx); }
  void Update(const void* p, size_t n) { EVP_DigestUpdate(ctx, p, n); }
  // Finishes the digest, so call it once, after the last Update.
  std::string Hex() {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx, md, &len);
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
      // High half first: the byte 0xA3 gives 'a' and then '3'.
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

// Failure is logged and comes back as an empty string, while MD5Bytes lets the exception through.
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
  // A plain descriptor: opening and closing a stdio stream takes the
  // process's one lock on its list of streams.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("MD5File: cannot open " + path);
  // Closes the descriptor on every way out, including the throws below.
  struct Close {
    int fd;
    ~Close() { ::close(fd); }
  } close{fd};
  Md5Ctx c;
  std::vector<unsigned char> buf(1 << 16);
  int64_t total = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data came, so it is simply tried again.
      if (errno == EINTR) continue;
      throw std::runtime_error("MD5File: read failed " + path);
    }
    c.Update(buf.data(), static_cast<size_t>(n));
    total += n;
  }
  // Set only after the whole file is read; when an exception leaves, the caller's size is
  // unchanged.
  size = total;
  return c.Hex();
}

}  // namespace GameFramework
