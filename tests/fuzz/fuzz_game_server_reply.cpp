// deps: net
// Every reply of the game server is read by the protocol's lenient readers:
// whatever the bytes, a reply is an object or nothing, and each record reads.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/http/HttpNetAcion.h"
#include "net/http/HttpRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace GameFramework;
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (int id = 1; id <= 19; ++id) HttpNetAcion::HasReadableData(id, text);
  auto reply = HttpJson::ParseObject(text);
  if (!reply) return 0;
  if (!reply->is_object()) __builtin_trap();
  HttpJson::Envelope(*reply);
  auto body = HttpJson::Data(*reply);
  if (!body) return 0;
  HttpJson::LoginInfo(*body);
  HttpJson::BindInfo(*body);
  HttpJson::Attachments(*body);
  HttpJson::IntMap(*body, "version");
  HttpJson::TextMap(*body, "data");
  HttpJson::Int64(*body, "nowTime");
  return 0;
}
