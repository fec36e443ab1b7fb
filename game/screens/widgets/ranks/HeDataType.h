#pragma once
// One row of data for the list widgets; the rank lists carry a row text in
// data_str ("rank;image;name;score").

#include <string>
#include <utility>

namespace Tolvane {

struct HeDataType {
  HeDataType() = default;
  HeDataType(int i, std::string s) : data_int(i), data_str(std::move(s)) {}
  explicit HeDataType(int i) : data_int(i) {}
  explicit HeDataType(std::string s) : data_str(std::move(s)) {}

  int data_int = 0;
  std::string data_str;
};

}  // namespace Tolvane
