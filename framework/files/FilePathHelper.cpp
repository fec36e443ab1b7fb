#include "framework/files/FilePathHelper.h"

#include "framework/text/StringTools.h"

namespace GameFramework::Tools {
namespace {

// One alternative of the extension pattern: at position i, a run of
// characters other than sep and '.' up to the end, preceded by sep, at least
// one non-sep character and then any one character (a look-behind of any
// length, which the regex library cannot express).
bool ExtensionAt(const std::string& s, size_t i, char sep) {
  if (i >= s.size()) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] == sep || s[k] == '.') return false;
  if (i < 3) return false;
  // text[i-1] is the "any" character; before it one or more non-sep
  // characters, then sep.
  size_t k = i - 2;
  if (s[k] == sep) return false;
  while (true) {
    if (s[k] == sep) return true;
    if (k == 0) return false;
    --k;
  }
}

}  // namespace

std::optional<std::string> FilePathHelper::GetExName(const std::string& path) {
  for (size_t i = 0; i < path.size(); ++i) {
    if (ExtensionAt(path, i, '\\') || ExtensionAt(path, i, '/')) return path.substr(i);
  }
  return std::nullopt;
}

std::optional<std::string> FilePathHelper::GetFileName(const std::string& path) {
  return StringTools::GetFirstMatch(path, "(?<=\\\\)[^\\\\]+$|(?<=/)[^/]+$");
}

std::optional<std::string> FilePathHelper::GetTableName(const std::string& path) {
  return StringTools::GetFirstMatch(path, "(?<=\\\\)[^\\\\\\.]+(?=\\.)");
}

std::optional<std::string> FilePathHelper::GetPackName(const std::string& path) {
  return StringTools::GetFirstMatch(path, "(?<=\\\\)[^\\\\\\.]+$");
}

std::string FilePathHelper::RemoveExName(const std::string& path) {
  auto m = StringTools::GetFirstMatch(path, "[^\\.]+(?=\\.)");
  return m ? *m : path;
}

}  // namespace GameFramework::Tools
