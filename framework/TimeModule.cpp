/*
 * Runs four kinds of timer from one per-frame Update: count-downs and deadlines on the wall clock,
 * periodic tickers on the same clock, loop timers on the frame times passed in, and engine timers
 * on the engine's own frame times. The clock, its base, the server offset and the focus flag are
 * static and shared by all instances, while timers belong to the instance. Steps walk snapshots of
 * shared pointers, and new loop and engine timers wait in pending lists, so callbacks can add or
 * remove timers. Losing focus holds back loop and engine timers, but not those on the wall clock.
 */
#include "framework/TimeModule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/GlobalEventType.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
// State shared by all instances. serverOffset is in milliseconds, and timeBase is the instant from
// which Clock counts.
struct Statics {
  LocalDateTime now;
  LocalDateTime timeBase = LocalDateTime::FromCivil(1970, 1, 1, 8);
  bool serverTimeSet = false;
  double serverOffset = 0;
  bool running = true;
};
Statics& G() {
  static Statics s;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("TimeModule", [] { TimeModule::ResetStatics(); });
  return s;
}

// Converting a double outside the int range is undefined behaviour, so it is pinned first: 1e10
// gives 2147483647.
int ClampToInt(double v) {
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

std::string IdMessage(const char* pattern, int id) { return FormatMessage(pattern, std::to_string(id)); }

template <class Map>
void EraseIds(Map& map, const std::vector<int>& ids) {
  for (int id : ids) map.erase(id);
}
}  // namespace

// The delegates are bound once and kept, because removing a listener needs the same handler that
// was added.
TimeModule::TimeModule() {
  pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &TimeModule::OnNewGamePause);
  focusHandler_ = MsgDispatcher::EventHandler::Bind(this, &TimeModule::OnGameFocus);
}

TimeModule::~TimeModule() {
  // Repeated here for a module destroyed without Shutdown: the bus would otherwise keep handlers
  // bound to a dead object. After a Shutdown the removal finds nothing and changes nothing.
  MsgDispatcher::RemoveEventListener(GlobalEventType::NewGamePause, pauseHandler_);
  MsgDispatcher::RemoveEventListener(GlobalEventType::GameFocus, focusHandler_);
}

LocalDateTime TimeModule::Epoch() { return LocalDateTime::FromCivil(1970, 1, 1, 8); }
bool TimeModule::IsRunning() { return G().running; }
void TimeModule::ResetStatics() { G() = Statics{}; }

// Milliseconds from timeBase to the local time now, shifted by serverOffset. Wall-clock deadlines
// are points on this scale.
double TimeModule::Clock() {
  G().now = LocalClock::Now();
  return static_cast<double>(G().now.ms - G().timeBase.ms) + G().serverOffset;
}

// ---------------------------------------------------------------- module

void TimeModule::Init(const ArgList&) {
  G().timeBase = Epoch();
  ClearTimers();
  Complete();
}

void TimeModule::Start() {
  MsgDispatcher::AddEventListener(GlobalEventType::NewGamePause, pauseHandler_);
  MsgDispatcher::AddEventListener(GlobalEventType::GameFocus, focusHandler_);
}

void TimeModule::Shutdown() {
  MsgDispatcher::RemoveEventListener(GlobalEventType::NewGamePause, pauseHandler_);
  MsgDispatcher::RemoveEventListener(GlobalEventType::GameFocus, focusHandler_);
  ClearTimers();
  pendingLoopRemovals_.clear();
  SetInitialized(false);
}

void TimeModule::ClearTimers() {
  completes_.clear();
  deadlines_.clear();
  secondTickers_.clear();
  milliTickers_.clear();
  minuteTickers_.clear();
  loops_.clear();
  engineMain_.clear();
  engineSecond_.clear();
  engineMinute_.clear();
  // Numbering starts over, so an id kept from before a clear must not be used afterwards: it may
  // come to name a new timer.
  nextId_ = 0;
  lastSecondTick_ = 0;
  lastMinuteTick_ = 0;
}

