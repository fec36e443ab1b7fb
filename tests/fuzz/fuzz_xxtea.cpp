// deps: framework
// Deciphering garbage: either bytes or a CipherError, never a crash or an
// out-of-range read; enciphering then deciphering gives the input back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/ciphers/XXTEAHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace GameFramework::Tools;
  std::vector<uint8_t> bytes(data, data + size);
  try {
    auto plain = XXTEAHelper::Decrypt(bytes, std::string("lumavine"));
    if (plain.size() > bytes.size() + 3) std::abort();
  } catch (const CipherError&) {
  }
  auto enc = XXTEAHelper::Encrypt(bytes, std::string("kestra"));
  if (XXTEAHelper::Decrypt(enc, std::string("kestra")) != bytes) std::abort();
  return 0;
}
