#pragma once
// Start-up of the phone stand-ins for a desktop run: the desktop Java layer
// from the content folder becomes the bridge in use and sends its start
// messages; asset packs are looked for below the given folder.

#include <string>

#include "platform/DesktopJavaLayer.h"

namespace platform {

class DesktopPlatform {
 public:
  // When set, the layer is wrapped in a recording bridge that appends each
  // call (class.method signature [args]) to the named file.
  static constexpr const char* kRecordVariable = "TOLVANE_JAVA_RECORD";
  // When set, names a file whose "answers" are laid over the settings file's
  // (./play.sh --online points the domains at the loopback server so).
  static constexpr const char* kAnswersVariable = "TOLVANE_JAVA_ANSWERS";

  // contentRoot holds platform/desktop-java.json; an empty assetPackRoot
  // leaves the asset packs as they are.
  static DesktopJavaLayer& Start(const std::string& contentRoot, const std::string& assetPackRoot = {});
};

}  // namespace platform
