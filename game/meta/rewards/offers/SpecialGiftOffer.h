#pragma once
// The special gift: a timed offer of a coin pack and a video pack, started
// every so many levels (with a least time between offers) or once after
// repeated failures on the newest level. The record and its rules, free of
// screens and timers so the owner drives them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/foundation/config/FeatureTables.h"

namespace Tolvane {

struct SpecialGiftUIData {
  int curTimeCount = 0;            // seconds left, never below 0
  std::int64_t lastTimeSpan = 0;   // ms stamp of the last pause
  std::int64_t startTimeSpan = 0;  // ms stamp of the last start; 0 = never
  int rePlayTime = 0;
  SpecialGiftConfig specialGiftConfig_coin;
  SpecialGiftConfig specialGiftConfig_Ad;
  int startLevel = 0;
  int startLimitLevel = 0;
  bool isStart = false;
  bool isSellOut1 = false;
  bool isSellOut2 = false;
  bool isActiveLevel = false;

  static std::optional<SpecialGiftUIData> FromJson(const std::string& text);
  std::string ToJson() const;
};

struct SpecialGiftSettings {
  int startLevel = 0, intervalLevel = 0, replayTime = 0, limitTime = 0, intervalTime = 0;
};

using SpecialGiftList = std::map<int, const SpecialGiftConfig*>;

// A pack row a save can hold: 1 to 3 boosters of two ints each, a price not below 0.
bool SpecialGiftRowUsable(const SpecialGiftConfig& row);
// A uniform row of the list; an empty row when the list is empty.
SpecialGiftConfig RandomSpecialGiftRow(const SpecialGiftList& list);
// A new record: the levels at the start level; its packs are drawn when first needed.
SpecialGiftUIData NewSpecialGiftRecord(const SpecialGiftSettings& s);
// Draws a pack not drawn yet, and replaces an unusable stored one (with a log
// line) by a random row of its list; a drawn pack stays for every later offer.
void CheckSpecialGiftPacks(SpecialGiftUIData& d, const SpecialGiftList& coin, const SpecialGiftList& ad);

class SpecialGiftOffer {
 public:
  SpecialGiftOffer(SpecialGiftUIData& d, SpecialGiftSettings s) : d_(d), s_(s) {}
  // Takes the time since the last pause off; false when the offer ended meanwhile.
  bool CatchUp(std::int64_t now);
  // Whether an offer starts now (the caller queues its pop-up and timer).
  bool CheckActivity(std::int64_t now, int level, bool popQueueEmpty);
  // One second; false when the offer has just run out.
  bool Tick();
  // Both packs taken ends the offer.
  bool SellOut(bool coinPack);

 private:
  void Start(std::int64_t now);
  SpecialGiftUIData& d_;
  SpecialGiftSettings s_;
};

}  // namespace Tolvane
