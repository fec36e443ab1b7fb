/*
 * Decides whether a name can serve as a single path segment; IsSafe judges silently, and Check
 * adds the log line.
 */
#include "framework/files/SafeName.h"

#include "framework/logging/UtilLog.h"

namespace GameFramework {

bool SafeName::IsSafe(const std::string& name) {
  // "." alone would name the folder itself, ".." the one above.
  if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
  // Plain ASCII ranges keep the result independent of the locale; slashes, spaces and UTF-8
  // multibyte characters are refused.
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
              c == '-';
    if (!ok) return false;
  }
  return true;
}

bool SafeName::Check(const std::string& name, const char* what) {
  if (IsSafe(name)) return true;
  UtilLog::Error(std::string("Refused ") + what + " '" + name + "': only [A-Za-z0-9_.-] without \"..\" may form a path");
  return false;
}

}  // namespace GameFramework
