#pragma once
// Names from outside (game name, login user id) that become part of a path:
// only [A-Za-z0-9_.-]+ and never "..".

#include <string>

namespace GameFramework {

class SafeName {
 public:
  static bool IsSafe(const std::string& name);
  // True when safe; otherwise logs an error line naming what was refused.
  static bool Check(const std::string& name, const char* what);
};

}  // namespace GameFramework
