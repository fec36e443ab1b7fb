#pragma once
// The text of a text asset of the package, read at once and let go of: the
// tables the configuration, language and level readers take from it.

#include <optional>
#include <string>

namespace GameFramework {

// None when the package pipeline is not ready or holds no text at the location.
std::optional<std::string> ReadPackageText(const std::string& location);
// Where the package keeps a table of the configuration bundle: "data/config/<table>.json".
std::string PackageConfigTable(const std::string& table);

}  // namespace GameFramework
