/*
 * Checks XXTEAHelper against a reference cipher written out below, and MD5Utils against well-known
 * digests. The first cipher test builds key words, padding and length word by hand and compares
 * the bytes, which pins the format; the later ones use the helper in both directions for sizes,
 * key rules, kept results and damaged input. Pattern supplies repeatable data to both groups.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "framework/ciphers/MD5Utils.h"
#include "framework/ciphers/XXTEAHelper.h"

using namespace GameFramework;
using namespace GameFramework::Tools;
using Bytes = std::vector<uint8_t>;

namespace {

// The block cipher as first published (one routine, n < 0 deciphers).
#define MX (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z)))
// Works in place on n words with a four-word key. MX reads y, z, sum, p, e and k straight from
// this function, so those names must stay as they are. For n of -1, 0 or 1 neither branch runs and
// the data is left as it was.
void btea(uint32_t* v, int n, const uint32_t k[4]) {
  uint32_t y, z, sum;
  unsigned p, rounds, e;
  const uint32_t DELTA = 0x9e3779b9;
  if (n > 1) {
    // Short blocks get more rounds: 2 words give 6 + 26 = 32, and 5 words give 6 + 10 = 16.
    rounds = 6 + 52 / n;
    sum = 0;
    z = v[n - 1];
    do {
      sum += DELTA;
      e = (sum >> 2) & 3;
      // In MX, y is the following word, not yet changed in this round, and z is the word just
      // written. The last word wraps round and takes v[0] as its neighbour.
      for (p = 0; p < unsigned(n - 1); p++) y = v[p + 1], z = v[p] += MX;
      y = v[0];
      z = v[n - 1] += MX;
    } while (--rounds);
  } else if (n < -1) {
    n = -n;
    rounds = 6 + 52 / n;
    // Deciphering starts from the final sum, with unsigned wrap-around, and steps it back to 0
    // while the words are undone from last to first.
    sum = rounds * DELTA;
    y = v[0];
    do {
      e = (sum >> 2) & 3;
      for (p = n - 1; p > 0; p--) z = v[p - 1], y = v[p] -= MX;
      z = v[n - 1];
      y = v[0] -= MX;
      sum -= DELTA;
    } while (--rounds);
  }
}
#undef MX

Bytes Pattern(size_t n) {
  Bytes b(n);
  // The values run 11, 48, 85 and so on modulo 256. As 37 is odd, no value repeats within 256
  // bytes, so misplaced bytes show up.
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 37 + 11);
  return b;
}

}  // namespace

TEST(XXTEAHelper, CiphertextIsPublishedCipherOverLittleEndianWordsPlusLength) {
  // An 8-letter key is exactly its 16 UTF-16LE bytes.
  const std::string key = "lumavine";
  uint32_t k[4] = {0, 0, 0, 0};
  // Each letter fills 16 bits with a zero high byte, two letters to a word, the first in the low
  // half: 'l' and 'u' give 0x0075006C.
  for (int i = 0; i < 8; ++i) k[i / 2] |= uint32_t(uint8_t(key[i])) << ((i % 2) * 16);
  for (size_t n : {1u, 4u, 5u, 13u}) {
    Bytes plain = Pattern(n);
    // Rounds up to whole words: 1 and 4 bytes take one, 5 take two, 13 take four. One more word
    // holds the byte count, by which real data can be told from zero padding.
    size_t words = (n + 3) / 4;
    std::vector<uint32_t> v(words + 1, 0);
    for (size_t i = 0; i < n; ++i) v[i / 4] |= uint32_t(plain[i]) << (8 * (i % 4));
    v[words] = uint32_t(n);
    btea(v.data(), int(v.size()), k);
    Bytes expected;
    // Shifting out the low byte first gives little-endian output whatever the host's byte order.
    for (uint32_t w : v)
      for (int s = 0; s < 32; s += 8) expected.push_back(uint8_t(w >> s));
    EXPECT_EQ(XXTEAHelper::Encrypt(plain, key), expected) << n;
  }
}

TEST(XXTEAHelper, RoundTripsAndLengths) {
  // Empty input stays empty, with no length word. Otherwise the size is rounded up to a multiple
  // of 4, plus 4: 5 becomes 8 + 4 = 12.
  struct Case { size_t plain, cipher; } cases[] = {{0, 0}, {1, 8}, {4, 8}, {5, 12}, {8, 12}, {4096, 4100}};
  for (auto c : cases) {
    Bytes plain = Pattern(c.plain);
    Bytes enc = XXTEAHelper::Encrypt(plain, std::string("kestra"));
    EXPECT_EQ(enc.size(), c.cipher) << c.plain;
    if (c.plain > 0) { EXPECT_NE(enc, plain); }
    EXPECT_EQ(XXTEAHelper::Decrypt(enc, std::string("kestra")), plain) << c.plain;
  }
}

TEST(XXTEAHelper, ADecipheringKeptAheadIsTakenOnceForItsVeryBytesAndKey) {
  const Bytes plain = Pattern(4096);
  const Bytes enc = XXTEAHelper::Encrypt(plain, std::string("kestra"));
  Bytes other = enc;
  // One flipped bit leaves the length and nearly all the content equal, so a loose match on the
  // data would be caught.
  other[100] ^= 1;
  // A result that no deciphering gives shows where the answer came from.
  const Bytes kept = {'k', 'e', 'p', 't'};
  XXTEAHelper::KeepDecrypted(enc, "kestra", kept);
  // Failure becomes nullopt, which also differs from the kept bytes, so the checks hold whether a
  // wrong key throws or yields garbage.
  auto decrypt = [](const Bytes& data, const std::string& key) -> std::optional<Bytes> {
    try {
      return XXTEAHelper::Decrypt(data, key);
    } catch (const GameFramework::Tools::CipherError&) {
      return std::nullopt;  // another key, as a rule
    }
  };
  EXPECT_NE(decrypt(enc, "orchidwave"), kept);
  EXPECT_NE(decrypt(other, "kestra"), kept);
  // These bytes spell the same key in UTF-16LE, yet the byte-key call gets the real plaintext.
  // None of these three calls may use up the kept result, which the next line takes; the call
  // after that deciphers for real.
  EXPECT_EQ(XXTEAHelper::Decrypt(enc, Bytes{'k', 0, 'e', 0, 's', 0, 't', 0, 'r', 0, 'a', 0}), plain);
  EXPECT_EQ(XXTEAHelper::Decrypt(enc, std::string("kestra")), kept);
  EXPECT_EQ(XXTEAHelper::Decrypt(enc, std::string("kestra")), plain);
}

TEST(XXTEAHelper, KeyLayout) {
  Bytes plain = Pattern(20);
  // Only the first 8 characters (16 bytes) count.
  EXPECT_EQ(XXTEAHelper::Encrypt(plain, std::string("orchidwave")), XXTEAHelper::Encrypt(plain, std::string("orchidwaXY")));
  // Short keys are zero-extended, not repeated.
  Bytes k6 = {'k', 0, 'e', 0, 's', 0, 't', 0, 'r', 0, 'a', 0, 0, 0, 0, 0};
  EXPECT_EQ(XXTEAHelper::Encrypt(plain, std::string("kestra")), XXTEAHelper::Encrypt(plain, k6));
  // Repeating the key would fill the last two of the eight letters with "ke", where the short key
  // has zeros.
  EXPECT_NE(XXTEAHelper::Encrypt(plain, std::string("kestra")), XXTEAHelper::Encrypt(plain, std::string("kestrakestra")));
}

TEST(XXTEAHelper, WrongKeyOrDamageGivesGarbageOrFailure) {
  Bytes plain = Pattern(64);
  Bytes enc = XXTEAHelper::Encrypt(plain, std::string("lumavine"));
  try {
    // The keys differ in the eighth letter, the last one that counts. Garbage and a CipherError
    // are both accepted, but another exception type fails the test.
    EXPECT_NE(XXTEAHelper::Decrypt(enc, std::string("lumavino")), plain);
  } catch (const CipherError&) {
  }
  Bytes cut(enc.begin(), enc.begin() + 7);  // not a multiple of 4
  try {
    XXTEAHelper::Decrypt(cut, std::string("lumavine"));
  } catch (const CipherError&) {
  }
  // One word only: returned unchanged by the block cipher, then the length
  // word (the word itself) is checked.
  Bytes one = {0xFF, 0xFF, 0xFF, 0xFF};
  // Read as a length, 0xFFFFFFFF cannot fit the zero data bytes in front of it.
  EXPECT_THROW(XXTEAHelper::Decrypt(one, std::string("lumavine")), CipherError);
}

TEST(MD5Utils, KnownDigests) {
  EXPECT_EQ(MD5Utils::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5Utils::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Text is hashed as its UTF-8 bytes, three for each of these characters.
  EXPECT_EQ(MD5Utils::MD5("中文"), MD5Utils::MD5ByteFile({0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87}));
  EXPECT_EQ(MD5Utils::MD5ByteFile({'a', 'b', 'c'}), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5Utils, FileDigestAndSizeAlsoForReadOnlyFile) {
  auto dir = std::filesystem::path(std::getenv("TOLVANE_TEST_TMP") ? std::getenv("TOLVANE_TEST_TMP") : "/tmp") / "md5";
  std::filesystem::create_directories(dir);
  auto path = (dir / "ro.bin").string();
  Bytes data = Pattern(100000);
  {
    // The inner scope closes the stream, so the data is on file before the mode changes and the
    // digest is read.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
  }
  ::chmod(path.c_str(), 0444);
  // Starting from -1 shows that the call really fills in the size.
  int64_t size = -1;
  EXPECT_EQ(MD5Utils::MD5File(path, size), MD5Utils::MD5ByteFile(data));
  EXPECT_EQ(size, 100000);
  ::chmod(path.c_str(), 0644);
  // A missing file must throw, not pass for an empty one.
  EXPECT_THROW(MD5Utils::MD5File((dir / "missing").string(), size), std::exception);
}
