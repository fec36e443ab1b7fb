#pragma once
// Base of the parsers of records kept in a stored list of strings; each
// derived parser decides the text form of its records.

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Tolvane {

template <class K, class V>
class StrDataParser {
 public:
  explicit StrDataParser(std::vector<std::string> data) : dataStr(std::move(data)) {}
  virtual ~StrDataParser() = default;
  virtual void ReadDataInfos() = 0;
  virtual void SaveDataInfos() = 0;

 protected:
  std::vector<std::string> dataStr;
  std::ostringstream stringBuilder;
  std::vector<V> dataList;
  std::map<K, V> dataDir;
};

}  // namespace Tolvane
