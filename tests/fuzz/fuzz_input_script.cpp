// deps: engine
// Input scripts come from files given on the command line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Debug::SetConsoleEnabled(false), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  auto events = engine::InputScript::Parse(text);
  // What is written must read back to the same events.
  auto again = engine::InputScript::Parse(engine::InputScript::Format(events));
  if (again.size() != events.size()) __builtin_trap();
  for (std::size_t i = 0; i < events.size(); ++i)
    if (engine::InputScript::FormatLine(again[i]) != engine::InputScript::FormatLine(events[i])) __builtin_trap();
  return 0;
}
