/*
 * Pairs each interstitial parameter with a reader that fetches and parses it and a record that
 * outlives the reader. The reader's constructor obtains the text, ReadConfig fills the record, and
 * OnLineConfigFactory moves the record out to its consumer. The consumer then refreshes the
 * schedule and asks the record whether to show.
 */
#pragma once
// The three in-level interstitial parameters: the tube-count pop-up, the
// pour-count interstitial and the endless-play pop-up.

#include "game/ads/online/OnLineConfigBase.h"

namespace Tolvane {

class QyxGamingInsertControlData : public OnLineConfigDataBase {
 public:
  int needInlvComCupNum = 0;
  int startShowInsert = 0;
  // Unset until a row parses; an empty stack instead means that every step has been passed.
  std::optional<GapStack> showInsertGaps;
  int startShowInsertGap3 = 0;
  int startShowInsertGap2 = 0;
  int showInsertGap = 0;

  bool IsCanShowInsert() const;
  void UpdateShowInsertADGap();
};

class QyxGamingInsertControl : public OnLineConfigBase {
 public:
  using Data = QyxGamingInsertControlData;
  QyxGamingInsertControl();
  // Test tools: the value text given, no fetch.
  explicit QyxGamingInsertControl(const std::string& value);
  OnLineConfigDataBase* ReadConfig() override;
  // ReadConfig returns a borrowed pointer to this record; the reader keeps ownership until the
  // factory moves it out.
  std::unique_ptr<Data> configData;
};

class QyxTimingInsertControlData : public OnLineConfigDataBase {
 public:
  int curMinStep = 0;
  // Not a field of the row: UpdateShowInsertADGap derives it from the schedule and step03.
  int needInlvStepNum = 0;
  int startShowInsert = 0;
  std::optional<GapStack> showInsertGaps;
  int startShowInsertGap3 = 0;
  int startShowInsertGap2 = 0;
  int step01 = 0, step02 = 0, step03 = 0;

  bool IsCanShowInsert() const;
  void UpdateShowInsertADGap();
};

class QyxTimingInsertControl : public OnLineConfigBase {
 public:
  using Data = QyxTimingInsertControlData;
  QyxTimingInsertControl();
  OnLineConfigDataBase* ReadConfig() override;
  std::unique_ptr<Data> configData;
};

class QyxEndlessInsertControlData : public OnLineConfigDataBase {
 public:
  int firstInsertCon = 0;
  int perInsertCon = 0;
  bool isCanShowInsert() const;
};

class QyxEndlessInsertControl : public OnLineConfigBase {
 public:
  using Data = QyxEndlessInsertControlData;
  QyxEndlessInsertControl();
  OnLineConfigDataBase* ReadConfig() override;
  std::unique_ptr<Data> configData;
};

}  // namespace Tolvane
