#pragma once
// The project settings read from "ProjectSetting.json":
// {"langLibrary": <int>, "defaultLang": <int>}.

#include <nlohmann/json.hpp>

namespace GameFramework {

class ProjectSetting {
 public:
  int langLibrary = 0;  // a language-library bit set
  int defaultLang = 0;  // a language type
  // Validated copies, filled by VerifyLangValue.
  int DefaultLang = 0;
  int LangLibrary = 0;

  bool VerifyLangValue();
};

void from_json(const nlohmann::json& j, ProjectSetting& p);

}  // namespace GameFramework
