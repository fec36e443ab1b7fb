#pragma once
// Files the engine layer keeps (the preferences, the desktop's first-run
// date) are replaced whole: written beside, flushed to disk, then renamed
// over, so a kill or a power cut leaves the old file or the new one. Once the
// framework is up its file helper takes the writing over, so that one writer
// orders every save of the game.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class StoredFile {
 public:
  using Writer = std::function<bool(const std::string& path, std::string_view bytes)>;

  // An empty writer goes back to the engine's own.
  static void SetWriter(Writer writer);
  // False, with a log line, when the file could not be replaced.
  static bool Replace(const std::string& path, std::string_view bytes);
};

}  // namespace engine
