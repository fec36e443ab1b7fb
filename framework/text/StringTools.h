#pragma once
// Small text operations, mostly over patterns. std::nullopt stands for "null".

#include <optional>
#include <string>
#include <vector>

namespace GameFramework::Tools {

class StringTools {
 public:
  using OptText = std::optional<std::string>;
  static StringTools& Instance();

  static OptText GetFirstMatch(const std::string& text, const std::string& pattern);
  static std::optional<std::vector<std::string>> GetAllMatchs(const std::string& text, const std::string& pattern);
  static std::optional<std::vector<std::string>> GetAllMatchs2(const std::string& text, const std::string& pattern) {
    return GetAllMatchs(text, pattern);
  }
  static OptText Replace(const std::string& text, const std::string& pattern, const std::string& replacement);
  static std::optional<std::vector<std::string>> Split(const std::string& text, const std::string& pattern);
  static std::optional<std::vector<std::string>> Split2(const std::string& text, const std::string& pattern) {
    return Split(text, pattern);
  }
  static std::optional<std::vector<std::string>> SplitStr(const std::string& text, char separator);

  static OptText GetExName(const std::string& text);
  static std::string RemoveExName(const std::string& text);
  static std::string ChangePathFormat(const std::string& path);
  // Every CR LF pair, CR and LF removed.
  static std::string RemoveReturn(const std::string& text);

  static bool IsNumber(const std::string& text);
  // Dotted version comparison; a part that is not a number throws.
  static bool isNeedUpdata(const std::string& newVersion, const std::string& currentVersion);
  static std::string Format(const std::string& text, const std::vector<std::string>& args);
  static std::string SubstringIndexOf(const std::string& text, char c, int n);
  static int String2Unicode(const std::string& text);
  static std::vector<int> String2Unicodes(const std::string& text);
};

// Integer text as the platform reads it: blanks around, optional sign, digits.
// Throws std::invalid_argument / std::out_of_range.
int32_t ParseInt32(const std::string& text);
int64_t ParseInt64(const std::string& text);

}  // namespace GameFramework::Tools
