#pragma once
// Log lines carry login tokens and keys; anything the overlay hands out of
// the process (the saved log file, the clipboard) has their values masked.

#include <string>

namespace GameFramework {

// The text with the value after every secret-looking key ("token",
// "password", "secret", "authorization", "api_key", ...) replaced by "***":
// JSON fields, headers, "key=value" pairs and "key:value" texts alike.
std::string MaskSecrets(const std::string& text);

}  // namespace GameFramework
