#pragma once
// A feature the game does not carry yet answers a tap with the short
// "Coming soon" tip, never with nothing.

#include <string>

namespace Tolvane {

struct ComingSoonTip {
  // Logs which feature was asked for and floats the tip.
  static void Show(const std::string& feature);
};

}  // namespace Tolvane
