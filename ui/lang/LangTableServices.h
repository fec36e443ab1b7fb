#pragma once
// Where the language module reads its two tables: the configuration bundle
// of the resource road, installed on the start-up road.

#include <optional>
#include <string>

#include "framework/services/Seam.h"

namespace GameFramework {

class ILangTableServices {
 public:
  virtual ~ILangTableServices() = default;
  // Whether the tables can be read yet; while not, a lookup goes on without
  // them and the next one tries again.
  virtual bool TablesReady() = 0;
  // The text of a table by name; nullopt when it is missing.
  virtual std::optional<std::string> ReadTable(const std::string& table) = 0;
};

Seam<ILangTableServices>& LangTableServices();

}  // namespace GameFramework
