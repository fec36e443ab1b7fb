#pragma once
// XXTEA (corrected block TEA) over bytes, with the byte count appended as one
// more word before enciphering. Keys come from the callers.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameFramework::Tools {

// A ciphertext whose length word reads back out of range.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class XXTEAHelper {
 public:
  using Bytes = std::vector<uint8_t>;
  static Bytes Encrypt(const Bytes& data, const Bytes& key);
  static Bytes Decrypt(const Bytes& data, const Bytes& key);
  // Key text taken as its UTF-16 little-endian bytes.
  static Bytes Encrypt(const Bytes& data, const std::string& key);
  static Bytes Decrypt(const Bytes& data, const std::string& key);
  // A deciphering done ahead on another thread: the next Decrypt of exactly
  // these bytes with this key takes plain (once) instead of deciphering again.
  static void KeepDecrypted(Bytes data, const std::string& key, Bytes plain);
  // The block cipher on words, in place (fewer than two words: unchanged).
  static std::vector<uint32_t>& Encrypt(std::vector<uint32_t>& v, const std::vector<uint32_t>& k);
  static std::vector<uint32_t>& Decrypt(std::vector<uint32_t>& v, const std::vector<uint32_t>& k);
};

}  // namespace GameFramework::Tools
