/*
 * Enciphers and deciphers byte arrays by packing them into 32-bit words, running the XXTEA rounds
 * in place and unpacking the result. Encrypt adds the byte count as a last word, and Decrypt reads
 * it back to cut off the padding. Decrypt with a text key first asks a one-entry store, filled by
 * KeepDecrypted, for a result worked out ahead of time.
 */
#include "framework/ciphers/XXTEAHelper.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <mutex>
#include <optional>

#include "framework/text/TextCodec.h"

namespace GameFramework::Tools {
namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;

// One deciphering kept for its bytes and key (the configuration bundle, read ahead at start).
struct Kept {
  std::mutex mutex;
  std::atomic<bool> any{false};
  XXTEAHelper::Bytes data, plain;
  std::string key;
};
Kept& KeptDecryption() {
  static Kept k;
  return k;
}

std::optional<XXTEAHelper::Bytes> TakeKept(const XXTEAHelper::Bytes& data, const std::string& key) {
  Kept& k = KeptDecryption();
  // A cheap look without the mutex, for the usual case where nothing is kept.
  if (!k.any.load(std::memory_order_acquire)) return std::nullopt;
  std::lock_guard lock(k.mutex);
  // Checked again under the lock, as another thread may have taken the entry meanwhile. A mismatch
  // leaves it in place for a later call.
  if (!k.any || k.key != key || k.data != data) return std::nullopt;
  k.any = false;
  k.data = {};
  return std::move(k.plain);
}

// Words are little-endian; on such a host the bytes copy straight over (the
// enciphered tables are read at every start).
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

std::vector<uint32_t> ToWords(const XXTEAHelper::Bytes& data, bool includeLength) {
  // Rounds up to whole words and leaves the spare bytes zero: 5 bytes make 2 words, or 3 with the
  // length.
  size_t n = (data.size() + 3) / 4;
  std::vector<uint32_t> v(includeLength ? n + 1 : n, 0);
  if (kLittleEndian) {
    if (!data.empty()) std::memcpy(v.data(), data.data(), data.size());
  } else {
    for (size_t i = 0; i < data.size(); ++i) v[i >> 2] |= static_cast<uint32_t>(data[i]) << ((i & 3) * 8);
  }
  if (includeLength) v[n] = static_cast<uint32_t>(data.size());
  return v;
}

XXTEAHelper::Bytes ToBytes(const std::vector<uint32_t>& v, bool includeLength) {
  size_t total = v.size() * 4;
  size_t count = total;
  if (includeLength) {
    // Needs at least one word; the callers return early on empty data, so back() is valid here.
    int32_t m = static_cast<int32_t>(v.back());
    // Keeps the copy below inside v. Deciphering with a wrong key often ends here, because the
    // last word is then arbitrary.
    if (m < 0 || static_cast<size_t>(m) > total) throw CipherError("XXTEA: length word out of range");
    count = static_cast<size_t>(m);
  }
  XXTEAHelper::Bytes out(count);
  if (kLittleEndian) {
    if (count) std::memcpy(out.data(), v.data(), count);
  } else {
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(v[i >> 2] >> ((i & 3) * 8));
  }
  return out;
}

std::vector<uint32_t> KeyWords(const XXTEAHelper::Bytes& key) {
  std::vector<uint32_t> k = ToWords(key, false);
  // Always four words: short keys are padded with zeros and bytes past the 16th are dropped, so of
  // a text key only the first 8 UTF-16 units count.
  k.resize(4, 0);
  return k;
}

inline uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const uint32_t* k) {
  // p & 3 and e are both below 4, so their XOR stays a valid index into the four key words. The
  // sums wrap modulo 2^32, which both directions rely on.
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

}  // namespace

std::vector<uint32_t>& XXTEAHelper::Encrypt(std::vector<uint32_t>& v, const std::vector<uint32_t>& key) {
  size_t n = v.size();
  if (n < 2) return v;
  uint32_t k[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < 4 && i < key.size(); ++i) k[i] = key[i];
  uint32_t z = v[n - 1], y, sum = 0;
  // Short blocks get more rounds: 2 words take 32, 60 words take 6.
  size_t rounds = 6 + 52 / n;
  while (rounds-- > 0) {
    sum += kDelta;
    uint32_t e = (sum >> 2) & 3;
    size_t p;
    for (p = 0; p < n - 1; ++p) {
      y = v[p + 1];
      // z takes the word's new value, so each change feeds into the next word.
      z = v[p] += Mx(sum, y, z, p, e, k);
    }
    y = v[0];
    // p is n - 1 after the loop, and the last word takes the first as its neighbour, closing the
    // ring.
    z = v[n - 1] += Mx(sum, y, z, p, e, k);
  }
  return v;
}

std::vector<uint32_t>& XXTEAHelper::Decrypt(std::vector<uint32_t>& v, const std::vector<uint32_t>& key) {
  size_t n = v.size();
  if (n < 2) return v;
  uint32_t k[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < 4 && i < key.size(); ++i) k[i] = key[i];
  size_t rounds = 6 + 52 / n;
  // Starts from the sum that Encrypt ended with and steps it down, walking the words backwards, so
  // each step undoes its counterpart. Any change to Encrypt's order or round count must be
  // mirrored here.
  uint32_t sum = static_cast<uint32_t>(rounds) * kDelta;
  uint32_t y = v[0], z;
  while (rounds-- > 0) {
    uint32_t e = (sum >> 2) & 3;
    size_t p;
    for (p = n - 1; p > 0; --p) {
      z = v[p - 1];
      y = v[p] -= Mx(sum, y, z, p, e, k);
    }
    z = v[n - 1];
    y = v[0] -= Mx(sum, y, z, p, e, k);
    sum -= kDelta;
  }
  return v;
}

XXTEAHelper::Bytes XXTEAHelper::Encrypt(const Bytes& data, const Bytes& key) {
  if (data.empty()) return data;
  // The length word makes at least two words even for one byte, so the block cipher never skips
  // the data; one byte comes out as 8.
  std::vector<uint32_t> v = ToWords(data, true);
  Encrypt(v, KeyWords(key));
  return ToBytes(v, false);
}

XXTEAHelper::Bytes XXTEAHelper::Decrypt(const Bytes& data, const Bytes& key) {
  if (data.empty()) return data;
  std::vector<uint32_t> v = ToWords(data, false);
  Decrypt(v, KeyWords(key));
  return ToBytes(v, true);
}

XXTEAHelper::Bytes XXTEAHelper::Encrypt(const Bytes& data, const std::string& key) {
  return Encrypt(data, TextCodec::ToUtf16LeBytes(key));
}

XXTEAHelper::Bytes XXTEAHelper::Decrypt(const Bytes& data, const std::string& key) {
  if (auto kept = TakeKept(data, key)) return std::move(*kept);
  return Decrypt(data, TextCodec::ToUtf16LeBytes(key));
}

// There is one slot only: a second call replaces an earlier result even if nobody took it.
void XXTEAHelper::KeepDecrypted(Bytes data, const std::string& key, Bytes plain) {
  Kept& k = KeptDecryption();
  std::lock_guard lock(k.mutex);
  k.data = std::move(data);
  k.key = key;
  k.plain = std::move(plain);
  k.any = true;
}

}  // namespace GameFramework::Tools
