#pragma once
// Base of every configuration row. Rows are read-only once loaded; the key a
// row is indexed by is its UniqueID (an integer, or text for a few tables).

#include <string>
#include <variant>
#include <vector>

namespace GameFramework {

using ConfigKey = std::variant<int, std::string>;

std::string ConfigKeyText(const ConfigKey& key);

class BaseConfig {
 public:
  virtual ~BaseConfig() = default;
  virtual ConfigKey UniqueID() const = 0;

  // A list of integer arrays is written as [{"datas":[...]}, ...].
  struct ListArrayInt {
    std::vector<int> datas;
    bool operator==(const ListArrayInt&) const = default;
  };
  struct ListArrayString {
    std::vector<std::string> datas;
    bool operator==(const ListArrayString&) const = default;
  };
};

using ListArrayInt = BaseConfig::ListArrayInt;
using ListArrayString = BaseConfig::ListArrayString;

}  // namespace GameFramework
