/*
 * Stands in for the game around the board in tests. The fake host answers the record's questions
 * from plain fields and stores or counts the notices it gets back, so a test sets fields first,
 * acts on the record and then reads them. The log capture takes over the board log's sink for as
 * long as it lives.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/board/core/BoardLog.h"
#include "game/board/core/BoardRecordHost.h"

namespace boardtest {

// A board record host whose answers a test sets directly.
struct FakeHost : Tolvane::BoardRecordHost {
  bool disabled = false;
  bool endlessTime = false;
  bool lipstick = false;
  bool resumed = false;
  int capacity = 4;
  int levelIndex = 5;
  bool quickPassOpen = false;
  bool quickPassRunning = false;
  int quickPassStarts = 0;
  // Stays -1 until the record reports a completed tube, so it can't be mistaken for tube 0.
  int lastComCup = -1;
  int filledCups = 0;
  std::vector<std::string> steps;

  bool IsRecordDisabled() const override { return disabled; }
  bool IsEndlessTimeMode() const override { return endlessTime; }
  bool IsLipstickModeActive() const override { return lipstick; }
  bool IsNormalResumed() const override { return resumed; }
  int LevelCapacity() const override { return capacity; }
  int CurLevelIndex() const override { return levelIndex; }
  bool IsOpenQuickPassLv() const override { return quickPassOpen; }
  bool StartQuickPass() const override { return quickPassRunning; }
  void SetStartQuickPass(bool on) override { quickPassRunning = on; }
  void OnQuickPassStarted() override { ++quickPassStarts; }
  void SetLastComCupItemIndex(int tube) override { lastComCup = tube; }
  void OnCupFilled(int) override { ++filledCups; }
  // Hands out the list itself, so steps a test sets or appends later are seen at the next call.
  const std::vector<std::string>* CupStepRecords() const override { return &steps; }
};

// Collects the board's log lines for one test.
struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    // The sink holds a pointer to this object, so the capture must stay where it was built.
    Tolvane::BoardLog::SetSink([this](Tolvane::BoardLog::Level, std::string_view text) {
      lines.emplace_back(text);
    });
  }
  // Detaches the sink, which would otherwise write into a destroyed list.
  ~LogCapture() { Tolvane::BoardLog::SetSink(nullptr); }
  bool Has(std::string_view text) const {
    for (const auto& line : lines)
      if (line == text) return true;
    return false;
  }
};

}  // namespace boardtest
