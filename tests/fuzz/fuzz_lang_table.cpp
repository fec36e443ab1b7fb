// deps: ui
// The language table readers and the numbered-placeholder format must never
// crash or throw on any text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/lang/LangModule.h"
#include "ui/lang/LangTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& row : GameFramework::ParseLangRows(text))
    (void)GameFramework::FormatNumbered(GameFramework::ReplaceLineBreaks(row.columns[2]), {1, std::string("x")});
  (void)GameFramework::ParseImageRows(text);
  (void)GameFramework::FormatNumbered(std::string(text), {});
  return 0;
}