void TimeModule::Update(float elapseSeconds, float realElapseSeconds) {
  double t = Clock();
  realTime_ = engine::Time::RealtimeSinceStartup();
  // Completions go before the tickers: a timer that ends in this frame is already removed, so its
  // every handler is not called after its complete handler.
  StepCompletions(t);
  if (t - lastSecondTick_ >= 1000.0) StepTickers(secondTickers_, t, lastSecondTick_, 1000.0);
  if (t > lastMilliSecondTick_) StepTickers(milliTickers_, t, lastMilliSecondTick_, 1.0);
  // Unlike the second step, this one is held back while there are no minute tickers;
  // SetEveryMinute then sets the starting point for the first of them.
  if (t - lastMinuteTick_ >= 60000.0 && !minuteTickers_.empty())
    StepTickers(minuteTickers_, t, lastMinuteTick_, 60000.0);
  StepLoops(elapseSeconds, realElapseSeconds);
  StepEngine();
}

// ---------------------------------------------------------------- wall clock

int TimeModule::AddDeadline(double deadlineMs, CompleteHandler complete, EveryHandle every, TickerMap& tickers) {
  if (!complete) return -1;
  int id = NextId();
  // The handler, its deadline and the optional ticker share one id, which lets RemoveTime take out
  // all three. The shared pointer keeps a handler alive in a snapshot even if it removes its own
  // timer while running.
  completes_[id] = std::make_shared<CompleteHandler>(std::move(complete));
  // An absolute point on Clock, not a remaining time, so a clock shift by SetServerTime lengthens
  // or shortens the wait.
  deadlines_[id] = deadlineMs;
  if (every) tickers[id] = std::make_shared<TickerData>(TickerData{std::move(every), 1, 0.0f});
  return id;
}

int TimeModule::SetCountDown(int seconds, CompleteHandler complete, EveryHandle every) {
  // 64-bit arithmetic: a long count-down must not wrap round.
  double deadline = Clock() + static_cast<double>(static_cast<std::int64_t>(seconds) * 1000);
  return AddDeadline(deadline, std::move(complete), std::move(every), secondTickers_);
}

int TimeModule::SetCountDownByMillisecond(int milliseconds, CompleteHandler complete, EveryHandle every) {
  // The every handler goes to milliTickers_, so it is told the milliseconds left, where
  // SetCountDown reports seconds.
  double deadline = Clock() + static_cast<double>(milliseconds);
  return AddDeadline(deadline, std::move(complete), std::move(every), milliTickers_);
}

// Takes a moment in seconds from timeBase, not a duration. One already past completes at the next
// Update.
int TimeModule::SetDeadLine(int seconds, CompleteHandler complete, EveryHandle every) {
  return AddDeadline(static_cast<double>(static_cast<std::int64_t>(seconds) * 1000), std::move(complete),
                     std::move(every), secondTickers_);
}

int TimeModule::SetDeadLineMs(double milliseconds, CompleteHandler complete, EveryHandle every) {
  // The deadline is in milliseconds, but the every handler still runs from the second tickers and
  // receives whole seconds left.
  return AddDeadline(milliseconds, std::move(complete), std::move(every), secondTickers_);
}

int TimeModule::SetDeadLineStr(const std::string& seconds, CompleteHandler complete, EveryHandle every) {
  const char* begin = seconds.c_str();
  char* end = nullptr;
  double value = std::strtod(begin, &end);
  while (end && *end == ' ') ++end;
  // The whole text must be one finite number, with trailing spaces allowed: "12.5 " gives a
  // deadline of 12500 ms, while "", "12x" and "inf" throw before a timer is stored.
  if (seconds.empty() || end == begin || (end && *end != '\0') || !std::isfinite(value))
    throw std::invalid_argument("Input string was not in a correct format: '" + seconds + "'");
  return AddDeadline(value * 1000.0, std::move(complete), std::move(every), secondTickers_);
}

// With no deadline stored under the id, the handler receives 0 as its time value. The interval
// counts in the unit of the chosen map: seconds, milliseconds or minutes.
int TimeModule::AddFreeTicker(EveryHandle every, int interval, TickerMap& tickers) {
  if (!every) return -1;
  int id = NextId();
  tickers[id] = std::make_shared<TickerData>(TickerData{std::move(every), interval, 0.0f});
  return id;
}

int TimeModule::SetEverySecond(EveryHandle every, int interval) {
  return AddFreeTicker(std::move(every), interval, secondTickers_);
}

int TimeModule::SetEveryMilliSecond(EveryHandle every, int interval) {
  return AddFreeTicker(std::move(every), interval, milliTickers_);
}

