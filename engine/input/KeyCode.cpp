/*
 * Converts key codes to script names and names back to codes. Both directions compute letters,
 * digits and F1 to F12 from the enum's values and look the other keys up in kNames, so a key added
 * there can be both written and read.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {
const std::pair<KeyCode, const char*> kNames[] = {
    {KeyCode::Backspace, "backspace"}, {KeyCode::Tab, "tab"},           {KeyCode::Return, "return"},
    {KeyCode::Escape, "escape"},       {KeyCode::Space, "space"},       {KeyCode::Delete, "delete"},
    {KeyCode::UpArrow, "up"},          {KeyCode::DownArrow, "down"},    {KeyCode::RightArrow, "right"},
    {KeyCode::LeftArrow, "left"},      {KeyCode::Insert, "insert"},     {KeyCode::Home, "home"},
    {KeyCode::End, "end"},             {KeyCode::PageUp, "page up"},    {KeyCode::PageDown, "page down"},
    {KeyCode::RightShift, "right shift"}, {KeyCode::LeftShift, "left shift"},
    {KeyCode::RightControl, "right ctrl"}, {KeyCode::LeftControl, "left ctrl"},
    {KeyCode::RightAlt, "right alt"},  {KeyCode::LeftAlt, "left alt"},  {KeyCode::Mouse0, "mouse 0"},
    {KeyCode::Mouse1, "mouse 1"},      {KeyCode::Mouse2, "mouse 2"},
};
}  // namespace

// Relies on letter and digit codes being their lower-case character values and on F1 to F12 being
// consecutive; renumbering the enum would break both directions.
std::string KeyName(KeyCode key) {
  int k = static_cast<int>(key);
  if (k >= 'a' && k <= 'z') return std::string(1, static_cast<char>(k));
  if (k >= '0' && k <= '9') return std::string(1, static_cast<char>(k));
  if (k >= static_cast<int>(KeyCode::F1) && k <= static_cast<int>(KeyCode::F12))
    return "f" + std::to_string(k - static_cast<int>(KeyCode::F1) + 1);
  for (auto& [code, name] : kNames)
    if (code == key) return name;
  return "none";
}

std::optional<KeyCode> KeyFromName(std::string_view raw) {
  std::string name(raw);
  // The lambda takes an unsigned char because tolower is undefined for negative values, which a
  // plain char above 127 can be.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  // Scripts may spell multi-word names with '_' ("page_up").
  std::replace(name.begin(), name.end(), '_', ' ');
  if (name.size() == 1) {
    char c = name[0];
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<KeyCode>(c);
  }
  // A lone "f" was already returned as the letter key. Here "f12" gives n = 12 and F1 + 11, while
  // "f0" and "f13" are refused. A two- or three-character name starting with 'f' never reaches
  // kNames.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    for (size_t i = 1; i < name.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
      n = n * 10 + (name[i] - '0');
    }
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    return std::nullopt;
  }
  // Aliases are accepted on reading only; KeyName writes "return" and "escape".
  if (name == "enter") return KeyCode::Return;
  if (name == "esc") return KeyCode::Escape;
  for (auto& [code, n] : kNames)
    if (name == n) return code;
  return std::nullopt;
}

}  // namespace engine
