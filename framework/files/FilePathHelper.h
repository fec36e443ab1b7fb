#pragma once
// Names cut out of paths. std::nullopt stands for "null".

#include <optional>
#include <string>

namespace GameFramework::Tools {

class FilePathHelper {
 public:
  // Characters after the last dot of the last segment; a segment without a
  // dot gives the whole segment; a path without a separator gives nullopt.
  static std::optional<std::string> GetExName(const std::string& path);
  static std::optional<std::string> GetFileName(const std::string& path);
  static std::optional<std::string> GetTableName(const std::string& path);
  static std::optional<std::string> GetPackName(const std::string& path);
  // Text before the first dot; the path unchanged when there is none.
  static std::string RemoveExName(const std::string& path);
};

}  // namespace GameFramework::Tools