int TimeModule::SetEveryMinute(EveryHandle every, int interval) {
  if (!every) return -1;
  // Without this the first minute ticker would measure from an old step and could fire at once
  // instead of after a minute.
  if (minuteTickers_.empty()) lastMinuteTick_ = Clock();
  return AddFreeTicker(std::move(every), interval, minuteTickers_);
}

// Covers wall-clock timers; loop and engine timers have their own removal queues. Erasing an id
// that a map does not hold does nothing.
void TimeModule::RemoveTime(int id) {
  completes_.erase(id);
  deadlines_.erase(id);
  secondTickers_.erase(id);
  milliTickers_.erase(id);
  minuteTickers_.erase(id);
}

void TimeModule::StepCompletions(double t) {
  if (completes_.empty()) return;
  finished_.clear();
  auto& snap = completeSnap_;
  // Handlers may add or remove timers, which would upset iteration over the map itself. A timer
  // added by a handler is first looked at in the next frame.
  snap.assign(completes_.begin(), completes_.end());
  for (auto& [id, handler] : snap) {
    if (!handler || !*handler) continue;
    // Looked up again for each entry, so a timer that an earlier handler in this pass removed is
    // skipped.
    auto d = deadlines_.find(id);
    if (d == deadlines_.end() || t < d->second) continue;
    (*handler)(id);
    finished_.push_back(id);
  }
  snap.clear();
  // Removal waits until the handlers have run; a handler therefore still finds its own id
  // registered.
  for (int id : finished_) RemoveTime(id);
}

void TimeModule::StepTickers(TickerMap& tickers, double t, double& last, double unitMs) {
  if (!tickers.empty()) {
    // The units gone by since the last step, fractions included: a gap of 2500 ms counts as 2.5
    // seconds.
    float added = static_cast<float>((t - last) / unitMs);
    auto& snap = tickerSnap_;
    snap.assign(tickers.begin(), tickers.end());
    for (auto& [id, ticker] : snap) {
      if (!ticker) continue;
      int time = 0;
      auto d = deadlines_.find(id);
      if (d != deadlines_.end()) {
        // Part units are dropped: with the deadline at 65000, t at 60400 and a unit of 1000, 4600
        // ms are left and the handler is told 4.
        double left = std::trunc(d->second - t);
        time = ClampToInt(std::trunc(left / unitMs));
      }
      ticker->curTime += added;
      if (ticker->curTime >= static_cast<float>(ticker->maxTime)) {
        // The excess is dropped, so a long gap brings one call, not several: interval 5 after 12
        // seconds calls once and starts again from 0.
        ticker->curTime = 0;
        if (ticker->handle) ticker->handle(id, time);
      }
    }
    snap.clear();
  }
  // Moved on even when the map is empty, so the time without tickers does not build up. Steps are
  // measured from this frame: one taken at 1016 ms makes the next due at 2016 ms.
  last = t;
}

// ---------------------------------------------------------------- loop timers

int TimeModule::AddLoop(std::shared_ptr<LoopTimerData> data) {
  data->id = NextId();
  int id = data->id;
  // Joins loops_ in the next StepLoops, so a step callback can add timers during a pass. Until
  // then FindLoop does not see the id, and pausing, playing, resetting or reading it just logs a
  // warning.
  pendingLoops_.push_back(std::move(data));
  CLog::Log(LogTAG::Time, "当前循环计时器个数：" + std::to_string(loops_.size()));
  return id;
}

int TimeModule::AddLoopTimer(int stepTime, bool useGamePause, std::function<void(int)> step, bool autoPlay,
                             bool useTimeScale) {
  auto d = std::make_shared<LoopTimerData>();
  d->LoopSteepTime = stepTime;
  d->UseGamePause = useGamePause;
  d->UseTimeScale = useTimeScale;
  d->intStep = std::move(step);
  return AddLoop(std::move(d));
}

int TimeModule::AddLoopTimer(int stepTime, std::function<void(int)> step, bool autoPlay, bool useTimeScale) {
  return AddLoopTimer(stepTime, false, std::move(step), autoPlay, useTimeScale);
}

int TimeModule::AddLoopTimer(float stepTime, bool useGamePause, bool useTimeScale, bool autoPlay,
                             std::function<void(float)> step) {
  auto d = std::make_shared<LoopTimerData>();
  d->LoopSteepTimeFloat = stepTime;
  // Selects the float step length and callback in StepLoops; the int overloads leave it alone.
  d->floatStep = true;
  d->UseGamePause = useGamePause;
  d->UseTimeScale = useTimeScale;
  d->floatStepCb = std::move(step);
  return AddLoop(std::move(d));
}

