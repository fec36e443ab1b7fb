#include "game/foundation/util/LangSource.h"

#include "framework/services/UiServices.h"
#include "framework/services/TestResets.h"

namespace Tolvane {

LangSource& LangSource::Instance() {
  static LangSource s;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("LangSource", [] { LangSource::ResetForTests(); });
  return s;
}

void LangSource::ResetForTests() { Instance() = LangSource{}; }

std::string LangSource::Get(const std::string& key) {
  auto& s = Instance();
  return s.get ? s.get(key) : GameFramework::UiServices()->LangText(key);
}

GameFramework::ELangType LangSource::CurrentLang() {
  auto& s = Instance();
  return s.currentLang ? s.currentLang() : GameFramework::GlobalData::appDefaultLangType;
}

}  // namespace Tolvane
