#pragma once
// Rows of the text table "LanguageConfig" and the image table
// "MLanguageImageConfig": a key and one column per language. Read from the
// configuration table text {"Datas": [row, ...]}.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/lang/ELangType.h"

namespace GameFramework {

struct LangData {
  std::string id;
  std::array<std::string, kLangCount> columns;
};

struct ImageData {
  std::string id;
  std::array<std::vector<std::string>, kLangCount> columns;
};

// Rows in table order; a text that is not such a table gives no rows and an
// error line. Rows that are not objects, or have no text id, are skipped.
std::vector<LangData> ParseLangRows(std::string_view text);
std::vector<ImageData> ParseImageRows(std::string_view text);

// For a worker: the rows of a well-formed text table, with nothing logged;
// nullopt for a text that is not one (its own read logs it).
std::optional<std::vector<LangData>> ParseLangRowsQuietly(std::string_view text);
// Rows parsed ahead while the program starts: the next ParseLangRows of
// exactly this text takes them (once) instead of parsing it again.
void KeepLangRowsAhead(std::string text, std::vector<LangData> rows);

}  // namespace GameFramework