// The pointer is borrowed from loops_ and must not be kept past the timer's removal.
TimeModule::LoopTimerData* TimeModule::FindLoop(int id) {
  auto it = loops_.find(id);
  return it == loops_.end() ? nullptr : it->second.get();
}

// Only queues the id; the timer leaves at the start of the next StepLoops. onRemoved runs at once,
// with the whole seconds gathered in the unfinished step, and is not called for an id that has not
// joined.
void TimeModule::RemoveLoopTimer(int id, std::function<void(int)> onRemoved) {
  pendingLoopRemovals_.push_back(id);
  if (LoopTimerData* d = FindLoop(id); d && onRemoved) onRemoved(static_cast<int>(d->current));
}

void TimeModule::PauseLoopTimer(int id, std::function<void(int)> onPaused) {
  LoopTimerData* d = FindLoop(id);
  if (!d) {
    CLog::Warning(IdMessage("PauseLoopTimer，未找到对应ID[{0}]的数据类", id));
    return;
  }
  // Stops the counting but keeps the part step, so PlayLoopTimer carries on from there.
  d->paused = true;
  if (onPaused) onPaused(static_cast<int>(d->current));
}

void TimeModule::PlayLoopTimer(int id) {
  LoopTimerData* d = FindLoop(id);
  if (!d) {
    CLog::Warning(IdMessage("PlayLoopTimer错误，未找到对应ID[{0}]的数据类", id));
    return;
  }
  d->paused = false;
}

void TimeModule::ResetLoopTimer(int id, bool resetTotal) {
  LoopTimerData* d = FindLoop(id);
  if (!d) {
    CLog::Warning(IdMessage("ResetLoopTimer，未找到对应ID[{0}]的数据类", id));
    return;
  }
  // Restarts the unfinished step; the running total survives unless resetTotal is set.
  d->current = 0;
  if (resetTotal) d->TotalTime = 0;
}

int TimeModule::GetLoopTimerValue(int id) {
  LoopTimerData* d = FindLoop(id);
  if (!d) {
    CLog::Warning(IdMessage("GetLoopTimerValue，未找到对应ID[{0}]的数据类", id));
    return 0;
  }
  // The total in whole seconds over all steps, not the progress within the present one.
  return static_cast<int>(d->TotalTime);
}

void TimeModule::StepLoops(float elapseSeconds, float realElapseSeconds) {
  // Removals come before additions, so a timer added and removed between two steps is dropped
  // while still pending.
  if (!pendingLoopRemovals_.empty()) {
    std::vector<int> queue;
    queue.swap(pendingLoopRemovals_);
    for (int id : queue) {
      if (loops_.erase(id)) continue;
      // Added in the same frame and not joined yet: it never joins.
      auto p = std::find_if(pendingLoops_.begin(), pendingLoops_.end(), [id](auto& d) { return d->id == id; });
      if (p != pendingLoops_.end()) {
        pendingLoops_.erase(p);
        continue;
      }
      CLog::Warning(IdMessage("RemoveLoopTimer，未找到对应ID[{0}]的数据类", id));
    }
  }
  if (!pendingLoops_.empty()) {
    for (auto& d : pendingLoops_) loops_.insert_or_assign(d->id, d);
    pendingLoops_.clear();
  }
  if (loops_.empty()) return;
  auto& snap = loopSnap_;
  snap.clear();
  for (auto& [id, d] : loops_) snap.push_back(d);
  bool running = G().running;
  // Time is added to all timers before the first callback runs, so a callback that reads another
  // timer's total sees this frame included.
  for (auto& d : snap) {
    if (d->paused || !running) continue;
    float amount;
    if (d->UseTimeScale) {
      amount = elapseSeconds;
    } else {
      if (realElapseSeconds > 1.0f) continue;  // the frame after a stall adds nothing
      amount = realElapseSeconds;
    }
    d->current += amount;
    d->TotalTime += amount;
  }
  for (auto& d : snap) {
    if (d->floatStep) {
      if (d->current >= d->LoopSteepTimeFloat) {
        // Starts from zero, without the excess: a 1-second timer that has reached 1.3 loses the
        // 0.3.
        d->current = 0;
        if (d->floatStepCb) d->floatStepCb(d->LoopSteepTimeFloat);
      }
    } else if (d->current >= static_cast<float>(d->LoopSteepTime)) {
      d->current = 0;
      if (d->intStep) d->intStep(d->LoopSteepTime);
    }
  }
  snap.clear();
}

