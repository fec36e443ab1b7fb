// deps: framework
// The downloaded domain table: any text either parses into rows or throws; lookups on what parsed never fail.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "framework/DomainData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    GameFramework::DomainData table = GameFramework::DomainData::Parse(text);
    for (const auto& row : table.Datas) {
      (void)table.GetValue(row.GN, GameFramework::DType::TD, row.BN);
      (void)table.GetValue(row.GN, GameFramework::DType::RTD, row.BN);
    }
  } catch (const std::exception&) {
  }
  return 0;
}
