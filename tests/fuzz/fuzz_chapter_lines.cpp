// deps: game_meta
// The online chapters' saved lines and configured texts must never crash: a
// collected-picture line read back writes the same line again, and the
// drawn-level and circulation lines always read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/meta/puzzles/online/ChapterLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Tolvane;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto c = ChapterLines::ReadCollected(text)) {
    auto again = ChapterLines::ReadCollected(ChapterLines::WriteCollected(*c));
    if (!again || again->year != c->year || again->month != c->month || again->day != c->day) __builtin_trap();
  }
  const std::vector<std::string> lines{text, text + "-" + text};
  (void)ChapterLines::WriteCirLines(ChapterLines::ReadCirLines(lines));
  (void)ChapterLines::WriteCirGroups(ChapterLines::ReadCirGroups(lines));
  (void)ChapterLines::ParseLevelWeight(text);
  (void)ChapterLines::ParseConfigDateTime(text, {});
  return 0;
}
