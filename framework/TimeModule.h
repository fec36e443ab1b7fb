/*
 * Hands out one integer id per timer and keeps each timer's callbacks and progress in maps keyed
 * by that id, so a caller only has to hold the id to pause, query or remove it. Update brings in
 * two frame times, and the loop and engine steps tell them apart through each record's
 * useTimeScale flag. Wall-clock timers are instead stepped against a millisecond time passed in as
 * t. Loop and engine timers also have pending and removal lists beside their maps, so a timer's
 * state can sit in more than one container at once.
 */
#pragma once
// The framework's clock and timer service (priority 60). Four families share
// one id counter: wall-clock count-downs, deadlines and tickers that follow the
// local clock; loop timers and engine-time timers driven by frame time; and
// clock queries. All timestamps count from 1970-01-01 08:00:00 local.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/GameFrameModule.h"
#include "framework/LocalClock.h"
#include "framework/ModulePriority.h"
#include "framework/MsgDispatcher.h"

namespace GameFramework {

class TimeModule : public GameFrameModule {
 public:
  using CompleteHandler = std::function<void(int id)>;
  using EveryHandle = std::function<void(int id, int time)>;

  TimeModule();
  ~TimeModule() override;

  int Priority() const override { return ModulePriority::TimeModule; }
  void Init(const ArgList& args) override;
  void Start() override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // --- wall-clock timers: the new id, or -1 when the required callback is missing ---
  int SetCountDown(int seconds, CompleteHandler complete, EveryHandle every = nullptr);
  // The int caps one count-down at 2147483647 ms, a little under 25 days.
  int SetCountDownByMillisecond(int milliseconds, CompleteHandler complete, EveryHandle every = nullptr);
  int SetDeadLine(int seconds, CompleteHandler complete, EveryHandle every = nullptr);
  // A double, because present-day milliseconds since the epoch (about 1.7e12) do not fit in an
  // int.
  int SetDeadLineMs(double milliseconds, CompleteHandler complete, EveryHandle every = nullptr);
  // Throws std::invalid_argument when the text is not a number.
  int SetDeadLineStr(const std::string& seconds, CompleteHandler complete, EveryHandle every = nullptr);
  // Here the ticking callback is the required one, so it comes first and has no default, unlike in
  // the count-down and deadline calls.
  int SetEverySecond(EveryHandle every, int interval);
  int SetEveryMilliSecond(EveryHandle every, int interval);
  int SetEveryMinute(EveryHandle every, int interval);
  void RemoveTime(int id);

  // --- loop timers ---
  int AddLoopTimer(int stepTime, bool useGamePause, std::function<void(int)> step, bool autoPlay, bool useTimeScale);
  int AddLoopTimer(int stepTime, std::function<void(int)> step, bool autoPlay, bool useTimeScale);
  // Mind the order of the flags: this form takes useTimeScale before autoPlay, while the int forms
  // take autoPlay first. Both are bool, so swapped arguments compile without a warning.
  int AddLoopTimer(float stepTime, bool useGamePause, bool useTimeScale, bool autoPlay, std::function<void(float)> step);
  void RemoveLoopTimer(int id, std::function<void(int)> onRemoved = nullptr);
  void PauseLoopTimer(int id, std::function<void(int)> onPaused = nullptr);
  void PlayLoopTimer(int id);
  void ResetLoopTimer(int id, bool resetTotal);
  int GetLoopTimerValue(int id);

  // --- engine-time timers ---
  int AddEngineTimer(float duration, bool useTimeScale, std::function<void()> complete,
                     std::function<void(float)> tick = nullptr, std::function<void()> everySecond = nullptr);
  int AddEngineEverySecondTimer(bool useTimeScale, std::function<void()> callback);
  int AddEngineEveryMinuteTimer(bool useTimeScale, std::function<void()> callback);
  void RemoveEngineTimer(int id);

  // --- clock ---
  double GetNowTime();
  std::int64_t GetNowTimeLong();
  int GetNowTimeInt();
  // realTime_ is scaled by 1000, so a stored 2.5 is reported as 2500.
  double RealtimeSinceStartup() const { return realTime_ * 1000.0; }
  static int GetToDayZeroTime();
  static int GetNextDayTwoTime();
  static void SetStartTime(int year, int month, int day);
  void SetServerTime(double serverSeconds);

  // The class-wide epoch: 1970-01-01 08:00:00 local.
  static LocalDateTime Epoch();
  static bool IsRunning();
  // Class-wide state back to its first values (tests).
  static void ResetStatics();