void TimeModule::OnNewGamePause(const ArgList& args) {
  if (args.empty()) return;
  const bool* paused = std::any_cast<bool>(&args[0]);
  // Acts when the pause begins; a missing or non-bool argument, or false, is ignored.
  if (!paused || !*paused) return;
  std::vector<std::shared_ptr<LoopTimerData>> all;
  all.reserve(loops_.size());
  for (auto& [id, d] : loops_) all.push_back(d);
  for (auto& d : all) {
    if (!d->UseGamePause) continue;
    float current = d->current;
    // Hands over the part step and begins a new one: 3.7 seconds into a 5-second step, a float
    // callback gets 3.7 and an int callback gets 3. The timer itself is not paused here.
    d->current = 0;
    if (d->floatStep) {
      if (d->floatStepCb) d->floatStepCb(current);
    } else if (d->intStep) {
      d->intStep(static_cast<int>(current));
    }
  }
}

void TimeModule::OnGameFocus(const ArgList& args) {
  if (args.empty()) return;
  if (const bool* focus = std::any_cast<bool>(&args[0])) G().running = *focus;
}

// ---------------------------------------------------------------- engine-time timers

int TimeModule::AddEngineTimer(float duration, bool useTimeScale, std::function<void()> complete,
                               std::function<void(float)> tick, std::function<void()> everySecond) {
  int id = NextId();
  auto main = std::make_shared<EngineTimerData>();
  main->id = id;
  main->duration = duration;
  main->useTimeScale = useTimeScale;
  main->complete = std::move(complete);
  main->tick = std::move(tick);
  pendingMain_.push_back(std::move(main));
  if (everySecond) {
    auto sec = std::make_shared<EngineTimerData>();
    // The same id as the main timer, so one RemoveEngineTimer ends both. When the main timer
    // completes, its id enters the removal set and the next StepEngine takes this one out as well.
    sec->id = id;
    sec->duration = 1;
    sec->useTimeScale = useTimeScale;
    sec->repeat = true;
    sec->complete = std::move(everySecond);
    pendingSecond_.push_back(std::move(sec));
  }
  return id;
}

int TimeModule::AddEngineEverySecondTimer(bool useTimeScale, std::function<void()> callback) {
  return AddRepeatingEngineTimer(pendingSecond_, 1, useTimeScale, std::move(callback));
}

int TimeModule::AddEngineEveryMinuteTimer(bool useTimeScale, std::function<void()> callback) {
  return AddRepeatingEngineTimer(pendingMinute_, 60, useTimeScale, std::move(callback));
}

int TimeModule::AddRepeatingEngineTimer(EngineList& pending, float seconds,
                                        bool useTimeScale, std::function<void()> callback) {
  auto r = std::make_shared<EngineTimerData>();
  r->id = NextId();
  r->duration = seconds;
  r->useTimeScale = useTimeScale;
  r->repeat = true;
  r->complete = std::move(callback);
  int id = r->id;
  pending.push_back(std::move(r));
  return id;
}

// Takes effect at the start of the next StepEngine; an unknown id passes without a warning.
void TimeModule::RemoveEngineTimer(int id) { engineRemovalQueue_.push_back(id); }

void TimeModule::Advance(EngineTimerData& r, float scaled, float unscaled) {
  if (r.isComplete || !G().running) return;
  float amount;
  if (r.useTimeScale) {
    amount = scaled;
  } else {
    // As with loop timers, a frame longer than one second adds nothing to unscaled timers.
    if (unscaled > 1.0f) return;
    amount = unscaled;
  }
  r.current += amount;
  // Receives the time run so far, which can exceed the duration in the last frame.
  if (r.tick) r.tick(r.current);
  // At most one completion per frame. A repeating timer keeps the remainder: at 2.4 with a
  // duration of 1 it fires, keeps 1.4 and fires again in the next frame that advances it.
  if (r.current >= r.duration) {
    if (r.complete) r.complete();
    if (r.repeat)
      r.current -= r.duration;
    else
      r.isComplete = true;
  }
}

