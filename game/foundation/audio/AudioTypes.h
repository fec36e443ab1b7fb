#pragma once
// Sound kinds and the audio table's row.

#include <string>

#include "game/foundation/config/ConfigJson.h"

namespace Tolvane {

enum class VoiceType { Music = 1, Sound = 2 };
enum class AudioMode { A2D = 1, A3D = 2 };
enum class AudioActionType { Once = 1, Loop = 2, Fade = 3, LoopFade = 4 };
enum class AudioCompositeType { Parallel = 1, Sequence = 2, Single = 3 };

// A row of "AudioConfig".
struct AudioData {
  int id = 0;
  int VoiceType = static_cast<int>(Tolvane::VoiceType::Sound);
  int Atype = 0;
  int Ptype = 0;
  int StartTime = 0;
  int EndTime = 0;
  float Vol = 0;
  std::string ResPath;

  static constexpr const char* TableName() { return "AudioConfig"; }
  // The clip's asset name: the last path segment up to its first ".".
  std::string AssetName() const;
  // Whether the sound is also handed to the platform sound engine.
  bool IsPlatformSound() const;
  // The row volume; 0 or less counts as 1.
  float Volume() const { return Vol > 0 ? Vol : 1.0f; }
};
void from_json(const nlohmann::json& j, AudioData& row);

}  // namespace Tolvane
