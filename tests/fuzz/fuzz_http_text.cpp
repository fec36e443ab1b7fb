// deps: engine
// Status and header lines as a server sends them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/net/HttpText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  // The error text is built only from a status line that parsed, since code and reason come from
  // it.
  if (auto status = engine::HttpText::ParseStatusLine(line)) {
    (void)engine::HttpText::ProtocolErrorText(status->code, status->reason);
  }
  engine::WebHeaders headers;
  if (auto header = engine::HttpText::ParseHeaderLine(line)) {
    engine::HttpText::AddHeader(headers, header->first, header->second);
    // The second add of the same pair covers the case where the name is already in headers, which
    // starts empty for each input.
    engine::HttpText::AddHeader(headers, header->first, header->second);
  }
  (void)engine::HttpText::IsSafeHeaderName(line);
  (void)engine::HttpText::IsSafeHeaderValue(line);
  return 0;
}
