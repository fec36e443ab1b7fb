#pragma once
// Numbers in the dated modes' setting texts and saved strings.

#include <optional>
#include <string>

namespace Tolvane::DatedText {

// A whole decimal number with an optional sign, nothing else; nullopt otherwise.
std::optional<int> ToInt(const std::string& s);

}  // namespace Tolvane::DatedText