void TimeModule::StepEngine() {
  for (int id : engineRemovalQueue_)
    if (std::find(engineRemovalSet_.begin(), engineRemovalSet_.end(), id) == engineRemovalSet_.end())
      engineRemovalSet_.push_back(id);
  engineRemovalQueue_.clear();
  // Holds the ids just queued plus the main timers that completed in the previous frame.
  if (!engineRemovalSet_.empty()) {
    EraseIds(engineMain_, engineRemovalSet_);
    EraseIds(engineSecond_, engineRemovalSet_);
    EraseIds(engineMinute_, engineRemovalSet_);
    // A timer removed before it joined never joins (and a repeating one would never stop).
    auto removed = [this](const std::shared_ptr<EngineTimerData>& r) {
      return std::find(engineRemovalSet_.begin(), engineRemovalSet_.end(), r->id) != engineRemovalSet_.end();
    };
    std::erase_if(pendingMain_, removed);
    std::erase_if(pendingSecond_, removed);
    std::erase_if(pendingMinute_, removed);
    engineRemovalSet_.clear();
  }
  // Joining happens before the passes, so timers added by a callback below wait for the next
  // frame.
  for (auto& r : pendingMain_) engineMain_.insert_or_assign(r->id, r);
  for (auto& r : pendingSecond_) engineSecond_.insert_or_assign(r->id, r);
  for (auto& r : pendingMinute_) engineMinute_.insert_or_assign(r->id, r);
  pendingMain_.clear();
  pendingSecond_.clear();
  pendingMinute_.clear();

  float scaled = engine::Time::DeltaTime();
  float unscaled = engine::Time::UnscaledDeltaTime();
  auto& snap = engineSnap_;
  auto pass = [&](EngineMap& table, bool main) {
    if (table.empty()) return;
    snap.clear();
    for (auto& [id, r] : table) snap.push_back(r);
    for (auto& r : snap) {
      Advance(*r, scaled, unscaled);
      if (main && r->isComplete &&
          std::find(engineRemovalSet_.begin(), engineRemovalSet_.end(), r->id) == engineRemovalSet_.end())
        engineRemovalSet_.push_back(r->id);
    }
    snap.clear();
  };
  // Seconds go before the main timers: when a second and the end fall in one frame, everySecond
  // runs before complete.
  pass(engineSecond_, false);
  pass(engineMain_, true);
  pass(engineMinute_, false);
}

// ---------------------------------------------------------------- clock

double TimeModule::GetNowTime() { return Clock(); }

// Whole seconds from timeBase on the local clock alone, where GetNowTime gives milliseconds with
// the server offset included.
std::int64_t TimeModule::GetNowTimeLong() {
  G().now = LocalClock::Now();
  std::int64_t ms = G().now.ms - G().timeBase.ms;
  return ms / 1000;
}

int TimeModule::GetNowTimeInt() { return static_cast<int>(GetNowTimeLong()); }

// The midnight that ends today, in seconds from timeBase. With the base at 08:00 on 1 January
// 1970, any time on that day gives 57600, which is 16 hours.
int TimeModule::GetToDayZeroTime() {
  LocalDateTime today = LocalClock::Now().Date();
  return static_cast<int>((today.ms + 86400000LL - G().timeBase.ms) / 1000);
}

// One day further: the midnight that ends tomorrow, 144000 in the same example.
int TimeModule::GetNextDayTwoTime() {
  LocalDateTime today = LocalClock::Now().Date();
  return static_cast<int>((today.ms + 2 * 86400000LL - G().timeBase.ms) / 1000);
}

// Moves the zero point of Clock and of the other time getters; Init puts it back to Epoch().
void TimeModule::SetStartTime(int year, int month, int day) { G().timeBase = LocalDateTime::FromCivil(year, month, day); }

void TimeModule::SetServerTime(double serverSeconds) {
  if (!G().serverTimeSet) {
    // If server time lies behind the local clock, the last step would be in the future and second
    // tickers would wait for the clock to catch up. Zero makes the next step due at once.
    lastSecondTick_ = 0;
    G().serverTimeSet = true;
  }
  G().now = LocalClock::Now();
  // Chosen so that Clock returns the server's time at this moment: with 1000000 ms on the local
  // clock and 1005 server seconds, the offset is 5000.
  G().serverOffset = serverSeconds * 1000.0 - static_cast<double>(G().now.ms - G().timeBase.ms);
}

}  // namespace GameFramework
