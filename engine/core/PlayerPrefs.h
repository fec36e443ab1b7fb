#pragma once
// Stored preferences: string, integer and float values by key, kept in
// "PlayerPrefs.json" in the persistent data folder. Loaded on first use,
// written by Save() and when the application quits.

#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the file now (atomically); false when it could not be written.
  static bool Save();

  // The file in use.
  static std::string FilePath();
  // Forgets what is in memory (the next use reads the file again).
  static void Reset();
};

}  // namespace engine
