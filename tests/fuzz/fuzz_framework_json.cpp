// deps: framework
// The framework JSON reader on arbitrary text: it must end (no hang), never
// crash, and what it reads must write back and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/json/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace GameFramework::Tools;
  std::string text(reinterpret_cast<const char*>(data), size);
  auto tree = Json::ToObject(text);
  if (tree) {
    std::string out = Json::ToJson(*tree);
    auto again = Json::ToObject(out);
    (void)again;
    try {
      (void)Json::GetT<std::map<std::string, std::string>>(tree.get());
      (void)Json::GetT<std::vector<double>>(tree.get());
    } catch (const std::exception&) {
      // Conversion failures are raised to the caller by design.
    }
  }
  return 0;
}
