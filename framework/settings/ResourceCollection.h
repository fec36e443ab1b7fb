#pragma once
// The build's data asset "ResourceCollection": the domain group the build was
// made for and the templates of three SDK dialogs (by template name).

#include <optional>
#include <string>

namespace GameFramework {

enum class DomainGroup { None = 0, A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8 };

class ResourceCollection {
 public:
  DomainGroup domainGroup = DomainGroup::A;
  std::string Evaluate;
  std::string LoginoutUIV;
  std::string LoginoutUIH;

  // Compares the build's group with the one the platform reports; a mismatch
  // writes an error line and shows a toast. Start-up goes on either way.
  void CheckDomainGroup() const;
  // The built-in asset "ResourceCollection"; nullopt when the build has none,
  // or, with an error line, when it cannot be read.
  static std::optional<ResourceCollection> Load();
  static std::string GroupName(DomainGroup g);
};

}  // namespace GameFramework
