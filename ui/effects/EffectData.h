#pragma once
// A row of the effect table "EffectConfig": which template an effect id
// plays, of which kind, and for how long.

#include <string>

#include "game/foundation/config/ConfigJson.h"

namespace GameFramework {

enum class EffectType { Normal = 0, Fly = 1, Line = 2, Scene = 3 };

struct EffectData : public BaseConfig {
  int id = 0;
  int type = 0;
  std::string res;
  double duration = 0;  // seconds of game time; 0 or less: until closed

  using KeyType = int;
  static constexpr const char* TableName() { return "EffectConfig"; }
  KeyType Key() const { return id; }
  ConfigKey UniqueID() const override { return id; }
  friend void from_json(const nlohmann::json& j, EffectData& row) {
    if (!j.is_object()) throw ConfigFormatError("row is not an object");
    ConfigJson::Read(j, "id", row.id);
    ConfigJson::Read(j, "type", row.type);
    ConfigJson::Read(j, "res", row.res);
    ConfigJson::Read(j, "duration", row.duration);
  }
};

}  // namespace GameFramework
