#pragma once
// The lenient scanner of the framework JSON: no escapes in strings, optional
// quotes around names, anything odd between tokens skipped.

#include <memory>
#include <string>

#include "framework/json/JsonData.h"

namespace GameFramework::Tools {

class JsonHelper {
 public:
  // The tree of an object or array text; nullptr for any other top level.
  // Throws JsonReadError when the scan fails.
  std::unique_ptr<JsonData> GetJsonData(const std::string& text);

 private:
  void NextChar();
  void NextToken();
  void Next(bool skipSpaces);
  bool TokenIs(char c) const { return hasToken_ && token_ == c; }
  std::unique_ptr<JsonData> ParseObject();
  std::unique_ptr<JsonData> ParseArray();
  std::unique_ptr<JsonData> ParseValue();
  std::unique_ptr<JsonData> ParseScalar();
  std::string ReadKey();
  std::string ReadWord();
  std::string ReadString();
  void StepBack() {
    if (pos_ > 0) --pos_;
  }

  const std::string* text_ = nullptr;
  size_t pos_ = 0;
  size_t len_ = 0;
  char token_ = 0;
  bool hasToken_ = false;
  int depth_ = 0;
};

struct JsonReadError {
  const char* what;
};

}  // namespace GameFramework::Tools
