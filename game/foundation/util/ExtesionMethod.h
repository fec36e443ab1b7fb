#pragma once
// Number and time texts built without general formatting, the sign
// characters of the game's stored strings, bottom access on stacks, and the
// report names of activities.

#include <any>
#include <stack>
#include <string>
#include <vector>

#include "game/foundation/data/LegacyRecords.h"

namespace engine {
class Transform;
class RectTransform;
}  // namespace engine

namespace Tolvane {

enum class SignT {
  AddSign = 0,
  DownLineSign = 1,
  SemicolonSifg = 2,
  SlashSign = 3,
  colonSign = 4,
  nativSign = 5,
  specialSign = 6,
  multiSign = 7,
  dotSign = 8,
  ratioSign = 9
};

enum class ActivityLevelType {
  None = 0,
  GiftLevel,
  RaceLevel,
  TreasureBoxLevel,
  NTreasureBoxLevel,
  NewYearActivity,
  ValentineActivity,
  ArchiActivity,
  ChampionshipLevel,
  SpecialGift,
  DeadReplay,
  H5GameGuidance,
  EnterH5GameByGuide,
  EnterH5Game,
  OnlineTimeActivity
};

class ExtesionMethod {
 public:
  static char signEnumToChar(SignT sign);
  static std::string signEnumToStr(SignT sign);

  static std::string IntToString(int value, bool twoDigits);
  static std::string GetMinSecStr(int seconds, bool withUnits);
  static std::string GetMinSecStr_H(int seconds, bool withUnits);
  // The shared split record (overwritten by the next call).
  static DataChangeInfo& GetTimeCountInfo(int seconds);
  static std::string GetTimeCountLangStr(int seconds);

  static std::string GetAddSignStr(int value);
  static std::string GetAddSignStr(const std::string& text);
  static std::string GetMulSignCoinStr(int value);

  static std::any ToObject(bool flag);
  // True exactly for an argument holding true.
  static bool ObjectToBool(const std::any& value);

  // With the flag the operation acts on the bottom element; the others keep
  // their order. Pop and Peek of an empty stack give 0.
  static int Pop(std::stack<int>& stack, bool fromBottom);
  static int Peek(std::stack<int>& stack, bool fromBottom);
  static void Push(std::stack<int>& stack, int value, bool atBottom);

  static std::vector<int> Str_ToList(const std::string& text, char separator);
  // Rotates the first (size - keepTail) entries left by shift; nothing when
  // nothing is left to rotate or keepTail is outside 0..size.
  static void AdjuestStrSort(std::vector<std::string>& items, int shift, int keepTail);

  static std::string ActivityTypeToStr(ActivityLevelType type);

  // Multiplies by 10 until whole; power counts the steps.
  static int FloatToInt(float value, int& power);
  // Multiplies by 10 while below 1; the whole part of the result.
  static int FloatToInt_Ratio(float value, int& power);

  // Under the parent at local position zero, no rotation, scale one.
  static void ObjectInitSetV(engine::Transform* obj, engine::Transform* parent);
  // Copies a UI rectangle's layout: optionally the parent, then anchors,
  // pivot, world position and rotation, and local scale.
  static void Clone(engine::RectTransform* target, const engine::RectTransform* source, bool reparent);

 private:
  static bool UseChineseUnits();
};

}  // namespace Tolvane
