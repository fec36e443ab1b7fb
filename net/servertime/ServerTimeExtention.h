#pragma once
// Conversions on dates (UTC seconds) to the server clock's two scales.

#include <cstdint>

#include "net/servertime/ServerTimeTools.h"

namespace CommonGameModule {

struct ServerTimeExtention {
  // Local wall-clock seconds of the date.
  static std::int64_t ToTimestampLong_Local(std::int64_t date) {
    return ServerTimeTools::ConvertDateTimeToLong_Local(date);
  }
  // UTC seconds of the date.
  static std::int64_t ToTimestampLong_UTC(std::int64_t date) { return ServerTimeTools::ConvertDateTimeToLong_UTC(date); }
};

}  // namespace CommonGameModule
