/*
 * Fills an audio row from JSON leniently: a key that is missing, null or of the wrong kind leaves
 * the field as it was, while a row that is not an object throws. The path helpers work on ResPath
 * alone.
 */
#include "game/foundation/audio/AudioTypes.h"
#include "framework/text/TextHelpers.h"

#include <algorithm>
#include <cctype>

namespace Tolvane {

namespace {
using GameFramework::Text::Lower;
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) out = it->get<std::string>();
  } else {
    // is_number accepts integers and floats alike, so 1.9 read into an int field becomes 1.
    if (it->is_number()) out = it->get<T>();
  }
}
}  // namespace

std::string AudioData::AssetName() const {
  auto slash = ResPath.find_last_of('/');
  std::string last = slash == std::string::npos ? ResPath : ResPath.substr(slash + 1);
  return last.substr(0, last.find('.'));
}

// Ignores case and matches the folder anywhere in the path.
bool AudioData::IsPlatformSound() const { return Lower(ResPath).find("audio/once") != std::string::npos; }

void from_json(const nlohmann::json& j, AudioData& row) {
  if (!j.is_object()) throw GameFramework::ConfigFormatError("row is not an object");
  Read(j, "id", row.id);
  Read(j, "VoiceType", row.VoiceType);
  Read(j, "Atype", row.Atype);
  Read(j, "Ptype", row.Ptype);
  Read(j, "StartTime", row.StartTime);
  Read(j, "EndTime", row.EndTime);
  Read(j, "Vol", row.Vol);
  Read(j, "ResPath", row.ResPath);
}

}  // namespace Tolvane
