#pragma once
// What a test that drives the game in its own process looks at and taps:
// a screen once it has loaded and shows, a tap on an object's centre, and
// the lines the test noted down.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/e2e/driver/Playthrough.h"
#include "ui/core/BaseUI.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace e2e {

// The open screen of that class, once its layout is in and it shows; else null.
inline std::shared_ptr<GameFramework::BaseUI> OpenScreen(const std::string& name) {
  auto* ui = Tolvane::UtilityHelper::UIModule();
  auto s = ui ? ui->GetUI(name) : nullptr;
  return s && s->IsLoadOver() && s->gameObject() && s->gameObject()->activeInHierarchy() ? s : nullptr;
}

// A tap on the object's centre; false when it is not on the screen.
inline bool TapOn(engine::GameObject* go) {
  engine::Vector2 at;
  if (!Centre(go, at)) return false;
  engine::Input::Synthetic().Tap(at.x, at.y);
  return true;
}

inline std::vector<std::string> FileLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

}  // namespace e2e
