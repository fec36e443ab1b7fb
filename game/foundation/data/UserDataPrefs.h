#pragma once
// The stored settings: a small key store kept as plain JSON in
// "LocalFile/UserData/UserData.txt". Writes change memory only; OnSave writes
// the file when its content changed since the last successful write.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace GameFramework {

struct UserVariable {
  std::string Key;
  std::optional<std::string> StrVar;  // null until written
  int IntVar = 0;
  float FloatVar = 0;

  static UserVariable BuildVariable(const std::string& key, const std::string& s);
  static UserVariable BuildVariable(const std::string& key, int i);
  static UserVariable BuildVariable(const std::string& key, float f);
  static UserVariable BuildVariable(const std::string& key, const std::string& s, int i, float f);
};

struct UserData {
  std::vector<UserVariable> UserDataList;
};

class UserDataPrefs {
 public:
  static constexpr const char* FileName = "UserData.txt";

  static void OnInit();
  static bool IsInit();
  // True when the file was there at start but gave no record (it is kept as
  // a copy before it is written over).
  static bool FileWasUnreadable();

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // True when the file holds the current content (written now or before).
  static bool OnSave();

  static std::string FilePath();
  // The record as written to the file.
  static std::string ToJsonText();
  // nullopt for a text that is not a UserData record. Unknown keys and slots
  // of the wrong kind go to problems, each naming its key; an entry with a
  // slot of the wrong kind is left out.
  static std::optional<UserData> ParseUserData(const std::string& text, std::vector<std::string>* problems = nullptr);
};

}  // namespace GameFramework
