#pragma once
// The downloaded table of per-game business endpoints that the SDK tools
// consult for test domains.

#include <string>
#include <vector>

namespace GameFramework {

enum class DType : int { RD = 1, TD = 2, RTD = 3 };

struct DomainConfig {
  std::string id;
  std::string GN;  // game name
  std::string BN;  // business name
  std::string D;
  std::string TD;  // test domain
  std::string RD;  // the domain returned for RTD
};

class DomainData {
 public:
  std::vector<DomainConfig> Datas;

  // The last row of that game and business wins; no match (or type RD) gives "".
  std::string GetValue(const std::string& gameName, DType type, const std::string& businessName) const;
  // Reads {"Datas":[{...}]}; throws on text that is not such a table.
  static DomainData Parse(const std::string& json);
};

}  // namespace GameFramework