  // Sizes, for tests and tools.
  int LoopTimerCount() const { return static_cast<int>(loops_.size()); }
  // Sums the three live maps only; timers still in the pending lists are not counted, just as
  // LoopTimerCount leaves out pendingLoops_.
  int EngineTimerCount() const { return static_cast<int>(engineMain_.size() + engineSecond_.size() + engineMinute_.size()); }
  // Looks in deadlines_ alone, not in completes_ or the ticker maps.
  bool HasCountDown(int id) const { return deadlines_.count(id) > 0; }

 private:
  struct TickerData {
    EveryHandle handle;
    int maxTime = 1;
    float curTime = 0;
  };
  // One record serves int and float loop timers, so both kinds fit in the single loops_ map;
  // floatStep says which kind it is.
  struct LoopTimerData {
    int id = 0;
    int LoopSteepTime = 0;
    float LoopSteepTimeFloat = 0;
    bool floatStep = false;
    bool UseGamePause = false;
    bool UseTimeScale = false;
    std::function<void(int)> intStep;
    std::function<void(float)> floatStepCb;
    float current = 0;
    bool paused = false;
    float TotalTime = 0;
  };
  // Repeating and one-shot engine timers share this record, with repeat telling them apart.
  struct EngineTimerData {
    int id = 0;
    float duration = 0;
    float current = 0;
    bool useTimeScale = false;
    bool repeat = false;
    bool isComplete = false;
    std::function<void()> complete;
    std::function<void(float)> tick;
  };
  using TickerMap = std::map<int, std::shared_ptr<TickerData>>;
  using EngineMap = std::map<int, std::shared_ptr<EngineTimerData>>;
  using EngineList = std::vector<std::shared_ptr<EngineTimerData>>;

  // Increments before returning, so the first id is 1 and ids do not meet the -1 used for a
  // refused timer.
  int NextId() { return ++nextId_; }
  // Every-second and every-minute engine timers join their pending list.
  int AddRepeatingEngineTimer(EngineList& pending, float seconds, bool useTimeScale, std::function<void()> callback);
  double Clock();  // the module clock now, in milliseconds
  int AddDeadline(double deadlineMs, CompleteHandler complete, EveryHandle every, TickerMap& tickers);
  int AddFreeTicker(EveryHandle every, int interval, TickerMap& tickers);
  void StepCompletions(double t);
  // last is a reference, so each ticker family keeps its own last-tick time between passes, and
  // unitMs gives the length of its unit in milliseconds.
  void StepTickers(TickerMap& tickers, double t, double& last, double unitMs);
  void StepLoops(float elapseSeconds, float realElapseSeconds);
  // Takes no frame times, unlike StepLoops; the times go to Advance, which adds to a single
  // record.
  void StepEngine();
  // Drops every timer and restarts the ids and tick clocks.
  void ClearTimers();
  static void Advance(EngineTimerData& r, float scaled, float unscaled);
  int AddLoop(std::shared_ptr<LoopTimerData> data);
  // The pointer does not own the record: it stays good only while a shared_ptr in one of the
  // containers still holds it.
  LoopTimerData* FindLoop(int id);
  void OnNewGamePause(const ArgList& args);
  void OnGameFocus(const ArgList& args);

  double lastSecondTick_ = 0, lastMilliSecondTick_ = 0, lastMinuteTick_ = 0;
  int nextId_ = 0;
  double realTime_ = 0;
  std::map<int, std::shared_ptr<CompleteHandler>> completes_;
  // Kept as double because a float near 1.7e12 ms can only step by 131072 ms, about two minutes.
  std::map<int, double> deadlines_;
  TickerMap secondTickers_, milliTickers_, minuteTickers_;
  std::map<int, std::shared_ptr<LoopTimerData>> loops_;
  std::vector<std::shared_ptr<LoopTimerData>> pendingLoops_;
  std::vector<int> pendingLoopRemovals_;
  std::vector<int> finished_;
  EngineMap engineMain_, engineSecond_, engineMinute_;
  EngineList pendingMain_, pendingSecond_, pendingMinute_;
  std::vector<int> engineRemovalSet_, engineRemovalQueue_;

  // Reused snapshots of the passes.
  std::vector<std::pair<int, std::shared_ptr<CompleteHandler>>> completeSnap_;
  std::vector<std::pair<int, std::shared_ptr<TickerData>>> tickerSnap_;
  std::vector<std::shared_ptr<LoopTimerData>> loopSnap_;
  EngineList engineSnap_;

  MsgDispatcher::EventHandler pauseHandler_, focusHandler_;
};

}  // namespace GameFramework
